#pragma once

#include <QStringList>

/// Listing and copying save files. A copy that fails throws `FileError`.
namespace NMSFiles {

/// The paths in `folder` whose names match the wildcard, in plain text order and without hidden ones.
/// None when the folder can't be read.
QStringList matching(const QString &folder, const QString &wildcard);

/// Copies the files into `folder`, over any of the same names: all of them, or on a failure none.
void copyTogether(const QStringList &files, const QString &folder);

} // namespace NMSFiles
