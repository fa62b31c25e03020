#include "views/minecraft/mods/ModsTabModel.h"

#include "core/Stored.h"

ModsTabModel::ModsTabModel(MinecraftInstanceStore &store, MinecraftLauncher &launcher, MinecraftMods &mods,
                           QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_launcher(launcher)
    , m_mods(mods)
{
    const QList<MCInstance> choices = modded();
    detach(mods.select(choices.isEmpty() ? std::nullopt : std::optional(choices.first().id)));

    connect(&store, &MinecraftInstanceStore::changed, this, &ModsTabModel::instancesChanged);
    connect(&store, &MinecraftInstanceStore::changed, this, &ModsTabModel::changed);
    connect(&launcher, &MinecraftLauncher::runningChanged, this, &ModsTabModel::changed);
    connect(&mods, &MinecraftMods::changed, this, &ModsTabModel::changed);
}

QVariantList ModsTabModel::instances() const
{
    QVariantList options;
    for (const MCInstance &instance : modded()) {
        const QStringList label{instance.name, instance.versionId, instance.loaderName()};
        options << QVariantMap{{"value", Stored::uuidText(instance.id)}, {"label", label.join(" · ")}};
    }
    return options;
}

QString ModsTabModel::selected() const
{
    return m_mods.instanceId() ? Stored::uuidText(*m_mods.instanceId()) : QString();
}

void ModsTabModel::select(const QString &id)
{
    detach(m_mods.select(Stored::uuid(id)));
}

bool ModsTabModel::selectedExists() const
{
    return m_mods.selected().has_value();
}

bool ModsTabModel::running() const
{
    return m_mods.instanceId() && m_launcher.isRunning(*m_mods.instanceId());
}

QList<MCInstance> ModsTabModel::modded() const
{
    QList<MCInstance> instances = m_store.sorted();
    instances.removeIf([](const MCInstance &instance) { return !instance.loader; });
    return instances;
}
