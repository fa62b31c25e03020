#include "roblox/client/ModManifest.h"

#include "core/Stored.h"

ModManifest ModManifest::fromJson(const StrictJson &json)
{
    const auto entry = [](const StrictJson &file) {
        return Entry{.path = file["path"].text(), .hadOriginal = file["hadOriginal"].flag()};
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
