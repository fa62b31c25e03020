#pragma once

#include "minecraft/install/GameFile.h"
#include "minecraft/meta/MCManifests.h"
#include "minecraft/meta/MinecraftPaths.h"

/// The shared store of assets. Both functions throw for a hash or a name that would lead out of its folder.
namespace Assets {

/// One file for each distinct object. `service` is the base address that serves them.
QList<GameFile> files(const MCAssetIndex &index, const QString &service, const MinecraftPaths &paths);

/// Copies the objects to where an old version looks for them by name, and returns the folder that the game reads its
/// assets from. A file that is already there is the user's to keep. Blocks.
QString placeLegacyAssets(const MCAssetIndex &index, const QString &name, const QString &gameDir,
                          const MinecraftPaths &paths);

} // namespace Assets
