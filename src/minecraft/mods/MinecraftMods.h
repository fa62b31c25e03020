#pragma once

#include "minecraft/meta/MinecraftInstanceStore.h"
#include "minecraft/mods/MCModFiles.h"
#include "minecraft/mods/ModFetcher.h"

/// What the catalogue is asked for on an instance's behalf; nothing for an instance without a loader.
std::optional<ModTarget> modTarget(const MCInstance &instance);

/// The mod manager. It shows one instance at a time; an operation stays with the instance it started on, whatever is
/// selected when it ends. No operation throws: a failure becomes `errorMessage`.
class MinecraftMods : public QObject {
    Q_OBJECT

public:
    MinecraftMods(MinecraftInstanceStore &store, Modrinth &modrinth, platform::Desktop &desktop);

    const std::optional<QUuid> &instanceId() const { return m_instanceId; }
    /// Nothing once it has been deleted.
    std::optional<MCInstance> selected() const;
    const QList<MCInstalledMod> &mods() const { return m_mods; }
    /// By file name, the version that would replace the mod.
    const QMap<QString, ModrinthVersion> &updates() const { return m_updates; }
    QSet<QString> installedProjects() const;
    /// The ids of the projects being installed and the file names of the mods being updated.
    QSet<QString> busy() const { return marks(Work::Changing); }
    bool loading() const { return !marks(Work::Loading).isEmpty(); }
    bool checkingUpdates() const { return !marks(Work::Checking).isEmpty(); }

    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    void clearError();

    Task<> select(std::optional<QUuid> id);
    /// Scans the mods folder, then asks the catalogue about the files that have no identity yet.
    Task<> reload();
    /// Installs the project with what it requires, or nothing at all.
    Task<> install(ModrinthProject project);
    void setEnabled(const MCInstalledMod &mod, bool on);
    void remove(const MCInstalledMod &mod);
    Task<> checkUpdates();
    Task<> update(MCInstalledMod mod);
    Task<> updateAll();

signals:
    void changed();

private:
    struct Work {
        enum Kind { Loading, Checking, Changing };

        QUuid instanceId;
        Kind kind;
        QString mark;

        bool operator==(const Work &) const = default;
    };

    ModFolder folder(const QUuid &id) const;
    QSet<QString> marks(Work::Kind kind) const;
    /// Shows `work` as under way for as long as the result lives.
    [[nodiscard]] std::shared_ptr<void> begin(const Work &work);

    Task<> refresh(QUuid id);
    /// Reads the folder; false when the instance is no longer shown.
    Task<bool> rescan(QUuid id);
    Task<> identifyUnknown(QUuid id);
    Task<FetchedMod> stage(QUuid id, FetchedMod mod);
    void dropOutdatedUpdates();
    void fail(const QString &message);

    MinecraftInstanceStore &m_store;
    Modrinth &m_modrinth;
    platform::Desktop &m_desktop;
    ModFetcher m_fetcher;
    std::shared_ptr<MCModFiles> m_files = std::make_shared<MCModFiles>();

    std::optional<QUuid> m_instanceId;
    QList<MCInstalledMod> m_mods;
    QMap<QString, ModrinthVersion> m_updates;
    /// What `m_updates` were looked up for.
    std::optional<ModTarget> m_updatesTarget;
    QList<Work> m_work;
    /// Counts our changes to mods folders, so that a scan can tell when its list is out of date.
    int m_generation = 0;
    std::optional<QString> m_errorMessage;
    CancelSource m_lifetime;
};
