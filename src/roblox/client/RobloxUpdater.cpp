#include "roblox/client/RobloxUpdater.h"

#include "core/Archive.h"
#include "core/Async.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Stored.h"
#include "core/StrictJson.h"
#include "platform/Bundle.h"
#include "roblox/web/LauncherError.h"
#include "roblox/web/Roblox.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace {

QString temporaryName()
{
    return QDir::tempPath() + "/oryn-roblox-" + Stored::uuidText(QUuid::createUuid());
}

QString bundleIn(const QString &folder)
{
    // A linked bundle would be checked in one place and installed as a link to it.
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
        if (entry.suffix() == "app")
            return entry.filePath();
    }
    throw Error("The Roblox update holds no application.");
}

/// The blocking half of an update.
struct Installation {
    RobloxUpdater::Dependencies use;
    platform::Publisher publisher;
    QString archive;
    QString app;
    QString version;

    void operator()() const
    {
        // Private to this user, so that nobody can change the bundle between its check and its installation.
        const QTemporaryDir folder(temporaryName());
        if (!folder.isValid())
            throw Error(u"Couldn't make a folder for the Roblox update (%1)."_s.arg(folder.errorString()));
        Archive::extract(archive, folder.path());
        QFile::remove(archive);

        const QString bundle = bundleIn(folder.path());
        if (!use.signature.isSignedBy(bundle, publisher)) {
            Log::update.error(u"Roblox %1 failed signature check; not installed"_s.arg(version));
            throw LauncherError(LauncherError::Kind::UntrustedDownload);
        }
        if (use.processes.anyRunning())
            return Log::update.notice(u"Roblox was started meanwhile; %1 not installed"_s.arg(version));
        try {
            // A copy from another volume lies beside the app until it takes its place, where the next start sweeps
            // away what a kill leaves of it.
            platform::Bundle::replace(app, bundle, Files::temporaryFor(QFileInfo(app).canonicalFilePath()));
        } catch (const std::exception &) {
            std::rethrow_exception(LauncherError::map(std::current_exception()));
        }
    }
};

} // namespace

RobloxUpdater::RobloxUpdater(const Dependencies &dependencies, const QString &teamId)
    : m_use(dependencies)
    , m_publisher{.signingIdentifier = Roblox::bundleId, .teamId = teamId}
{
}

Task<> RobloxUpdater::updateIfNeeded(Status status, CancelToken cancel)
{
    const auto app = m_use.paths.app();
    if (!app || m_use.processes.anyRunning())
        co_return;
    const auto latest = co_await orNothing(published(cancel));
    const auto installed = m_use.paths.version();
    if (!latest || installed == latest->version)
        co_return;

    status(u"Updating Roblox to %1…"_s.arg(latest->version));
    Log::update.info(u"Updating Roblox %1 → %2"_s.arg(installed.value_or("-"), latest->version));
    const auto archive = co_await download(latest->clientVersionUpload, cancel);

    status(u"Installing Roblox %1…"_s.arg(latest->version));
    const Installation installation{.use = m_use,
                                    .publisher = m_publisher,
                                    .archive = archive->fileName(),
                                    .app = *app,
                                    .version = latest->version};
    co_await inBackground(installation, cancel, &m_use.appChanges);
}

Task<RobloxUpdater::Version> RobloxUpdater::published(CancelToken cancel)
{
    const HttpRequest request{.url = m_use.endpoints.url(Service::RobloxClientSettings, "/v2/client-version/MacPlayer"),
                              .idleTimeout = 60s};
    const StrictJson json = StrictJson::parse((co_await m_use.http.data(request, cancel)).body);
    co_return Version{.version = json["version"].text(), .clientVersionUpload = json["clientVersionUpload"].text()};
}

Task<std::shared_ptr<QTemporaryFile>> RobloxUpdater::download(QString upload, CancelToken cancel)
{
    const auto file = std::make_shared<QTemporaryFile>(temporaryName() + "-XXXXXX.zip");
    const auto require = [file](bool succeeded) {
        if (!succeeded)
            throw Error(u"Couldn't save the Roblox update (%1)."_s.arg(file->errorString()));
    };
    require(file->open());

    const BodySink sink{
        .begin = [=](std::optional<qint64>) { require(file->seek(0) && file->resize(0)); },
        .write = [=](const QByteArray &piece) { require(file->write(piece) == piece.size()); },
    };
    const HttpRequest request{
        .url = m_use.endpoints.url(Service::RobloxSetup, "/mac/arm64/" + Urls::encode(upload) + "-RobloxPlayer.zip")};
    if ((co_await m_use.http.stream(request, sink, cancel)).status != 200)
        throw HttpError(HttpError::Code::BadResponse);
    require(file->flush());
    co_return file;
}
