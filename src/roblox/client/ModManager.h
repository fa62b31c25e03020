#pragma once

#include "core/Task.h"
#include "roblox/client/ModOverlay.h"

class QThreadPool;

/// Lays the user's file mods over the Roblox app's resources, and takes them off again.
///
/// The work is done on `appChanges`, one change at a time. Cancelling ends only the wait.
class ModManager {
public:
    ModManager(const RobloxPaths &paths, QThreadPool &appChanges);

    /// Where the user puts mods, laid out like the app's Contents/Resources.
    QString folder() const { return m_overlay.modsFolder(); }
    void ensureFolder() const;

    /// Relative paths, sorted. Like `appliedCount`, it never fails.
    Task<QStringList> availableMods(CancelToken cancel) const;
    Task<qsizetype> appliedCount(CancelToken cancel) const;

    /// Undoes the last overlay, lays a new one and yields the number of its files.
    Task<qsizetype> apply(CancelToken cancel) const;
    Task<> restore(CancelToken cancel) const;

private:
    template <typename Operation>
    auto run(Operation operation, const CancelToken &cancel) const;

    ModOverlay m_overlay;
    QThreadPool &m_appChanges;
};
