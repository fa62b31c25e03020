/*
 * Registers the shell's pages under their route names and builds a new model at each request. The
 * object passed as owner becomes the model's QObject parent and so deletes it.
 */
#include "views/shell/ShellViews.h"

#include "roblox/web/Roblox.h"

ShellViews::ShellViews(const ShellServices &services, ViewRegistry &registry)
    : m_services(services)
    , m_registry(registry)
    , m_window(m_services.library, m_services.saveFailures, this)
{
    registry.add("__home", "Oryn.Shell.LibraryHomeView", this);
    registry.add("__settings", "Oryn.Shell.OrynSettingsView", this);
    // Game ids share the registry with the "__" names, just as both can be the window's selection.
    for (const Game *game : m_services.library.games())
        registry.add(game->id(), "Oryn.Shell.GameDetailView", this);
}

LibraryModel *ShellViews::library(QObject *owner) const
{
    return new LibraryModel(m_services, owner);
}

OrynSettingsModel *ShellViews::settings(QObject *owner) const
{
    return new OrynSettingsModel(m_services, owner);
}

AccountSwitcherModel *ShellViews::accountSwitcher(QObject *owner) const
{
    // Fixed to Roblox, whatever page is selected.
    return new AccountSwitcherModel(m_services.accounts, Roblox::gameId, owner);
}

GameDetailModel *ShellViews::gameDetail(QObject *owner) const
{
    // The selection must be a game's id at this point, not a name such as "__home". The model
    // keeps that game even when the selection changes later.
    return new GameDetailModel(m_services.library, *m_services.library.game(m_window.selection()), owner);
}
