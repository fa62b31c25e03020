/*
 * Bundles references to the services behind the settings pages, so that they can be handed on as
 * one value.
 */
#pragma once

#include "accounts/AccountStore.h"
#include "discord/DiscordPresence.h"
#include "platform/Desktop.h"
#include "roblox/client/RobloxApp.h"
#include "roblox/launch/RobloxLauncher.h"
#include "roblox/live/ActivityWatcher.h"
#include "roblox/live/RobloxAntiAFK.h"
#include "roblox/live/RobloxRejoiner.h"

/* Owns nothing: a copy refers to the same services, which must outlive it. */
struct RobloxSettingsServices {
    RobloxApp &app;
    RobloxLauncher &launcher;
    ActivityWatcher &activity;
    AccountStore &accounts;
    RobloxAntiAFK &antiAFK;
    RobloxRejoiner &rejoiner;
    DiscordPresence &discord;
    platform::Desktop &desktop;
    Clock &clock;
};
