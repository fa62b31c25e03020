#pragma once

#include "minecraft/meta/MinecraftPaths.h"

#include <QDateTime>
#include <QRegularExpression>

/// What a save that was cut off leaves behind: the temporary files of Oryn's own writers, and nothing else.
namespace Leftovers {

struct Place {
    QString folder;
    /// Whole file names.
    QRegularExpression names;
    /// Also in the folders below, which hold nothing but what Oryn put there.
    bool below = false;
};

/// Lists the instance folders, so it belongs on a worker thread.
QList<Place> places(const QString &dataFolder, const QString &robloxFolder, const MinecraftPaths &minecraft,
                    const QString &settingsFile);

/// Removes the files that the places name and that were last written before `before`, which keeps out whatever is
/// being written now. Answers the paths removed.
QStringList sweep(const QList<Place> &places, const QDateTime &before);

} // namespace Leftovers
