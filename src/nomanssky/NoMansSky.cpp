/*
 * Hands the game's fixed description to the `Game` base class and adds no behaviour of its own.
 */
#include "nomanssky/NoMansSky.h"

#include "nomanssky/NMSPaths.h"

namespace {

// Set during static initialisation, so no other file's static initialiser may build a `NoMansSky`.
const QColor nmsAccent = QColor::fromRgbF(0.95F, 0.55F, 0.16F);

} // namespace

NoMansSky::NoMansSky(platform::Workspace &workspace)
    : Game({.id = "nomanssky",
            .name = "No Man's Sky",
            .tagline = "Steam launch, save slots and backups.",
            .developer = "Hello Games",
            .accent = nmsAccent,
            .bundleIdentifiers = {NMSPaths::bundleId},
            .downloadURL = NMSPaths::storeURL(),
            .launchURL = NMSPaths::launchURL()},
           workspace)
{
}
