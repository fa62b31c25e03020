#include "app/AppViews.h"

#include "app/AppServices.h"
#include "views/shell/OrynMark.h"

#include <QQmlComponent>

AppViews::AppViews(AppServices &services, const std::function<void()> &beforeWindow)
    : m_shell(
          {
              .library = services.library,
              .accounts = services.accounts,
              .desktop = *services.platform.desktop,
              .system = services.platform.system,
              .paths = services.paths,
              .log = services.log,
              .clock = services.clock,
              .robloxPaths = services.robloxPaths,
              .discord = services.discord,
              .saveFailures = services.settings.failures(),
          },
          m_registry)
    , m_accounts(services.accounts, services.library, services.clock, m_registry)
    , m_roblox({services.roblox, services.library, services.robloxPaths, services.accounts, services.robloxHome,
                services.robloxLauncher, services.activity, services.robloxApp.loginGuard, services.rejoiner,
                *services.platform.desktop, services.endpoints, services.clock},
               m_registry)
    , m_robloxAccounts({services.accounts, services.robloxWeb, services.robloxLauncher, services.robloxHome.main,
                        services.activity, services.swarms, services.rejoiner, services.clock},
                       m_accounts, m_roblox)
    , m_robloxSignIn(services.http, services.endpoints, services.clock, services.platform.system.pluginFolder)
    , m_robloxManage({services.accounts, services.robloxWeb, *services.platform.desktop, services.clock})
    , m_robloxGame({services.robloxWeb, services.accounts, services.robloxLauncher, services.swarms,
                    services.robloxHome.main, services.rejoiner, *services.platform.desktop, services.clock})
    , m_robloxSettings({services.robloxApp, services.robloxLauncher, services.activity, services.accounts,
                        services.antiAFK, services.rejoiner, services.discord, *services.platform.desktop,
                        services.clock})
    , m_minecraftSignIn({services.minecraftAuth, services.minecraftProvider, *services.platform.desktop})
    , m_minecraftMods({services.minecraftInstances, services.minecraftLauncher, services.minecraftMods,
                       services.modrinth, *services.platform.desktop, services.clock})
    , m_minecraft({services.minecraft, services.minecraftInstances, services.minecraftLauncher, services.accounts,
                   services.settings, services.endpoints, services.platform.system, *services.platform.desktop,
                   services.clock},
                  m_accounts, m_minecraftMods)
    , m_noMansSky({services.noMansSky, services.library, services.nmsPaths, services.nmsBackups,
                   *services.platform.desktop, services.clock})
    , m_engine(services.http)
{
    m_registry.add("__accounts", "Oryn.Accounts.AccountsPage", &m_accounts);
    m_registry.add(services.roblox.id(), "Oryn.Roblox.Home.RobloxView", &m_roblox);
    m_registry.add("RobloxHomeView", "Oryn.Roblox.Home.RobloxHomeView", &m_roblox);
    m_registry.add("RobloxAccountsView", "Oryn.Roblox.Accounts.RobloxAccountsView", &m_robloxAccounts);
    m_registry.add(services.robloxProvider.signInView(), "Oryn.Roblox.SignIn.RobloxSignInView", &m_robloxSignIn);
    m_registry.add(*services.robloxProvider.manageView(), "Oryn.Roblox.Manage.ManageAccountView", &m_robloxManage);
    m_registry.add("RobloxGamePage", "Oryn.Roblox.Game.RobloxGamePage", &m_robloxGame);
    m_registry.add("FastFlagsView", "Oryn.Roblox.Settings.FastFlagsView", &m_robloxSettings);
    m_registry.add("ModsView", "Oryn.Roblox.Settings.ModsView", &m_robloxSettings);
    m_registry.add("RobloxSettingsView", "Oryn.Roblox.Settings.RobloxSettingsView", &m_robloxSettings);
    m_registry.add(services.minecraft.id(), "Oryn.Minecraft.MinecraftView", &m_minecraft);
    m_registry.add(services.minecraftProvider.signInView(), "Oryn.MinecraftSignIn.MinecraftSignInView",
                   &m_minecraftSignIn);
    m_registry.add(services.noMansSky.id(), "Oryn.NoMansSky.NoMansSkyView", &m_noMansSky);
    createWindow(beforeWindow);
}

void AppViews::present()
{
    m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->setVisible(true);
    m_window->raise();
    m_window->requestActivate();
}

void AppViews::createWindow(const std::function<void()> &beforeWindow)
{
    QQmlComponent component(&m_engine, ViewRegistry::sourceOfType("Oryn.Shell.MainWindow"));
    if (beforeWindow)
        beforeWindow();
    if (component.isReady()) {
        QObject *window = component.createWithInitialProperties({{"views", QVariant::fromValue(&m_shell)}});
        m_window.reset(qobject_cast<QQuickWindow *>(window));
    }
    if (!m_window)
        throw Error("Couldn't make the window: " + component.errorString());
    m_window->setIcon(QPixmap::fromImage(OrynMark::image(OrynMark::Style::Color, 128, 4)));
    platform::hideTitleBar(*m_window);
}
