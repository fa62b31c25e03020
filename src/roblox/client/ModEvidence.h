#pragma once

#include "roblox/client/ModManifest.h"

/// What the app, the mods folder and the backups show of the mods that lie over the app, whatever the record says.
struct ModEvidence {
    /// The items among the backups, by their relative paths; the folders that mods only went into are left out.
    QStringList backedUp;
    /// The mods whose copy lies in the app at their place, byte for byte, sorted.
    QStringList copiesInApp;
    /// The app is of the version that the record names.
    bool sameVersion = true;
};

/// Why the record can't be true of what the contents show, or nothing when it agrees with them. A record that
/// disagrees may have been written by hand, or be some other file, and undoing it as it stands would take the app's
/// own files for mods or leave mods on. Where the version differs because Roblox really was updated, the update took
/// every mod with it, so none of the recorded places holds its mod.
std::optional<QString> disagreementOf(const ModManifest &record, const ModEvidence &evidence);
