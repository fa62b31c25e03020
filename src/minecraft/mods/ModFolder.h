#pragma once

#include "core/DataFile.h"
#include "minecraft/mods/MCInstalledMod.h"
#include "platform/Desktop.h"

#include <QSet>

/// A checked download on its way into a mods folder.
struct FetchedMod {
    QString filename;
    MCModMeta meta;
    QByteArray bytes;
    /// The bytes in the mods folder under a name that no loader reads. Deleted unless it is put in place.
    std::shared_ptr<const QString> staged;
};

/// One instance's mod files and its index of their identities, as they are on disk now. The folder is the truth about
/// which mods exist; the index only adds identity. Make one for each change and keep none across a wait.
///
/// A change that fails throws `Error`. Files are moved before the index is written, so an add takes its files back,
/// but a file in the Trash stays there.
class ModFolder {
public:
    ModFolder(QString modsDir, const QString &instanceFolder, platform::Desktop &desktop);

    /// Writes the download into `modsDir`. Blocks, so it belongs on a worker thread.
    static FetchedMod stage(const QString &modsDir, FetchedMod mod);

    QList<MCInstalledMod> paired(QList<MCInstalledMod> mods) const;
    /// The projects that have a file here, enabled or not.
    QSet<QString> projects() const;

    /// Records identities for files that are still here and still have none.
    void identify(const QMap<QString, MCModMeta> &found);
    /// Puts all the mods in, or none: a mod without what it requires may keep the game from starting.
    void add(const QList<FetchedMod> &mods);
    /// Swaps `old` for its new version, which is enabled only if `old` is by now. Does nothing when `old` is gone.
    void replace(const MCInstalledMod &old, const FetchedMod &mod);
    void setEnabled(const MCInstalledMod &mod, bool on);
    void trash(const MCInstalledMod &mod);

private:
    QString path(const QString &filename, bool enabled) const;
    bool holds(const QString &filename) const;
    void moveToTrash(const QString &path);
    void put(const FetchedMod &mod, bool enabled);
    void forgetIfGone(const QString &filename);
    void saveIndex();

    QString m_modsDir;
    platform::Desktop &m_desktop;
    DataFile m_indexFile;
    QMap<QString, MCModMeta> m_index;
};
