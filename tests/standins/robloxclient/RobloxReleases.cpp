/*
 * Serves and installs builds of an app bundle whose resource files differ by version. The two
 * routes look at the public fields when a request comes in, so assigning them publishes another
 * build without registering routes again. Installed apps and served archives come from the same
 * writer and therefore hold the same files.
 */
#include "standins/robloxclient/RobloxReleases.h"

#include "roblox/web/Roblox.h"
#include "standins/desktop/AppBundle.h"
#include "support/Scratch.h"

#include <QTemporaryDir>

namespace {

QString writeBundle(const QString &folder, const QString &version)
{
    const QString app = AppBundle{.name = "Roblox",
                                  .bundleId = Roblox::bundleId,
                                  .version = version,
                                  .program = ORYN_ROBLOX_PLAYER,
                                  .executableName = "RobloxPlayer"}
                            .writeInto(folder);
    writeFile(app + "/Contents/Resources/content/sounds/ouch.ogg", "ouch " + version.toUtf8());
    writeFile(app + "/Contents/Resources/content/textures/cursor.png", "cursor " + version.toUtf8());
    return app;
}

} // namespace

RobloxReleases::RobloxReleases()
{
    server.route("GET", "/v2/client-version/MacPlayer", [this](const ServedRequest &) {
        return Reply::json(QJsonObject{{"version", version}, {"clientVersionUpload", upload}});
    });
    server.route("GET", "/mac/arm64/*-RobloxPlayer.zip", [this](const ServedRequest &request) {
        // Only the current `upload` is served. Once it changes, the former archive name answers
        // 404.
        if (request.wildcards.first() != upload)
            return Reply{.status = 404};
        return Reply{.body = archive ? *archive : zipOf(bundle(version))};
    });
}

void RobloxReleases::attach(Endpoints &endpoints) const
{
    // One server plays both services, since their paths don't overlap.
    endpoints.setBase(Service::RobloxClientSettings, server.base());
    endpoints.setBase(Service::RobloxSetup, server.base());
}

QString RobloxReleases::install(const QString &version)
{
    return writeBundle(QDir::homePath() + "/Applications", version);
}

QList<ZipEntry> RobloxReleases::bundle(const QString &version)
{
    // The folder is deleted on return, so the entries have to carry the files' contents and not
    // just their paths.
    const QTemporaryDir folder;
    writeBundle(folder.path(), version);
    const auto files = filesBelow(folder.path());
    QList<ZipEntry> entries;
    for (const auto &[path, content] : files.asKeyValueRange())
        entries << ZipEntry{.path = path, .content = content, .executable = path.endsWith("/RobloxPlayer")};
    return entries;
}
