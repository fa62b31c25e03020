#pragma once

#include "core/DataFile.h"
#include "roblox/client/ModEvidence.h"
#include "roblox/web/RobloxPaths.h"

/// The blocking file work behind `ModManager`.
///
/// Whichever step fails, `restore` can still bring back the app as it was: an item is backed up, then recorded, and
/// only then replaced, and the backups go only after all of them are back in the app. Each copy, into the app or into
/// the backups, is made beside its place and renamed into it, so that even a killed process leaves no item half
/// written. The record is followed only where the app's files, the mods and the backups agree with it; otherwise it is
/// set aside, and the contents alone tell what to take off.
class ModOverlay {
public:
    explicit ModOverlay(RobloxPaths paths);

    QString modsFolder() const { return m_paths.support() + "/Modifications"; }
    QStringList availableMods() const;
    qsizetype appliedCount() const;

    qsizetype apply() const;
    void restore() const;

private:
    QString backups() const { return m_paths.support() + "/Backups"; }
    DataFile record() const;

    ModEvidence evidenceFor(const ModManifest &manifest, const QString &version, const QString &resources) const;
    /// Yields the entries that were left out, because their path leads out of the app.
    QStringList undo(const ModManifest &manifest, const QString &resources) const;
    void noteOwnFolders(const QStringList &mods, const QString &resources) const;
    void removeAddedFolders(const QString &mod, const QString &resources) const;
    void takeOffUnrecorded(const QString &resources) const;
    QStringList backedUpBesides(const QStringList &mods) const;
    /// The name under which the backups are now kept, if there were any.
    std::optional<QString> setBackupsAside() const;

    RobloxPaths m_paths;
};
