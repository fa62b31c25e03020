#pragma once

#include <QString>
#include <optional>

namespace platform {

/// What a start as root needs to know of a file, a folder or a link, looked at without following a link.
struct Entry {
    enum class Kind { Folder, Link, Other };

    Kind kind = Kind::Other;
    unsigned owner = 0;
    /// By its group or by everybody.
    bool othersMayWrite = false;
    /// Only the owner of a name in it may remove or rename that name.
    bool sticky = false;
    /// Where a link leads, as it is written.
    QString target;
};

/// Nothing when nothing is there. Throws `std::system_error` when what is there can't be looked at.
std::optional<Entry> entryAt(const QString &path);

/// Whether Oryn runs with root's rights, whoever started it.
bool runsAsRoot();

/// The account's name, or its number where it has none.
QString userName(unsigned user);

} // namespace platform
