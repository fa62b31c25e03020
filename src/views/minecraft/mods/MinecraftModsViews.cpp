#include "views/minecraft/mods/MinecraftModsViews.h"

MinecraftModsViews::MinecraftModsViews(const Dependencies &services)
    : m_services(services)
{
}

ModsTabModel *MinecraftModsViews::tab(QObject *owner) const
{
    return new ModsTabModel(m_services.store, m_services.launcher, m_services.mods, owner);
}

InstalledModsModel *MinecraftModsViews::installed(QObject *owner) const
{
    return new InstalledModsModel(m_services.store, m_services.mods, m_services.desktop, owner);
}

ModBrowserModel *MinecraftModsViews::browser(QObject *owner) const
{
    return new ModBrowserModel(m_services.mods, m_services.modrinth, m_services.clock, owner);
}
