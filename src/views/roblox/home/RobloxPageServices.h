#pragma once

#include "core/GameLibrary.h"
#include "roblox/home/RobloxHomeData.h"
#include "roblox/launch/RobloxLauncher.h"
#include "roblox/live/ActivityWatcher.h"
#include "roblox/live/RobloxRejoiner.h"
#include "roblox/web/Roblox.h"
#include "roblox/web/RobloxPaths.h"

/// What the Roblox section's frame and its home tab read and call.
struct RobloxPageServices {
    Roblox &game;
    GameLibrary &library;
    const RobloxPaths &paths;
    AccountStore &accounts;
    RobloxHomeData &home;
    RobloxLauncher &launcher;
    ActivityWatcher &activity;
    RobloxLoginGuard &loginGuard;
    RobloxRejoiner &rejoiner;
    platform::Desktop &desktop;
    const Endpoints &endpoints;
    Clock &clock;
};
