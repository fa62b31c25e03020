/*
 * Converts a mod's identity to and from JSON and derives the names that a mod file is shown and
 * stored under.
 */
#include "minecraft/mods/MCInstalledMod.h"

#include "core/Stored.h"

MCModMeta MCModMeta::fromJson(const StrictJson &json)
{
    return {.projectId = json["projectId"].text(),
            .versionId = json["versionId"].text(),
            .title = json["title"].text(),
            .versionNumber = json["versionNumber"].text(),
            .iconURL = json["iconURL"].optional(&StrictJson::url)};
}

QJsonObject MCModMeta::toJson() const
{
    QJsonObject json{
        {"projectId", projectId}, {"versionId", versionId}, {"title", title}, {"versionNumber", versionNumber}};
    Stored::put(json, "iconURL", iconURL, Stored::urlText);
    return json;
}

QString MCInstalledMod::title() const
{
    // An unidentified "example.jar" is shown as "example".
    return meta ? meta->title : QString(filename).remove(".jar");
}

QString MCInstalledMod::nameOnDisk(const QString &filename, bool enabled)
{
    // "a.jar" is stored as "a.jar.disabled" while disabled. MCModFiles::scan undoes this, so both
    // have to use the same suffix.
    return enabled ? filename : filename + disabledSuffix;
}
