#pragma once

#include "platform/Ownership.h"

#include <QStringList>
#include <functional>
#include <optional>

/// A file or folder that Oryn reads or writes, and that a start as root checks first.
struct RootPlace {
    /// Absolute, as the environment names it; links on the way are followed here.
    QString path;
    /// Whether Oryn makes it itself in one step that fails where someone else made it first, so that it may be
    /// missing from a folder that everybody may write, as the runtime folder in the temporary folder.
    bool madeAlone = false;
};

/// Where a start as root may run: each place, and each folder above it up to the root folder, belongs to root, and no
/// one else may write it, so that nobody else can put a link, a file or a folder of theirs where root writes. A
/// folder that everybody may write, but where only the owner of a name may remove or rename it, counts only above a
/// name of root's. Returns why not, in words for the person who started Oryn, or nothing.
///
/// Links are followed, and where they lead is checked too. `entryAt` and `userName` are `platform`'s, or a test's.
std::optional<QString> whyNotRootsGround(const QList<RootPlace> &places,
                                         const std::function<std::optional<platform::Entry>(const QString &)> &entryAt,
                                         const std::function<QString(unsigned)> &userName);
