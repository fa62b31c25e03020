#pragma once

#include "core/Endpoints.h"
#include "minecraft/install/Downloader.h"
#include "minecraft/meta/MCManifests.h"
#include "minecraft/meta/MCVersion.h"
#include "minecraft/meta/MinecraftPaths.h"

/// A version merged with its ancestors.
struct ResolvedVersion {
    MCVersion version;
    /// The id of the last ancestor, whose client jar the version uses.
    QString jarId;
};

/// Mojang's version list, and the version documents on disk.
class VersionCatalog {
public:
    VersionCatalog(Downloader &downloader, const Endpoints &endpoints, MinecraftPaths paths);

    /// From Mojang, else the last one that was.
    Task<MCVersionManifest> manifest(CancelToken cancel);
    std::optional<MCVersionManifest> cachedManifest() const;

    Task<ResolvedVersion> resolved(QString id, int depth, CancelToken cancel);

private:
    Task<MCVersion> versionJSON(QString id, CancelToken cancel);
    QString manifestCache() const;

    Downloader &m_downloader;
    const Endpoints &m_endpoints;
    MinecraftPaths m_paths;
};
