#pragma once

#include "app/AppDelegate.h"
#include "app/AppServices.h"
#include "standins/discord/StandInDiscord.h"
#include "standins/microsoft/MicrosoftStandIn.h"
#include "standins/modrinth/ModrinthStandIn.h"
#include "standins/mojang/LoaderStandIns.h"
#include "standins/mojang/MojangStandIn.h"
#include "standins/roblox/RobloxStandIn.h"
#include "standins/robloxclient/RobloxClients.h"
#include "standins/robloxclient/RobloxReleases.h"
#include "support/TestClock.h"

/// Everything around Oryn: an empty home folder, the real platform layer and a stand-in for each outside service.
/// The tests of the whole, the screenshots and the demo all run in one. Only one can exist at a time.
class World {
    /// Comes first, so that the home folder is empty before any member puts something there.
    struct EmptyHome {
        EmptyHome();
    } m_home;

public:
    enum class Keychain {
        InMemory,
        /// The sandbox's keyring, which a second process can read too.
        Real,
    };

    explicit World(Keychain keychain = Keychain::InMemory);
    ~World();

    /// Oryn's services in this process. They are created at first use, with their loops not yet started.
    AppServices &services();
    /// What happens when the window first shows.
    void start();
    /// Destroys the services, so that their next use is a restart.
    void quit();

    /// Fills the home folder and the stand-ins, so that every page has something to show. Ends with `quit`.
    void seedDemo();

    /// Stores an account through the services and waits for it.
    Account addAccount(const Account &account, const QByteArray &secret);
    /// Makes a user at the Roblox stand-in and stores it as a signed-in account.
    Account addRobloxAccount(qint64 userId, const QString &name, const QString &displayName = {});

    LogStore log;
    /// Runs in real time until a test changes its mode.
    TestClock clock{TestClock::Mode::Running};
    /// Programs started from this process find the same addresses through ORYN_ENDPOINTS.
    Endpoints endpoints;
    platform::Platform platform;

    // The stand-ins.
    RobloxStandIn roblox;
    RobloxReleases robloxReleases;
    MojangStandIn mojang;
    FabricStandIn fabric;
    ForgeStandIn forge;
    MicrosoftStandIn microsoft;
    ModrinthStandIn modrinth;
    RobloxClients robloxClients{roblox, clock};
    StandInDiscord discord;

private:
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<AppServices> m_services;
};
