#include "views/nomanssky/NoMansSkyModel.h"

#include "core/Observable.h"

#include <QDir>
#include <QSet>

NoMansSkyModel::NoMansSkyModel(const Dependencies &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_game(GameInfo::of(services.game))
{
    connect(&services.library, &GameLibrary::statesChanged, this, &NoMansSkyModel::stateChanged);
    reload();
}

void NoMansSkyModel::setTab(const QString &tab)
{
    m_tab = tab;
    reload();
}

void NoMansSkyModel::setProfile(const QString &profile)
{
    m_profile = profile;
    reload();
}

void NoMansSkyModel::showSavesFolder()
{
    m_services.desktop.openPath(m_profile.isEmpty() ? saveRoot() : m_profile);
}

void NoMansSkyModel::showBackupsFolder()
{
    QDir().mkpath(m_services.backups.root());
    m_services.desktop.openPath(m_services.backups.root());
}

void NoMansSkyModel::backUp(const QString &file)
{
    detach(runBackUp({file}, m_lifetime.token()));
}

void NoMansSkyModel::restore(const QString &dir)
{
    detach(runRestore({dir}, m_lifetime.token()));
}

Task<> NoMansSkyModel::runBackUp(NMSSlot save, CancelToken cancel)
{
    try {
        co_await m_services.backups.backup(save, "manual", cancel);
        reload();
    } catch (const std::exception &error) {
        tell(errorText(error));
    }
}

Task<> NoMansSkyModel::runRestore(NMSBackups::Entry backup, CancelToken cancel)
{
    try {
        co_await m_services.backups.restore(backup, cancel);
        reload();
        tell("Restored " + backup.saveName().value_or("save") + '.');
    } catch (const std::exception &error) {
        tell(errorText(error));
    }
}

void NoMansSkyModel::tell(const QString &message)
{
    publish(this, m_message, message, &NoMansSkyModel::messageChanged);
}

void NoMansSkyModel::reload()
{
    const QStringList profiles = m_services.paths.profiles();
    m_profiles.clear();
    for (const QString &folder : profiles)
        m_profiles << QVariantMap{{"value", folder}, {"label", QFileInfo(folder).fileName()}};
    // The game makes its first profile at its first start, which may well be from this page.
    if (!profiles.contains(m_profile))
        m_profile = profiles.value(0);

    QList<NMSSaveRow> saves;
    QSet<qint64> usedSlots;
    for (const NMSSlot &save : m_profile.isEmpty() ? QList<NMSSlot>() : NMSSlot::list(m_profile)) {
        saves << NMSSaveRow::of(save, m_services.clock.now());
        usedSlots << save.slot();
    }
    m_saves.setRows(saves);
    m_slotCount = int(usedSlots.size());

    QList<NMSBackupRow> backups;
    for (const NMSBackups::Entry &backup : m_services.backups.list())
        backups << NMSBackupRow::of(backup);
    m_backups.setRows(backups);
    emit reloaded();
}
