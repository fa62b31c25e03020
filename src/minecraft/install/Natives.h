#pragma once

#include "minecraft/install/Downloader.h"

/// The native libraries that older versions need unpacked.
namespace Natives {

struct Jar {
    QString path;
    /// Entries that stay packed: a name, in which "*" and "?" are wildcards, or a folder with a "/" at its end.
    QStringList exclude;
};

/// Leaves `folder` holding just what the jars do, a later jar's files over an earlier one's.
Task<> extract(QList<Jar> jars, QString folder, InstallProgress progress, CancelToken cancel);

} // namespace Natives
