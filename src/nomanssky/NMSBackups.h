#pragma once

#include "core/Clock.h"
#include "nomanssky/NMSPaths.h"
#include "nomanssky/NMSSlot.h"
#include "platform/Desktop.h"

#include <QThreadPool>

class NMSGameRunning : public Error {
public:
    NMSGameRunning();
};

/// Copies of single saves, each in a folder of its own with a note of where it came from.
///
/// Backups and restores run on one worker thread in the order they were asked for. Once asked for they happen, also
/// when the caller stops waiting or the program quits.
class NMSBackups {
public:
    struct Entry {
        /// Begins with the time of the backup.
        QString name() const;
        std::optional<QString> saveName() const;

        bool operator==(const Entry &) const = default;

        QString dir;
    };

    NMSBackups(const NMSPaths &paths, platform::Desktop &desktop, Clock &clock);

    const QString &root() const { return m_root; }
    /// Newest first.
    QList<Entry> list() const;

    /// Yields the new backup, and moves those beyond the newest 40 to the Trash. A failure leaves no trace. A save that
    /// its newest backup holds as it is now yields that backup, and nothing is written.
    Task<Entry> backup(NMSSlot slot, QString reason, CancelToken cancel);
    /// Puts the backup where it came from, after backing up the save that is there now. A failure leaves that save and
    /// every backup as they were. Over a save that holds what the backup holds, nothing is done.
    Task<> restore(Entry entry, CancelToken cancel);

private:
    /// The newest backup of the save, from its own folder.
    std::optional<Entry> newestOf(const NMSSlot &slot) const;
    QString freeStamp(const QDateTime &time) const;
    Entry write(const NMSSlot &slot, const QString &reason, const QDateTime &time) const;
    void putBack(const Entry &entry, const QDateTime &time) const;
    void prune(qsizetype keep, const QList<Entry> &spared) const;

    const NMSPaths &m_paths;
    platform::Desktop &m_desktop;
    Clock &m_clock;
    QString m_root;
    /// Its destruction waits for the work, which may therefore use the members above.
    QThreadPool m_worker;
    CancelSource m_lifetime;
};
