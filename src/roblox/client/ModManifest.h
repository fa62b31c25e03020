#pragma once

#include "core/StrictJson.h"

/// The record of the mods that lie over the Roblox app.
struct ModManifest {
    struct Entry {
        /// Relative to the app's resources, and to the folders of mods and of backups.
        QString path;
        /// The app had an item of its own there, which is now among the backups.
        bool hadOriginal = false;
    };

    /// The version of the app that the mods were laid over.
    QString robloxVersion;
    /// In the order in which they were applied.
    QList<Entry> files;

    static ModManifest fromJson(const StrictJson &json);
    QJsonObject toJson() const;
};
