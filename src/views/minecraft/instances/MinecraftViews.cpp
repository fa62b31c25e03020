/*
 * Makes each model anew with `owner` as its parent, which deletes it; an object returned to QML
 * without a parent would be left to the engine's garbage collector.
 */
#include "views/minecraft/instances/MinecraftViews.h"

#include "core/Stored.h"

MinecraftViews::MinecraftViews(const Dependencies &services, AccountsViews &accounts, MinecraftModsViews &mods)
    : m_services(services)
    , m_accounts(accounts)
    , m_mods(mods)
{
}

MinecraftHeaderModel *MinecraftViews::header(QObject *owner) const
{
    return new MinecraftHeaderModel(m_services.store, m_services.launcher, m_services.accounts, owner);
}

InstanceListModel *MinecraftViews::instances(QObject *owner) const
{
    return new InstanceListModel(m_services.store, m_services.launcher, m_services.desktop, m_services.clock, owner);
}

InstanceEditorModel *MinecraftViews::editor(QObject *owner, const QString &instanceId) const
{
    // Text that is no id becomes a null QUuid. Whenever the store has no instance for the id, the
    // editor starts as for a new one.
    const auto instance = m_services.store.instance(Stored::uuid(instanceId).value_or(QUuid()));
    return new InstanceEditorModel(m_services.store, m_services.launcher, m_services.system.physicalMemory, instance,
                                   owner);
}

MinecraftSettingsModel *MinecraftViews::settings(QObject *owner) const
{
    // InstanceListModel::openFolder takes its folders from the same paths, so both work from one
    // set.
    return new MinecraftSettingsModel(m_services.settings, m_services.endpoints, m_services.store.paths(),
                                      m_services.desktop, owner);
}
