#pragma once

#include "roblox/client/RobloxApp.h"
#include "standins/robloxclient/RobloxClients.h"
#include "standins/robloxclient/RobloxReleases.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "support/Scratch.h"

/// Answers for a system that can check signatures.
struct ScriptedSignature : platform::CodeSignature {
    bool isSignedBy(const QString &, const platform::Publisher &publisher) const override { return verdict(publisher); }

    std::function<bool(const platform::Publisher &)> verdict = [](const platform::Publisher &) { return true; };
};

/// A home folder of its own with the stand-in Roblox app installed, the real platform layer, and a manual clock.
struct RobloxAppRig : CoreRig {
    static constexpr qint64 place = 7001;

    /// With `acceptsUpdates` the signature check is `signature`, else the system's own.
    explicit RobloxAppRig(bool acceptsUpdates = true);

    /// Makes a user at the stand-in and stores it as a signed-in account.
    Account addAccount(qint64 userId, const QString &name);
    /// Starts a client without the launcher, in any server of `place`.
    ClientPid startClient(qint64 userId);

    QString resource(const QString &path) const { return bundle + "/Contents/Resources/" + path; }
    QString flagsFile() const { return bundle + "/Contents/MacOS/ClientSettings/ClientAppSettings.json"; }
    FastFlagStore::Flags writtenFlags() const;
    /// Everything in the app by its path, folders, links and permissions included.
    QMap<QString, QByteArray> appContents() const;

    ScriptedSignature *signature = nullptr;
    platform::Platform platform;
    QString bundle = RobloxReleases::install();
    RobloxStandIn roblox;
    RobloxReleases releases;
    RobloxClients clients{roblox, clock};
    RobloxPaths paths{*platform.workspace, platform.system.folders.home, folder.path()};
    RobloxApp app{paths, platform, settings, http, endpoints, clock};
    std::unique_ptr<AccountStore> accounts = openAccounts();

private:
    platform::Platform makePlatform(bool acceptsUpdates);
};
