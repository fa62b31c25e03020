#pragma once

#include "core/Endpoints.h"
#include "standins/desktop/Zip.h"
#include "standins/http/StandInServer.h"

/// The builds of the stand-in Roblox app, with the two services that name and serve the published one.
class RobloxReleases {
public:
    static constexpr char firstVersion[] = "0.700.0.7000512";

    /// The first version is the published one.
    RobloxReleases();
    Q_DISABLE_COPY_MOVE(RobloxReleases)

    void attach(Endpoints &endpoints) const;

    /// Puts ~/Applications/Roblox.app in place and returns its path. Among its resources are
    /// "content/sounds/ouch.ogg" and "content/textures/cursor.png", whose contents name the version.
    static QString install(const QString &version = firstVersion);
    /// The entries of that same bundle, for an archive.
    static QList<ZipEntry> bundle(const QString &version);

    /// The published version, and the name under which its archive is served.
    QString version = firstVersion;
    QString upload = "version-5f3a9c1e07b24d68";
    /// Served in place of the version's own archive.
    std::optional<QByteArray> archive;

    StandInServer server;
};
