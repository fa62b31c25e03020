#pragma once

#include "platform/Platform.h"
#include "roblox/client/FastFlagStore.h"
#include "roblox/client/ModManager.h"
#include "roblox/client/RobloxAltTuner.h"
#include "roblox/client/RobloxLoginGuard.h"
#include "roblox/client/RobloxUpdater.h"

/// One of each service that looks after the installed Roblox app and its running clients.
struct RobloxApp {
    RobloxApp(const RobloxPaths &paths, platform::Platform &platform, Settings &settings, HTTP &http,
              const Endpoints &endpoints, Clock &clock);

    const RobloxPaths &paths;
    RobloxProcesses processes;
    /// One thread, so that an update never swaps the app while mods are being laid over it.
    QThreadPool appChanges;
    FastFlagStore flags;
    RobloxLoginGuard loginGuard;
    ModManager mods;
    RobloxUpdater updater;
    RobloxWindowSizer sizer;
    RobloxAltTuner tuner;
};
