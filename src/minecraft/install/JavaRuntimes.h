#pragma once

#include "core/Endpoints.h"
#include "minecraft/install/Downloader.h"
#include "minecraft/meta/MCManifests.h"
#include "minecraft/meta/MCVersion.h"
#include "minecraft/meta/MinecraftHost.h"
#include "minecraft/meta/MinecraftPaths.h"

/// The Java that runs one version on one computer.
struct JavaChoice {
    /// Throws `MinecraftInstallError` when Mojang has none that the computer can run.
    static JavaChoice of(const MCVersion &version, const MinecraftHost &host, const MCJavaRuntimeEntry::List &runtimes);

    QString component;
    MinecraftHost::Java java;
    MCJavaRuntimeEntry build;
};

/// Mojang's Java runtimes. A Java that is installed on the computer is never used.
class JavaRuntimes {
public:
    JavaRuntimes(Downloader &downloader, const Endpoints &endpoints, MinecraftPaths paths);

    /// From Mojang, else the last one that was.
    Task<MCJavaRuntimeEntry::List> list(CancelToken cancel);

    /// Installs or repairs the runtime as needed, and yields the path of its java.
    Task<QString> ensureJava(JavaChoice choice, InstallProgress progress, CancelToken cancel);

private:
    Downloader &m_downloader;
    const Endpoints &m_endpoints;
    MinecraftPaths m_paths;
};
