/*
 * Turns the stored instances and the launcher's state into rows for QML. A change of the store, of
 * the launching or of the running instances, and the Retimer's callback, lead to refresh, which
 * builds all the rows anew. While the order is held, refresh sorts the new list by the rows on
 * show, so m_rows is both its input and its result.
 */
#include "views/minecraft/instances/InstanceListModel.h"

#include "core/Stored.h"
#include "views/theme/Format.h"

using namespace Qt::StringLiterals;

QString instanceSummary(const MCInstance &instance, const QDateTime &now)
{
    // Converting a double beyond the range of qint64 is undefined, so the play time is capped well
    // inside it.
    constexpr double longestShown = 1e15;
    QStringList parts{"Minecraft " + instance.versionId, instance.loaderName(),
                      instance.memoryMB < 1024 ? u"%1 MB RAM"_s.arg(instance.memoryMB)
                                               : u"%1 GB RAM"_s.arg(instance.memoryMB / 1024)};
    if (instance.playSeconds >= 60)
        parts << Format::playTime(qint64(std::min(instance.playSeconds, longestShown))) + " played";
    if (instance.lastPlayedAt)
        parts << "last played " + Format::relative(*instance.lastPlayedAt, now);
    return parts.join(" · ");
}

QList<MCInstance> keepingPlaces(QList<MCInstance> instances, const QStringList &shown)
{
    // Ids not in `shown` get its size as their place, and the stable sort keeps them in order:
    // with a and b shown, the list d, b, c, a becomes a, b, d, c.
    std::ranges::stable_sort(instances, {}, [&](const MCInstance &instance) {
        const qsizetype place = shown.indexOf(Stored::uuidText(instance.id));
        return place < 0 ? shown.size() : place;
    });
    return instances;
}

InstanceListModel::InstanceListModel(MinecraftInstanceStore &store, MinecraftLauncher &launcher,
                                     platform::Desktop &desktop, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_launcher(launcher)
    , m_desktop(desktop)
    , m_clock(clock)
    , m_retimer(clock, [this] { refresh(); })
{
    connect(&store, &MinecraftInstanceStore::changed, this, &InstanceListModel::refresh);
    connect(&launcher, &MinecraftLauncher::launchingChanged, this, &InstanceListModel::refresh);
    connect(&launcher, &MinecraftLauncher::runningChanged, this, &InstanceListModel::refresh);
    refresh();
}

void InstanceListModel::openFolder(const QString &instanceId)
{
    const QString folder = m_store.paths().gameFolder(QUuid(instanceId));
    // The folder may not be there yet; mkpath makes it with its parents and leaves an existing one
    // alone.
    QDir().mkpath(folder);
    m_desktop.openPath(folder);
}

void InstanceListModel::remove(const QString &instanceId)
{
    // An exception must not escape into QML's call, so its text goes to the launcher, from which
    // MinecraftHeaderModel::error reads it.
    try {
        m_store.remove(QUuid(instanceId));
    } catch (const std::exception &error) {
        m_launcher.setErrorMessage(errorText(error));
    }
}

void InstanceListModel::setOrderHeld(bool held)
{
    if (held == m_orderHeld)
        return;
    m_orderHeld = held;
    emit orderHeldChanged();
    // Only the release needs a refresh, as a hold starts from the rows as they stand. m_orderHeld
    // is already false here, so refresh takes the store's order.
    if (!held)
        refresh();
}

void InstanceListModel::refresh()
{
    QList<MCInstance> instances = m_store.sorted();
    if (m_orderHeld) {
        QStringList shown;
        for (const InstanceEntry &entry : m_rows.rows())
            shown << entry.instanceId;
        instances = keepingPlaces(std::move(instances), shown);
    }
    QList<InstanceEntry> entries;
    QList<QDateTime> played;
    for (const MCInstance &instance : std::as_const(instances)) {
        if (instance.lastPlayedAt)
            played << *instance.lastPlayedAt;
        entries.append({.instanceId = Stored::uuidText(instance.id),
                        .name = instance.name,
                        .subtitle = instanceSummary(instance, m_clock.now()),
                        .running = m_launcher.isRunning(instance.id),
                        .launching = m_launcher.launching() == instance.id,
                        .canPlay = m_launcher.canLaunch(instance.id)});
    }
    m_rows.setRows(entries);
    // Hands over the times behind the "last played" texts, which go out of date without any change
    // in the store.
    m_retimer.shows(played);
}
