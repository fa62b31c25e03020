#pragma once

#include "core/Endpoints.h"
#include "minecraft/install/Downloader.h"
#include "minecraft/meta/MinecraftPaths.h"

struct ForgeVersion {
    /// The build alone, without the game's version.
    QString version;
    bool recommended = false;

    bool operator==(const ForgeVersion &) const = default;
};

/// The builds that Forge's Maven metadata lists for one game version, newest first.
QStringList forgeBuilds(const QString &xml, const QString &game);

/// Forge patches the game, which only its own installer can do.
class ForgeLoader {
public:
    ForgeLoader(Downloader &downloader, const Endpoints &endpoints, MinecraftPaths paths);

    /// Newest first.
    Task<QList<ForgeVersion>> versions(QString game, CancelToken cancel);
    /// Runs the installer with `java`, unless that has been done, and yields the id of the version to launch.
    Task<QString> install(QString game, QString forge, QString java, InstallProgress progress, CancelToken cancel);

private:
    /// `build` is the game's version and Forge's, joined by a hyphen.
    Task<> downloadInstaller(QString build, InstallProgress progress, CancelToken cancel);
    Task<> runInstaller(QString build, QString id, QString java, CancelToken cancel);
    QString installers() const;
    QString installerJar(const QString &build) const;

    Downloader &m_downloader;
    const Endpoints &m_endpoints;
    MinecraftPaths m_paths;
};
