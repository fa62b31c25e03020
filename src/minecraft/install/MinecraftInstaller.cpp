/*
 * Prepares a version for launch and hands the listing and loader calls on to the parts that do
 * them. In `prepare`, data runs from the merged version to a Java choice, to a plan, to the
 * downloads, and at last to an MCPrepared. The parts share one Downloader, and the calls join the
 * caller's token with that of m_lifetime. A loader is installed first, and the id that this yields
 * is then given to `prepare`.
 */
#include "minecraft/install/MinecraftInstaller.h"

#include "minecraft/install/Assets.h"
#include "minecraft/install/Documents.h"
#include "minecraft/install/InstallPlan.h"

using namespace Qt::StringLiterals;

// The parts are built with m_downloader and m_paths, so these must stay declared before them in
// the class: members are initialised in the order of their declaration. The endpoints are kept by
// reference and must outlive the installer.
MinecraftInstaller::MinecraftInstaller(HTTP &http, const Endpoints &endpoints, MinecraftPaths paths, MinecraftHost host)
    : m_endpoints(endpoints)
    , m_paths(std::move(paths))
    , m_host(std::move(host))
    , m_downloader(http)
    , m_versions(m_downloader, endpoints, m_paths)
    , m_runtimes(m_downloader, endpoints, m_paths)
    , m_fabric(m_downloader, endpoints, m_paths)
    , m_forge(m_downloader, endpoints, m_paths)
{
}

Task<MCVersionManifest> MinecraftInstaller::manifest(CancelToken cancel)
{
    return m_versions.manifest(cancel | m_lifetime.token());
}

Task<QList<FabricVersion>> MinecraftInstaller::fabricLoaders(QString game, CancelToken cancel)
{
    return m_fabric.versions(std::move(game), cancel | m_lifetime.token());
}

Task<QList<ForgeVersion>> MinecraftInstaller::forgeVersions(QString game, CancelToken cancel)
{
    return m_forge.versions(std::move(game), cancel | m_lifetime.token());
}

Task<QString> MinecraftInstaller::installFabric(QString game, QString loader, CancelToken cancel)
{
    return m_fabric.install(std::move(game), std::move(loader), cancel | m_lifetime.token());
}

Task<QString> MinecraftInstaller::installForge(QString game, QString forge, QString java, InstallProgress progress,
                                               CancelToken cancel)
{
    return m_forge.install(std::move(game), std::move(forge), std::move(java), std::move(progress),
                           cancel | m_lifetime.token());
}

Task<MCPrepared> MinecraftInstaller::prepare(QString versionId, QString gameDir, InstallProgress progress,
                                             CancelToken cancel)
{
    cancel = cancel | m_lifetime.token();
    // A local copy, so that the background lambdas below capture the paths by value and not
    // `this`.
    const MinecraftPaths paths = m_paths;

    progress(u"Reading version %1…"_s.arg(versionId), std::nullopt);
    const ResolvedVersion resolved = co_await m_versions.resolved(versionId, 0, cancel);
    // Java is chosen before the plan is made, because its architecture decides what the plan holds
    // and how the natives folder is named.
    const JavaChoice choice = JavaChoice::of(resolved.version, m_host, co_await m_runtimes.list(cancel));
    const QString arch = choice.java.arch;
    const InstallPlan plan = InstallPlan::of(resolved, {.os = m_host.os, .arch = arch}, paths, m_endpoints);

    // The index has to be on disk and decoded first, since the list of asset files is made from
    // it.
    const MCAssetIndex index = co_await assetIndex(plan.assetIndex, progress, cancel);
    const QString assetService = m_endpoints.base(Service::MojangAssets);
    const QList<GameFile> files =
        co_await inBackground([=] { return plan.files + Assets::files(index, assetService, paths); }, cancel);
    co_await m_downloader.download(files, "game files", GameFile::Check::Size, progress, cancel);

    const QString java = co_await m_runtimes.ensureJava(choice, progress, cancel);
    // With the architecture "arm64" the name ends in "/natives-arm64", so one version can keep
    // natives for two architectures side by side.
    const QString nativesDir = paths.versionFolder(versionId) + "/natives-" + arch;
    co_await Natives::extract(plan.natives, nativesDir, progress, cancel);
    const QString gameAssets = co_await inBackground(
        [=] { return Assets::placeLegacyAssets(index, plan.assetsIndexName, gameDir, paths); }, cancel);

    co_return MCPrepared{
        .version = resolved.version,
        .javaPath = java,
        .arch = arch,
        .classpath = plan.classpath,
        .nativesDir = nativesDir,
        .assetsIndexName = plan.assetsIndexName,
        .gameAssets = gameAssets,
        .logConfig = plan.logConfig,
    };
}

// Without a file it yields an empty index, and `prepare` goes on with that as with a real one.
Task<MCAssetIndex> MinecraftInstaller::assetIndex(std::optional<GameFile> file, InstallProgress progress,
                                                  CancelToken cancel)
{
    if (!file)
        co_return MCAssetIndex();
    co_await m_downloader.download({*file}, "asset index", GameFile::Check::Size, progress, cancel);
    co_return co_await inBackground([=] { return Documents::downloaded(file->dest, &MCAssetIndex::fromJson); }, cancel);
}
