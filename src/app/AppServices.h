#pragma once

#include "accounts/AccountStore.h"
#include "core/AppPaths.h"
#include "core/Endpoints.h"
#include "core/GameLibrary.h"
#include "core/HTTP.h"
#include "core/Log.h"
#include "discord/DiscordPresence.h"
#include "minecraft/launch/MinecraftLauncher.h"
#include "minecraft/meta/Minecraft.h"
#include "minecraft/mods/MinecraftMods.h"
#include "nomanssky/NMSBackups.h"
#include "nomanssky/NoMansSky.h"
#include "platform/Platform.h"
#include "roblox/home/RobloxAccountProvider.h"
#include "roblox/home/RobloxHomeData.h"
#include "roblox/launch/RobloxLauncher.h"
#include "roblox/live/RejoinLoop.h"
#include "roblox/web/Roblox.h"
#include "roblox/web/RobloxPaths.h"

class AppDelegate;

/// The composition root: every long-lived service, created once and in this order, each given only earlier ones.
class AppServices {
public:
    AppServices(platform::Platform &platform, Clock &clock, Endpoints endpoints, const LogStore &log);
    /// Over a data folder that has been found already.
    AppServices(platform::Platform &platform, Clock &clock, Endpoints endpoints, const LogStore &log,
                AppPaths dataFolder);
    ~AppServices();
    Q_DISABLE_COPY_MOVE(AppServices)

    /// Starts the repeating work and takes over the opened links. A second call does nothing.
    void start(AppDelegate &delegate);

    platform::Platform &platform;
    Clock &clock;
    const Endpoints endpoints;
    const LogStore &log;
    const AppPaths paths;
    Settings settings;
    HTTP http;
    KeychainStore keychain;
    const RobloxPaths robloxPaths;
    RobloxWeb robloxWeb;
    const MinecraftPaths minecraftPaths;
    MinecraftProcesses minecraftProcesses;
    MinecraftAuth minecraftAuth;

    Roblox roblox;
    Minecraft minecraft;
    NoMansSky noMansSky;
    GameLibrary library;
    RobloxApp robloxApp;
    ActivityWatcher activity;

    RobloxAccountProvider robloxProvider;
    MinecraftAccountProvider minecraftProvider;
    AccountStore accounts;
    RobloxHomeData robloxHome;
    RobloxSwarmStore swarms;
    RobloxAntiAFK antiAFK;
    RobloxRejoiner rejoiner;
    DiscordPresence discord;
    RobloxLauncher robloxLauncher;
    RejoinLoop rejoinLoop;

    MinecraftInstanceStore minecraftInstances;
    MinecraftInstaller minecraftInstaller;
    MinecraftLauncher minecraftLauncher;
    Modrinth modrinth;
    MinecraftMods minecraftMods;

    const NMSPaths nmsPaths;
    NMSBackups nmsBackups;

private:
    bool m_started = false;
};
