/*
 * Bundles references to the services so that view-models take a single argument. Copying it copies
 * only the references, so each service must outlive every holder.
 */
#pragma once

#include "accounts/AccountStore.h"
#include "core/AppPaths.h"
#include "core/GameLibrary.h"
#include "core/Log.h"
#include "platform/System.h"
#include "roblox/web/RobloxPaths.h"

// Enough for a reference; code that calls into it includes the full header.
class DiscordPresence;

/// What the shell's view-models work with.
struct ShellServices {
    GameLibrary &library;
    AccountStore &accounts;
    platform::Desktop &desktop;
    const platform::System &system;
    const AppPaths &paths;
    const LogStore &log;
    Clock &clock;
    const RobloxPaths &robloxPaths;
    DiscordPresence &discord;
    SaveFailures &saveFailures;
};
