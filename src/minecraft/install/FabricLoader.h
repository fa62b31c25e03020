#pragma once

#include "core/Endpoints.h"
#include "minecraft/install/Downloader.h"
#include "minecraft/meta/MinecraftPaths.h"

struct FabricVersion {
    QString version;
    bool stable = false;

    bool operator==(const FabricVersion &) const = default;
};

/// Fabric is installed by storing one version document; its libraries are then fetched like any other.
class FabricLoader {
public:
    FabricLoader(Downloader &downloader, const Endpoints &endpoints, MinecraftPaths paths);

    /// In the service's order.
    Task<QList<FabricVersion>> versions(QString game, CancelToken cancel);
    /// Yields the id of the version to launch.
    Task<QString> install(QString game, QString loader, CancelToken cancel);

private:
    QUrl url(const QString &game, const QString &rest = {}) const;

    Downloader &m_downloader;
    const Endpoints &m_endpoints;
    MinecraftPaths m_paths;
};
