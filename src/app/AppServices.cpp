#include "app/AppServices.h"

#include "app/AppDelegate.h"
#include "app/Leftovers.h"
#include "discord/DiscordApplication.h"

AppServices::AppServices(platform::Platform &platform, Clock &clock, Endpoints endpoints, const LogStore &log)
    : AppServices(platform, clock, std::move(endpoints), log, AppPaths(platform.system.folders.applicationSupport))
{
}

AppServices::AppServices(platform::Platform &platform, Clock &clock, Endpoints addresses, const LogStore &log,
                         AppPaths dataFolder)
    : platform(platform)
    , clock(clock)
    , endpoints(std::move(addresses))
    , log(log)
    , paths(std::move(dataFolder))
    , http(clock)
    , keychain(*platform.secrets)
    , robloxPaths(*platform.workspace, platform.system.folders.home, paths.support())
    , robloxWeb(http, endpoints, clock)
    , minecraftPaths(paths.support())
    , minecraftProcesses(*platform.processes, minecraftPaths)
    , minecraftAuth(http, endpoints, settings, clock)
    , roblox(*platform.workspace, endpoints)
    , minecraft(minecraftPaths, minecraftProcesses, endpoints, *platform.workspace)
    , noMansSky(*platform.workspace)
    , library({&roblox, &minecraft, &noMansSky}, *platform.workspace, *platform.desktop)
    , robloxApp(robloxPaths, platform, settings, http, endpoints, clock)
    , activity({robloxPaths.support(), robloxPaths.logsDir(), settings, clock, *platform.workspace, robloxWeb.api})
    , robloxProvider(robloxWeb.auth, clock)
    , minecraftProvider(minecraftAuth, keychain, endpoints, clock)
    , accounts(paths.support(), settings, keychain, clock, {&robloxProvider, &minecraftProvider})
    , robloxHome(robloxWeb, http, accounts, clock)
    , swarms(robloxPaths.support(), robloxWeb.api, clock, &settings.failures())
    , antiAFK({robloxPaths.support(), settings, clock, *platform.workspace, *platform.windows, *platform.input,
               robloxApp.processes})
    , rejoiner({robloxPaths.support(), robloxPaths.logsDir(), settings, clock, robloxWeb, accounts, swarms})
    , discord({discordApplicationId(), platform.system.discordSocketFolders, settings, clock, library, accounts,
               activity, robloxWeb})
    , robloxLauncher({robloxApp, robloxWeb, accounts, platform, settings, clock}, roblox)
    , rejoinLoop({rejoiner, antiAFK, robloxLauncher, robloxApp.processes, accounts, swarms, robloxWeb.lookups, clock})
    , minecraftInstances(minecraftPaths, clock, *platform.desktop, minecraftProcesses, &settings.failures())
    , minecraftInstaller(http, endpoints, minecraftPaths, MinecraftHost::of(platform.system))
    , minecraftLauncher({minecraftInstaller, minecraftInstances, minecraftProcesses, accounts, minecraftProvider,
                         minecraftAuth, library, clock})
    , modrinth(http, endpoints)
    , minecraftMods(minecraftInstances, modrinth, *platform.desktop)
    , nmsPaths(*platform.workspace, paths.support())
    , nmsBackups(nmsPaths, *platform.desktop, clock)
{
}

AppServices::~AppServices()
{
    // Work that is under way on other threads, such as a restore or a bundle swap, must not be cut off by the exit.
    QThreadPool::globalInstance()->waitForDone();
}

void AppServices::start(AppDelegate &delegate)
{
    if (std::exchange(m_started, true))
        return;

    // Only once this process owns the data folder, so that no other Oryn's save is taken. This run's own saves may be
    // under way meanwhile; they are newer than the limit, which leaves room for file systems that keep coarse times.
    QThreadPool::globalInstance()->start([data = paths.support(), roblox = robloxPaths, minecraft = minecraftPaths,
                                          before = QDateTime::currentDateTimeUtc().addSecs(-2)] {
        Leftovers::sweep(Leftovers::places(data, roblox, minecraft), before);
    });
    delegate.setOnOpenURLs([this](const QStringList &urls) { robloxLauncher.handleOpen(urls); });
    activity.start([this] { return altUserIds(accounts); });
    antiAFK.start();
    rejoinLoop.start();
    discord.start();
    robloxApp.tuner.applyToOpen(accounts);
}
