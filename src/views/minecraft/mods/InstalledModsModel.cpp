#include "views/minecraft/mods/InstalledModsModel.h"

InstalledModsModel::InstalledModsModel(MinecraftInstanceStore &store, MinecraftMods &mods, platform::Desktop &desktop,
                                       QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_mods(mods)
    , m_desktop(desktop)
{
    connect(&mods, &MinecraftMods::changed, this, &InstalledModsModel::refresh);
    refresh();
}

void InstalledModsModel::openFolder()
{
    if (const auto instance = m_mods.selected()) {
        const QString folder = m_store.paths().modsDir(instance->id);
        QDir().mkpath(folder);
        m_desktop.openPath(folder);
    }
}

void InstalledModsModel::update(const QString &key)
{
    if (m_byKey.contains(key))
        detach(m_mods.update(m_byKey.value(key)));
}

void InstalledModsModel::setEnabled(const QString &key, bool on)
{
    if (m_byKey.contains(key))
        m_mods.setEnabled(m_byKey.value(key), on);
}

void InstalledModsModel::remove(const QString &key)
{
    if (m_byKey.contains(key))
        m_mods.remove(m_byKey.value(key));
}

void InstalledModsModel::refresh()
{
    const QSet<QString> busy = m_mods.busy();
    QList<InstalledModEntry> entries;
    m_byKey.clear();
    for (const MCInstalledMod &mod : m_mods.mods()) {
        const QString key = m_byKey.contains(mod.filename) ? mod.nameOnDisk() : mod.filename;
        m_byKey.insert(key, mod);
        entries.append({.key = key,
                        .title = mod.title(),
                        .subtitle = mod.meta ? mod.meta->versionNumber + " · " + mod.filename
                                             : mod.filename + " · not on Modrinth",
                        .icon = mod.meta ? mod.meta->iconURL.value_or(QUrl()) : QUrl(),
                        .enabled = mod.enabled,
                        .hasUpdate = m_mods.updates().contains(mod.filename),
                        .updateVersion = m_mods.updates().value(mod.filename).versionNumber,
                        .busy = busy.contains(mod.filename)});
    }
    m_rows.setRows(entries);
    emit changed();
}
