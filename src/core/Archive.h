#pragma once

#include <QString>
#include <functional>

namespace Archive {

/// Whether to unpack the entry with this path, as the archive spells it.
using Filter = std::function<bool(const QString &entry)>;

/// Unpacks a zip archive into `folder`, which is created if need be, over any files of the same names. Symbolic links
/// and execute permissions are kept. Blocks, so it belongs on a worker thread.
///
/// Throws `Error` when the archive is damaged, or when an entry would land outside the folder or is a link
/// that leads outside it. What was unpacked until then stays.
void extract(const QString &archive, const QString &folder, const Filter &wanted = {});

} // namespace Archive
