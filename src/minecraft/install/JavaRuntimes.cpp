/*
 * Chooses the Java build that a version runs with and installs it in a folder of its own.
 * `JavaChoice::of` decides from runtimes such as `list` yields, and `ensureJava` acts on that
 * choice. The folder is named after component and platform, and the manifest's checksum tells
 * which build it should hold: `ensureJava` asks the folder for it at the start and hands it over
 * at the end, after the files are downloaded.
 */
#include "minecraft/install/JavaRuntimes.h"

#include "minecraft/install/Documents.h"
#include "minecraft/install/MinecraftInstallError.h"
#include "minecraft/install/RuntimeFolder.h"

using namespace Qt::StringLiterals;

namespace {

constexpr char manifestName[] = "Java manifest";

MCJavaManifest checkedManifest(const QByteArray &body, const QString &sha1)
{
    // Hashed before parsing, so a damaged body is reported as a bad checksum and not as a decoding
    // error.
    if (sha1Of(body) != sha1)
        throw MinecraftInstallError::badChecksum(manifestName);
    return MCJavaManifest::fromJson(StrictJson::parse(body));
}

} // namespace

JavaChoice JavaChoice::of(const MCVersion &version, const MinecraftHost &host, const MCJavaRuntimeEntry::List &runtimes)
{
    const QString component = version.javaVersion ? version.javaVersion->component : "jre-legacy";
    const auto builds = [&](const MinecraftHost::Java &java) { return runtimes.value(java.platform).value(component); };

    MinecraftHost::Java java = host.native;
    // The native platform is kept unless the version doesn't support arm64 or has no native build.
    // A host without a translated platform stays with the native one and may fail below.
    if (host.translated && (!version.supportsArm64() || builds(java).isEmpty())) {
        if (!host.rosettaInstalled)
            throw MinecraftInstallError::needsRosetta();
        java = *host.translated;
    }
    if (builds(java).isEmpty())
        throw MinecraftInstallError::noJava(component);
    // `constFirst` needs a list that isn't empty, which the check above ensures.
    return {.component = component, .java = java, .build = builds(java).constFirst()};
}

JavaRuntimes::JavaRuntimes(Downloader &downloader, const Endpoints &endpoints, MinecraftPaths paths)
    : m_downloader(downloader)
    , m_endpoints(endpoints)
    , m_paths(std::move(paths))
{
}

Task<MCJavaRuntimeEntry::List> JavaRuntimes::list(CancelToken cancel)
{
    const QUrl url = m_endpoints.url(Service::MojangMeta, MCURL::javaRuntimes);
    return Documents::freshOrCached(m_downloader.get(url, "Java list", cancel), m_paths.runtimes() + "/all.json",
                                    &MCJavaRuntimeEntry::listFromJson, cancel);
}

Task<QString> JavaRuntimes::ensureJava(JavaChoice choice, InstallProgress progress, CancelToken cancel)
{
    const QString sha1 = choice.build.manifest.sha1;
    const RuntimeFolder folder(Files::joinName(m_paths.runtimes(), choice.component + '-' + choice.java.platform));
    if (const auto java = co_await inBackground([=] { return folder.readyJava(sha1); }, cancel))
        co_return *java;

    progress(u"Getting Java %1…"_s.arg(choice.build.versionName), std::nullopt);
    const QByteArray body = co_await m_downloader.get(choice.build.manifest.url, manifestName, cancel);
    const MCJavaManifest manifest = co_await inBackground([=] { return checkedManifest(body, sha1); }, cancel);
    const QList<GameFile> files = co_await inBackground([=] { return folder.begin(manifest); }, cancel);
    // Compares content, so a file of the right size whose bytes don't match its checksum is
    // fetched again.
    co_await m_downloader.download(files, "Java", GameFile::Check::Content, progress, cancel);

    const auto java = co_await inBackground([=] { return folder.finish(manifest, sha1); }, cancel);
    if (!java)
        throw MinecraftInstallError::noJava(choice.component);
    co_return *java;
}
