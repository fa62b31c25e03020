#pragma once

#include "minecraft/meta/MCManifests.h"
#include "minecraft/meta/MCVersion.h"

/// Mojang's documents written back: the keys that the records keep, less the absent ones. A document that was
/// downloaded is stored as it came instead, so that it still matches its checksum.
namespace MCEncoding {

QJsonObject toJson(const MCVersion &version);
QJsonObject toJson(const MCVersionManifest &manifest);
QJsonObject toJson(const MCAssetIndex &index);
QJsonObject toJson(const MCJavaRuntimeEntry::List &runtimes);
QJsonObject toJson(const MCJavaManifest &manifest);

} // namespace MCEncoding
