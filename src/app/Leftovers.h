#pragma once

#include "minecraft/meta/MinecraftPaths.h"
#include "roblox/web/RobloxPaths.h"

#include <QDateTime>

/// What a write that was cut off leaves behind: the temporaries of Oryn's own writers, which `Files::temporaryFor`
/// names as nobody else would, and nothing else. A name that Qt picks can't be told from one that the user gave a copy,
/// so those stay.
namespace Leftovers {

struct Place {
    QString folder;
    /// Also in the folders below.
    bool below = false;
};

/// Lists the instance folders and looks for the Roblox app, so it belongs on a worker thread.
QList<Place> places(const QString &dataFolder, const RobloxPaths &roblox, const MinecraftPaths &minecraft);

/// Removes the temporaries in the places that were last written before `before`, which keeps out whatever is being
/// written now. A folder is a copy that was on its way in, and goes whole. Links are never followed: a link of that
/// name is a copy of a link, and goes as a link, and a place that is a link is passed over. Answers the paths removed.
QStringList sweep(const QList<Place> &places, const QDateTime &before);

} // namespace Leftovers
