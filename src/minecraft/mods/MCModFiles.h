#pragma once

#include "minecraft/mods/MCInstalledMod.h"

#include <QHash>
#include <QMutex>

/// Lists mods folders. It remembers digests, so a rescan reads only the files that changed.
class MCModFiles {
public:
    /// In the order of the names on disk, without identities. What can't be read is left out.
    /// Blocks, so it belongs on a worker thread.
    QList<MCInstalledMod> scan(const QString &folder);

private:
    struct Stamp {
        qint64 size = 0;
        QDateTime modified;
        /// A copy that keeps the old modification time still moves this one.
        QDateTime changed;

        bool operator==(const Stamp &) const = default;
    };
    struct Digest {
        Stamp stamp;
        QString sha1;
    };

    QMutex m_mutex;
    /// By folder, then by name on disk.
    QHash<QString, QHash<QString, Digest>> m_known;
};
