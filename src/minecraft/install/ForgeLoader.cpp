/*
 * Lists Forge builds from Maven metadata and installs one by running its installer jar with Java.
 * `install` fetches the jar unless it is there, reads the version id from it, tests whether that
 * id is completely installed, and runs the installer if not. That test rests on a marker file in
 * the version's folder, which `runInstaller` has written before the installer starts and removes
 * once the result has been checked. A failure or cancellation in between leaves the marker, so the
 * next `install` runs the installer again.
 */
#include "minecraft/install/ForgeLoader.h"

#include "core/Archive.h"
#include "core/Log.h"
#include "core/Text.h"
#include "minecraft/install/Documents.h"
#include "minecraft/install/MinecraftInstallError.h"
#include "minecraft/install/Tool.h"
#include "minecraft/meta/MCVersion.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString forgePath = "/net/minecraftforge/forge/";

// `47.2.0` becomes 47, 2, 0, so that builds compare by number: 47.10.0 is above 47.9.0, which text
// order would reverse.
std::vector<qint64> numbersIn(const QString &build)
{
    static const QRegularExpression separator("\\D+");
    std::vector<qint64> numbers;
    for (const QString &piece : build.split(separator)) {
        if (const auto number = Text::integer(piece))
            numbers.push_back(*number);
    }
    return numbers;
}

std::optional<QString> versionIdInJar(const QString &jar)
{
    const QTemporaryDir folder(QDir::tempPath() + "/oryn-XXXXXX");
    if (!folder.isValid())
        return std::nullopt;
    try {
        Archive::extract(jar, folder.path(), [](const QString &entry) { return entry == "version.json"; });
        return LenientJson::parse(Files::read(folder.filePath("version.json")).value_or(QByteArray()))["id"].text();
    } catch (const std::exception &) {
        // A jar that can't be read counts as one without an id, for which `install` puts a name
        // together itself.
        return std::nullopt;
    }
}

/// The installer writes the version's document long before it is done. This file is there from before it starts until
/// it has succeeded, so a run that failed or was killed never passes for an installation.
QString unfinishedMarker(const MinecraftPaths &paths, const QString &id)
{
    return paths.versionFolder(id) + "/.oryn-installing";
}

/// Whether the version's document is there, with every library that can't be downloaded.
bool isComplete(const MinecraftPaths &paths, const QString &id)
{
    const auto version = Documents::stored(paths.versionJSON(id), &MCVersion::fromJson);
    // A library with no address can't be downloaded later, so its absence means that the installer
    // didn't finish. One that has an address is ignored here, even if it is missing.
    return version && std::ranges::none_of(version->libraries, [&](const MCLibrary &library) {
               const auto jar = library.mainArtifact({});
               return jar && jar->path && jar->url.isEmpty() && !Files::exists(paths.library(*jar->path));
           });
}

void makeReadyForInstaller(const MinecraftPaths &paths, const QString &id)
{
    // The installer takes a folder without this file for one that has never held the game.
    const QString profiles = paths.root() + "/launcher_profiles.json";
    if (!Files::exists(profiles))
        Files::replace(profiles, "{\"profiles\":{}}");
    Files::makeFolder(paths.root() + "/logs");
    Files::makeFolder(paths.versionFolder(id));
    // Comes last, but still ahead of the installer: from here on `install` takes the version for
    // unfinished.
    Files::replace(unfinishedMarker(paths, id), {});
}

} // namespace

QStringList forgeBuilds(const QString &xml, const QString &game)
{
    // The game is escaped so that its dots match only dots, and the hyphen after it keeps 1.20
    // from matching 1.20.1. For game 1.20.1, the entry `1.20.1-47.2.0` yields 47.2.0; an entry
    // with a further hyphen yields nothing.
    const QRegularExpression entry("<version>" + QRegularExpression::escape(game) + "-(\\d[^<-]*)(?=<)");
    QStringList builds;
    for (const QRegularExpressionMatch &match : entry.globalMatch(xml))
        builds << match.captured(1);
    builds.removeDuplicates();
    // Builds with the same numbers keep the order of the metadata.
    std::ranges::stable_sort(builds, std::greater(), numbersIn);
    return builds;
}

ForgeLoader::ForgeLoader(Downloader &downloader, const Endpoints &endpoints, MinecraftPaths paths)
    : m_downloader(downloader)
    , m_endpoints(endpoints)
    , m_paths(std::move(paths))
{
}

Task<QList<ForgeVersion>> ForgeLoader::versions(QString game, CancelToken cancel)
{
    const QUrl metadata = m_endpoints.url(Service::ForgeMaven, forgePath + "maven-metadata.xml");
    const QByteArray xml = co_await m_downloader.get(metadata, "Forge versions", cancel);
    const QStringList builds = co_await inBackground([=] { return forgeBuilds(QString::fromUtf8(xml), game); }, cancel);

    const QUrl promotions = m_endpoints.url(Service::ForgeFiles, forgePath + "promotions_slim.json");
    // A failed request costs only the mark: the builds are still listed, and a `recommended`
    // without a value equals none of them.
    const auto promoted = co_await orNothing(m_downloader.get(promotions, "Forge promotions", cancel));
    const auto recommended =
        LenientJson::parse(promoted.value_or(QByteArray()))["promos"][game + "-recommended"].text();

    QList<ForgeVersion> versions;
    for (const QString &build : builds)
        versions << ForgeVersion{build, build == recommended};
    co_return versions;
}

Task<QString> ForgeLoader::install(QString game, QString forge, QString java, InstallProgress progress,
                                   CancelToken cancel)
{
    const QString build = game + '-' + forge;
    const QString jar = installerJar(build);
    // `GameFile::store` gives the jar its name only after the checksum matched, so one that exists
    // is used without asking the service.
    if (!Files::exists(jar)) {
        progress(u"Downloading Forge %1…"_s.arg(forge), std::nullopt);
        co_await downloadInstaller(build, progress, cancel);
    }

    const auto declared = co_await inBackground([=] { return versionIdInJar(jar); }, cancel);
    const QString id = declared.value_or(game + "-forge-" + forge);
    // Captures copies and not `this`, as it runs on a background thread.
    const auto isInstalled = [paths = m_paths, id] {
        return !Files::exists(unfinishedMarker(paths, id)) && isComplete(paths, id);
    };
    if (!co_await inBackground(isInstalled, cancel)) {
        progress(u"Installing Forge %1… (first time takes a minute)"_s.arg(forge), std::nullopt);
        co_await runInstaller(build, id, java, cancel);
    }
    co_return id;
}

Task<> ForgeLoader::downloadInstaller(QString build, InstallProgress progress, CancelToken cancel)
{
    const QString path = forgePath + u"%1/forge-%1-installer.jar"_s.arg(Urls::encode(build));
    // The checksum has to be known first, because the jar is compared with it when it is stored.
    // Trimming drops a line break at its end, which would make that comparison fail.
    const QByteArray checksum =
        co_await m_downloader.get(m_endpoints.url(Service::ForgeMaven, path + ".sha1"), "Forge checksum", cancel);
    const GameFile installer{
        .url = m_endpoints.url(Service::ForgeMaven, path),
        .dest = installerJar(build),
        .sha1 = QString::fromUtf8(checksum).trimmed(),
    };
    co_await m_downloader.download({installer}, "Forge installer", GameFile::Check::Size, progress, cancel);
}

Task<> ForgeLoader::runInstaller(QString build, QString id, QString java, CancelToken cancel)
{
    const QString log = Files::joinName(m_paths.root() + "/logs", "forge-install-" + build + ".log");
    co_await inBackground([paths = m_paths, id] { makeReadyForInstaller(paths, id); }, cancel);

    const Tool installer{
        .executable = java,
        .arguments = {"-jar", installerJar(build), "--installClient", m_paths.root()},
        .directory = installers(),
        .output = log,
    };
    const int status = co_await Tool::run(installer, cancel);
    // Exit status 0 isn't enough: the document and the libraries without an address must be there
    // too. Throwing here leaves the marker in place.
    if (status != 0 || !co_await inBackground([paths = m_paths, id] { return isComplete(paths, id); }, cancel)) {
        Log::minecraft.error(u"Forge installer exited %1"_s.arg(status));
        throw MinecraftInstallError::loaderInstall("Forge", log);
    }
    Files::remove(unfinishedMarker(m_paths, id));
    Log::minecraft.notice("Installed " + id);
}

QString ForgeLoader::installers() const
{
    return m_paths.root() + "/installers";
}

QString ForgeLoader::installerJar(const QString &build) const
{
    return Files::joinName(installers(), "forge-" + build + "-installer.jar");
}
