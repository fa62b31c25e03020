/*
 * Checks a record against the contents in both directions: first the entries against the backups
 * and the app, then the backups and copies against the entries. The first contradiction ends the
 * check and comes back as a clause that `ModOverlay` sets into its own sentences.
 */
#include "roblox/client/ModEvidence.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// Whether the item at `path` lies at `place` or inside it, as the backup of a whole folder does.
bool isAtOrIn(const QString &path, const QString &place)
{
    // Without the slash, "a/bc" would count as inside "a/b". The paths differ here, so one that
    // starts with `place` is longer and `at` stays in range.
    return path == place || (path.startsWith(place) && path.at(place.size()) == '/');
}

} // namespace

std::optional<QString> disagreementOf(const ModManifest &record, const ModEvidence &evidence)
{
    const auto backupIn = [&](const QString &place) {
        const auto found =
            std::ranges::find_if(evidence.backedUp, [&](const QString &path) { return isAtOrIn(path, place); });
        return found == evidence.backedUp.end() ? std::nullopt : std::optional(*found);
    };
    for (const ModManifest::Entry &entry : record.files) {
        // The opposite case, an entry with an original but no backup, passes here; `undo` throws
        // on it.
        if (const auto backup = backupIn(entry.path); backup && !entry.hadOriginal)
            return u"it says that Roblox had nothing of its own at %1, which has a backup"_s.arg(entry.path);
        if (!evidence.sameVersion && evidence.copiesInApp.contains(entry.path))
            return u"it is for another version of Roblox, but the mod still lies in the app at %1"_s.arg(entry.path);
    }
    const auto named = [&](const QString &path, bool backedUp) {
        return std::ranges::any_of(record.files, [&](const ModManifest::Entry &entry) {
            return (!backedUp || entry.hadOriginal) && isAtOrIn(path, entry.path);
        });
    };
    for (const QString &path : evidence.backedUp) {
        if (!named(path, true))
            return u"it doesn't name %1, which has a backup"_s.arg(path);
    }
    for (const QString &path : evidence.copiesInApp) {
        if (!named(path, false))
            return u"it doesn't name %1, where the mod lies in the app"_s.arg(path);
    }
    return std::nullopt;
}
