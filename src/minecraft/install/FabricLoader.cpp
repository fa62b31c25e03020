/*
 * Lists the Fabric loaders for a game version and installs one by storing its profile as a version
 * document. `install` first looks for a stored document that decodes and asks the service only
 * without one. What it downloads is parsed and matched against the game before it is written, so a
 * rejected answer leaves an earlier file as it was.
 */
#include "minecraft/install/FabricLoader.h"

#include "minecraft/install/Documents.h"
#include "minecraft/install/MinecraftInstallError.h"
#include "minecraft/meta/MCVersion.h"

using namespace Qt::StringLiterals;

namespace {

QList<FabricVersion> versionsIn(const QByteArray &body)
{
    const QList<LenientJson> entries = LenientJson(StrictJson::parse(body).value()).list();
    // One entry that isn't an object discards the whole list, while an object without a loader
    // version is only skipped.
    if (!std::ranges::all_of(entries, &LenientJson::isObject))
        return {};
    QList<FabricVersion> versions;
    for (const LenientJson &entry : entries) {
        if (const auto version = entry["loader"]["version"].text())
            versions << FabricVersion{*version, entry["loader"]["stable"].flag().value_or(false)};
    }
    return versions;
}

} // namespace

FabricLoader::FabricLoader(Downloader &downloader, const Endpoints &endpoints, MinecraftPaths paths)
    : m_downloader(downloader)
    , m_endpoints(endpoints)
    , m_paths(std::move(paths))
{
}

Task<QList<FabricVersion>> FabricLoader::versions(QString game, CancelToken cancel)
{
    const QByteArray body = co_await m_downloader.get(url(game), "Fabric versions", cancel);
    co_return co_await inBackground([=] { return versionsIn(body); }, cancel);
}

Task<QString> FabricLoader::install(QString game, QString loader, CancelToken cancel)
{
    // Loader 0.15.7 for game 1.20.4 gives `fabric-loader-0.15.7-1.20.4`.
    const QString id = u"fabric-loader-%1-%2"_s.arg(loader, game);
    const QString path = m_paths.versionJSON(id);
    if (co_await inBackground([=] { return Documents::stored(path, &MCVersion::fromJson).has_value(); }, cancel))
        co_return id;

    const QUrl profile = url(game, '/' + Urls::encode(loader) + "/profile/json");
    const QByteArray body = co_await m_downloader.get(profile, "Fabric profile", cancel);
    if (MCVersion::fromJson(StrictJson::parse(body)).inheritsFrom != game)
        throw MinecraftInstallError::unknownVersion(id);
    co_await inBackground([=] { GameFile{.dest = path}.store(body); }, cancel);
    co_return id;
}

QUrl FabricLoader::url(const QString &game, const QString &rest) const
{
    // `rest` is appended as it is, so the caller has to encode its parts.
    return m_endpoints.url(Service::FabricMeta, "/v2/versions/loader/" + Urls::encode(game) + rest);
}
