#pragma once

#include "minecraft/install/FabricLoader.h"
#include "minecraft/install/ForgeLoader.h"
#include "minecraft/install/JavaRuntimes.h"
#include "minecraft/install/VersionCatalog.h"

/// What a launch needs of an installed version.
struct MCPrepared {
    /// Merged with its ancestors.
    MCVersion version;
    QString javaPath;
    QString arch;
    QStringList classpath;
    QString nativesDir;
    QString assetsIndexName;
    /// The folder that the game reads its assets from.
    QString gameAssets;
    std::optional<QString> logConfig;
};

/// Installs versions, their loaders and their Java into the Minecraft folder. It remembers nothing between calls: each
/// looks at the disk and fetches what is missing, so a call that failed is simply made again.
class MinecraftInstaller {
public:
    MinecraftInstaller(HTTP &http, const Endpoints &endpoints, MinecraftPaths paths, MinecraftHost host);

    const MinecraftPaths &paths() const { return m_paths; }
    const MinecraftHost &host() const { return m_host; }

    /// From Mojang, else the last one that was.
    Task<MCVersionManifest> manifest(CancelToken cancel);
    std::optional<MCVersionManifest> cachedManifest() const { return m_versions.cachedManifest(); }

    /// In the service's order.
    Task<QList<FabricVersion>> fabricLoaders(QString game, CancelToken cancel);
    /// Newest first.
    Task<QList<ForgeVersion>> forgeVersions(QString game, CancelToken cancel);

    /// Both yield the id to `prepare`. Forge's installer needs the plain game prepared, and runs with its `java`.
    Task<QString> installFabric(QString game, QString loader, CancelToken cancel);
    Task<QString> installForge(QString game, QString forge, QString java, InstallProgress progress, CancelToken cancel);

    Task<MCPrepared> prepare(QString versionId, QString gameDir, InstallProgress progress, CancelToken cancel);

private:
    Task<MCAssetIndex> assetIndex(std::optional<GameFile> file, InstallProgress progress, CancelToken cancel);

    const Endpoints &m_endpoints;
    MinecraftPaths m_paths;
    MinecraftHost m_host;
    Downloader m_downloader;
    VersionCatalog m_versions;
    JavaRuntimes m_runtimes;
    FabricLoader m_fabric;
    ForgeLoader m_forge;
    CancelSource m_lifetime;
};
