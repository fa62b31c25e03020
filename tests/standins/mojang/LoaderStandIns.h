#pragma once

#include "core/Endpoints.h"
#include "standins/mojang/FileHost.h"

/// Fabric's metadata and Maven repository. It has the loaders 0.17.0+build.1 (not stable), 0.16.10 and 0.16.9, for
/// every version of `MojangStandIn` that has the newer form of document.
class FabricStandIn {
public:
    FabricStandIn();

    void attach(Endpoints &endpoints) const;

    FileHost server;

private:
    QJsonObject profile(const QString &game, const QString &loader);
};

/// Forge's Maven repository and promotions. It has the builds 47.10.0, 47.3.0 (recommended) and 47.2.0, for 1.20.1.
class ForgeStandIn {
public:
    /// What the installer asks `server` for as its last step, and fails without.
    static constexpr char installerRequest[] = "/mappings";

    ForgeStandIn();

    void attach(Endpoints &endpoints) const;

    FileHost server;

private:
    void addBuild(const QString &game, const QString &forge);
};
