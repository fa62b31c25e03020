#pragma once

#include "accounts/AccountStore.h"
#include "core/AppPaths.h"
#include "core/Log.h"
#include "platform/Platform.h"
#include "roblox/client/RobloxProcesses.h"
#include "roblox/live/ActivityWatcher.h"
#include "roblox/live/RobloxRejoiner.h"
#include "roblox/web/RobloxPaths.h"
#include "roblox/web/RobloxWeb.h"

#include <QTemporaryDir>

namespace SelfTest {

/// The user's real Roblox setup. It outlives every task of a console mode, so those take it by reference.
struct Setup {
    Setup();
    Q_DISABLE_COPY_MOVE(Setup)

    Task<std::optional<QString>> cookie(std::optional<Account> account);
    std::optional<Account> firstSignedInAlt() const;
    QString mainUserId() const { return main ? main->userId : QString(); }

    ActivityWatcher freshWatcher();
    RobloxSwarmStore freshSwarms();
    RobloxRejoiner freshRejoiner(RobloxSwarmStore &swarms);

    /// Keeps the services' messages off the console.
    const LogStore log;
    platform::Platform platform;
    SystemClock clock;
    const Endpoints endpoints;
    const AppPaths paths;
    Settings settings;
    HTTP http;
    KeychainStore keychain;
    const RobloxPaths robloxPaths;
    RobloxWeb web;
    RobloxProcesses processes;
    AccountStore accounts;
    const std::optional<Account> main;
    const QSet<QString> altIds;
    /// Copies of the history, the private links and the swarms. Their services save as they go, and the originals may
    /// belong to an Oryn that is open.
    const QTemporaryDir copies;
};

} // namespace SelfTest
