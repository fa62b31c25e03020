#pragma once

#include "standins/mojang/FileHost.h"

/// Documents shaped like Mojang's. Each function also publishes the files that its document names.
namespace MojangDocuments {

QJsonObject newerVersion(FileHost &files);
QJsonObject olderVersion(FileHost &files);
QJsonObject runtimeManifest(FileHost &files, const QString &platform);

} // namespace MojangDocuments
