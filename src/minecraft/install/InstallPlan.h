#pragma once

#include "core/Endpoints.h"
#include "minecraft/install/Natives.h"
#include "minecraft/install/VersionCatalog.h"

/// What a version needs on one computer, apart from its Java and its asset objects.
struct InstallPlan {
    /// Throws when the version names a place outside the Minecraft folder.
    static InstallPlan of(const ResolvedVersion &resolved, const MCTarget &target, const MinecraftPaths &paths,
                          const Endpoints &endpoints);

    /// The libraries in the version's order, each once, then the client jar.
    QStringList classpath;
    QList<GameFile> files;
    QList<Natives::Jar> natives;
    std::optional<QString> logConfig;
    QString assetsIndexName;
    std::optional<GameFile> assetIndex;
};
