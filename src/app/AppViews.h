#pragma once

#include "views/accounts/AccountsViews.h"
#include "views/minecraft/instances/MinecraftViews.h"
#include "views/minecraft/signin/MinecraftSignInViews.h"
#include "views/nomanssky/NoMansSkyViews.h"
#include "views/roblox/accounts/RobloxAccountsViews.h"
#include "views/roblox/game/RobloxGameViews.h"
#include "views/roblox/home/RobloxViews.h"
#include "views/roblox/manage/ManageAccountViews.h"
#include "views/roblox/settings/RobloxSettingsViews.h"
#include "views/roblox/signin/RobloxSignInViews.h"
#include "views/shell/ShellViews.h"
#include "views/theme/ViewEngine.h"
#include "views/theme/ViewRegistry.h"

#include <QQuickWindow>

#include <functional>

class AppServices;

/// The interface over the services: each module's factory, the pages by name, and the one window.
class AppViews {
public:
    /// Throws `Error` when the window can't be made. `beforeWindow` runs once the window's pages have loaded, just
    /// before the window is made.
    explicit AppViews(AppServices &services, const std::function<void()> &beforeWindow = {});
    Q_DISABLE_COPY_MOVE(AppViews)

    QQuickWindow &window() const { return *m_window; }
    ViewRegistry &registry() { return m_registry; }
    ViewEngine &engine() { return m_engine; }
    /// Shows the window, and brings it to the front.
    void present();

private:
    void createWindow(const std::function<void()> &beforeWindow);

    ViewRegistry m_registry;
    ShellViews m_shell;
    AccountsViews m_accounts;
    RobloxViews m_roblox;
    RobloxAccountsViews m_robloxAccounts;
    RobloxSignInViews m_robloxSignIn;
    ManageAccountViews m_robloxManage;
    RobloxGameViews m_robloxGame;
    RobloxSettingsViews m_robloxSettings;
    MinecraftSignInViews m_minecraftSignIn;
    MinecraftModsViews m_minecraftMods;
    MinecraftViews m_minecraft;
    NoMansSkyViews m_noMansSky;

    // These two come last, so that the pages are gone before the factories that they use.
    ViewEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
