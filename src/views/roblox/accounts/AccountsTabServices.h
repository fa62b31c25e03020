#pragma once

#include "roblox/home/RobloxMainStatus.h"
#include "roblox/launch/RobloxLauncher.h"
#include "roblox/live/ActivityWatcher.h"
#include "roblox/live/RobloxRejoiner.h"

/// What the view-models of the Roblox accounts tab work with.
struct AccountsTabServices {
    AccountStore &accounts;
    RobloxWeb &web;
    RobloxLauncher &launcher;
    RobloxMainStatus &main;
    ActivityWatcher &activity;
    RobloxSwarmStore &swarms;
    RobloxRejoiner &rejoiner;
    Clock &clock;
};
