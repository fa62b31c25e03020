#pragma once

#include "roblox/home/RobloxMainStatus.h"
#include "roblox/launch/RobloxLauncher.h"
#include "roblox/live/RobloxRejoiner.h"

/// What the view-models of an experience's page work with.
struct GamePageServices {
    RobloxWeb &web;
    AccountStore &accounts;
    RobloxLauncher &launcher;
    RobloxSwarmStore &swarms;
    RobloxMainStatus &mainStatus;
    RobloxRejoiner &rejoiner;
    platform::Desktop &desktop;
    Clock &clock;
};
