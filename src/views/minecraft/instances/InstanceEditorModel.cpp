/*
 * Holds a draft of an instance and writes it to the store only in save. The constructor copies a
 * stored instance into the fields, or leaves them for followManifest to fill with the latest
 * release once the manifest is there. Each choice of a version goes through setVersionId to the
 * LoaderPicker, whose changes come back as `changed`, so that canSave is read again.
 */
#include "views/minecraft/instances/InstanceEditorModel.h"

#include "core/Text.h"

using namespace Qt::StringLiterals;

InstanceEditorModel::InstanceEditorModel(MinecraftInstanceStore &store, MinecraftLauncher &launcher,
                                         qint64 physicalMemory, const std::optional<MCInstance> &instance,
                                         QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_launcher(launcher)
    , m_physicalGiB(physicalMemory >> 30)
    , m_instance(instance)
    , m_memoryGB(m_physicalGiB >= 16 ? 4 : 2)
    , m_loaders(launcher.installer(), instance)
{
    if (instance) {
        m_name = instance->name;
        // Whole gigabytes, at least 1: 512 MB becomes 1, and 6144 MB becomes 6. The clamp works in
        // 64 bits, before the narrowing to int.
        m_memoryGB = int(std::clamp<qint64>(instance->memoryMB / 1024, 1, std::numeric_limits<int>::max()));
        m_jvmArgs = instance->jvmArgs;
        setVersionId(instance->versionId);
    }
    followManifest();
    connect(&launcher, &MinecraftLauncher::manifestChanged, this, &InstanceEditorModel::followManifest);
    connect(&m_loaders, &LoaderPicker::changed, this, &InstanceEditorModel::changed);
}

QString InstanceEditorModel::title() const
{
    return m_instance ? "Edit " + m_instance->name : u"New instance"_s;
}

int InstanceEditorModel::maxMemoryGB() const
{
    // Physical memory less 2 GiB, kept within 2 to 32: 16 gives 14, 3 gives 2 and 64 gives 32. The
    // default of 4 is used only from 16 up, so it always fits.
    return int(std::clamp<qint64>(m_physicalGiB - 2, 2, 32));
}

bool InstanceEditorModel::canSave() const
{
    return !Text::withoutBlanks(m_name).isEmpty() && !m_versionId.isEmpty() && m_loaders.isComplete();
}

void InstanceEditorModel::setVersionId(const QString &id)
{
    m_versionId = id;
    m_loaders.setGame(id);
    emit versionsChanged();
}

QVariantList InstanceEditorModel::versions() const
{
    QVariantList options;
    for (const auto &entry : m_launcher.manifest().value_or(MCVersionManifest()).versions) {
        const bool isRelease = entry.type == "release";
        if (isRelease || m_showSnapshots || entry.id == m_versionId) {
            options << QVariantMap{{"value", entry.id},
                                   {"label", isRelease ? entry.id : u"%1 (%2)"_s.arg(entry.id, entry.type)}};
        }
    }
    return options;
}

void InstanceEditorModel::save()
{
    if (!canSave())
        return;
    const QString name = Text::withoutBlanks(m_name);
    // A new instance is added first, to have an id; the edit below then writes the fields in the
    // same way for both cases.
    const QUuid id = m_instance ? m_instance->id : m_store.add(name, m_versionId).id;
    // A game that ended while the sheet was open has changed the play time, so only the form's fields are written.
    m_store.edit(id, [&](MCInstance &instance) {
        instance.name = name;
        instance.versionId = m_versionId;
        instance.loader = m_loaders.loader();
        instance.memoryMB = qint64(m_memoryGB) * 1024;
        instance.jvmArgs = Text::withoutBlanks(m_jvmArgs);
    });
}

void InstanceEditorModel::followManifest()
{
    // Only an empty version is filled, so neither a stored instance nor an earlier choice is
    // replaced when the manifest changes.
    if (const auto &manifest = m_launcher.manifest(); manifest && m_versionId.isEmpty()) {
        if (m_name.isEmpty())
            m_name = "Minecraft " + manifest->latest.release;
        setVersionId(manifest->latest.release);
        emit changed();
    }
    emit versionsChanged();
}
