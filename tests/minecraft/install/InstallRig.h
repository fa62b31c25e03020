#pragma once

#include "minecraft/install/MinecraftInstaller.h"
#include "standins/mojang/LoaderStandIns.h"
#include "standins/mojang/MojangStandIn.h"
#include "support/CoreRig.h"

/// An installer over an empty folder, with the services that it talks to.
struct InstallRig : CoreRig {
    /// `host` is one of the names in Hosts.h.
    explicit InstallRig(const QString &host = "linux");

    Task<MCPrepared> prepare(const QString &id);
    /// Records into `reports`.
    InstallProgress progress();
    /// A path below the Minecraft folder.
    QString path(const QString &relative) const { return paths.root() + '/' + relative; }
    /// The paths that were asked of Mojang's file server since the last call.
    QStringList takeFetched();

    MojangStandIn mojang;
    FabricStandIn fabric;
    ForgeStandIn forge;
    MinecraftPaths paths{folder.path()};
    QString gameDir = folder.filePath("game");
    QStringList reports;
    MinecraftInstaller installer;
};

QStringList fileNames(const QStringList &paths);
