#pragma once

#include <QString>
#include <optional>

/// Application bundles: folders with a Contents/Info.plist.
namespace platform::Bundle {

/// The text values of an Info.plist; a value that is missing or isn't text is absent.
struct Info {
    std::optional<QString> identifier;
    /// CFBundleShortVersionString.
    std::optional<QString> version;
    /// The full path of CFBundleExecutable.
    std::optional<QString> executable;
    /// The full path of CFBundleIconFile.
    std::optional<QString> icon;
};

/// Reads XML and binary lists alike. An unreadable one gives no values.
Info info(const QString &bundle);

/// Puts `replacement` in the place of `installed` in one atomic step and deletes the old bundle. A replacement on
/// another volume is first copied to `staged`, a name in the folder that holds `installed` once links are followed.
/// Throws `std::system_error`, and `installed` is then untouched.
void replace(const QString &installed, const QString &replacement, const QString &staged);

} // namespace platform::Bundle
