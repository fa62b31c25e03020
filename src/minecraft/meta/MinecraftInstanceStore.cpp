/*
 * Keeps the list of instances in memory and in instances.json. Each change is made on a copy of
 * the list and handed to save, which writes the file and then publishes the copy as the new list.
 * Removal also checks for a running game and moves the folder away before the entry goes.
 */
#include "minecraft/meta/MinecraftInstanceStore.h"

#include "core/Files.h"
#include "core/Observable.h"
#include "core/Stored.h"

#include <QDir>

using namespace Qt::StringLiterals;

MinecraftInstanceStore::MinecraftInstanceStore(MinecraftPaths paths, Clock &clock, platform::Desktop &desktop,
                                               const MinecraftProcesses &games, SaveFailures *failures)
    : m_paths(std::move(paths))
    , m_clock(clock)
    , m_desktop(desktop)
    , m_games(games)
    , m_file(m_paths.root() + "/instances.json", DataFile::Style::Pretty, failures)
    , m_instances(m_file.loadList(&MCInstance::fromJson))
{
}

QList<MCInstance> MinecraftInstanceStore::sorted() const
{
    QList<MCInstance> instances = m_instances;
    // An instance that was never played is ranked by its creation time. Equal times keep the order
    // in which the instances were added.
    std::ranges::stable_sort(instances, std::greater(), [](const MCInstance &instance) {
        return instance.lastPlayedAt.value_or(instance.createdAt);
    });
    return instances;
}

std::optional<MCInstance> MinecraftInstanceStore::instance(const QUuid &id) const
{
    const auto found = std::ranges::find(m_instances, id, &MCInstance::id);
    return found == m_instances.end() ? std::nullopt : std::optional(*found);
}

MCInstance MinecraftInstanceStore::add(const QString &name, const QString &versionId)
{
    MCInstance instance{.id = QUuid::createUuid(), .name = name, .versionId = versionId, .createdAt = m_clock.now()};
    // Creating the game folder also creates the instance folder around it, before changed() tells
    // anyone about the instance.
    QDir().mkpath(m_paths.gameFolder(instance.id));
    save(m_instances + QList{instance});
    return instance;
}

void MinecraftInstanceStore::update(const MCInstance &instance)
{
    // This replaces the whole entry, so `instance` has to be up to date. To change single fields,
    // edit starts from what is stored.
    edit(instance.id, [&](MCInstance &stored) { stored = instance; });
}

void MinecraftInstanceStore::edit(const QUuid &id, const std::function<void(MCInstance &)> &change)
{
    QList<MCInstance> instances = m_instances;
    const auto found = std::ranges::find(instances, id, &MCInstance::id);
    if (found == instances.end())
        return;
    // `change` works on the copy, so if it throws, the list and the file stay as they were.
    change(*found);
    save(instances);
}

void MinecraftInstanceStore::remove(const QUuid &id)
{
    const auto doomed = instance(id);
    if (!doomed)
        return;
    // The game would go on saving into a folder that is in the Trash, and its worlds would be lost with it.
    if (m_games.runs(id))
        throw Error(u"Couldn't delete %1 while its game is running. Quit the game first."_s.arg(doomed->name));
    // Without its entry nothing would lead to the folder's worlds any more.
    const QString folder = m_paths.instanceFolder(id);
    // A folder that is already gone is no failure, and the entry can still be removed.
    if (Files::exists(folder) && !m_desktop.moveToTrash(folder))
        throw Error(u"Couldn't move %1 to the Trash."_s.arg(doomed->name));

    QList<MCInstance> instances = m_instances;
    instances.removeIf([&](const MCInstance &instance) { return instance.id == doomed->id; });
    save(instances);
}

void MinecraftInstanceStore::save(QList<MCInstance> instances)
{
    // The file comes first, so whoever reacts to changed() does so after the save was attempted.
    m_file.save(Stored::array(instances, &MCInstance::toJson));
    publish(this, m_instances, std::move(instances), &MinecraftInstanceStore::changed);
}
