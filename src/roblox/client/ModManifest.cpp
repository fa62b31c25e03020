#include "roblox/client/ModManifest.h"

#include "core/Files.h"
#include "core/Stored.h"

#include <algorithm>

namespace {

/// A path that is no place below the app's resources, such as one that holds a NUL, leaves the whole record unreadable:
/// refused at each use, it would stop every change of the mods, while a record that is set aside lets the next change
/// take them off by their contents.
QString relativePath(const StrictJson &json)
{
    const QString path = json.text();
    if (!std::ranges::all_of(QStringView(path).split('/'), Files::isPlainName))
        json.fail("a relative path of plain names");
    return path;
}

} // namespace

ModManifest ModManifest::fromJson(const StrictJson &json)
{
    const auto entry = [](const StrictJson &file) {
        return Entry{.path = relativePath(file["path"]), .hadOriginal = file["hadOriginal"].flag()};
    };
    return {.robloxVersion = json["robloxVersion"].text(), .files = json["files"].list(entry)};
}

QJsonObject ModManifest::toJson() const
{
    const auto entry = [](const Entry &file) {
        return QJsonObject{{"path", file.path}, {"hadOriginal", file.hadOriginal}};
    };
    return {{"robloxVersion", robloxVersion}, {"files", Stored::array(files, entry)}};
}
