#include "minecraft/meta/MCManifests.h"

namespace {

bool isOn(const StrictJson &json)
{
    return json.optional(&StrictJson::flag).value_or(false);
}

MCVersionManifest::Entry versionFromJson(const StrictJson &json)
{
    return {
        .id = json["id"].text(),
        .type = json["type"].text(),
        .url = json["url"].url(),
        .sha1 = json["sha1"].optional(&StrictJson::text),
        .releaseTime = json["releaseTime"].text(),
    };
}

MCAssetIndex::Object objectFromJson(const StrictJson &json)
{
    return {.hash = json["hash"].text(), .size = json["size"].integer()};
}

MCJavaRuntimeEntry runtimeFromJson(const StrictJson &json)
{
    const StrictJson manifest = json["manifest"];
    return {
        .manifest = {.sha1 = manifest["sha1"].text(), .size = manifest["size"].integer(), .url = manifest["url"].url()},
        .versionName = json["version"]["name"].text(),
    };
}

MCJavaManifest::File fileFromJson(const StrictJson &json)
{
    return {
        .type = json["type"].text(),
        .executable = isOn(json["executable"]),
        .raw = json["downloads"].optional([](const StrictJson &forms) { return MCArtifact::fromJson(forms["raw"]); }),
        .target = json["target"].optional(&StrictJson::text),
    };
}

} // namespace

MCVersionManifest MCVersionManifest::fromJson(const StrictJson &json)
{
    return {
        .latest = {.release = json["latest"]["release"].text(), .snapshot = json["latest"]["snapshot"].text()},
        .versions = json["versions"].list(versionFromJson),
    };
}

MCAssetIndex MCAssetIndex::fromJson(const StrictJson &json)
{
    return {
        .objects = json["objects"].map(objectFromJson),
        .isVirtual = isOn(json["virtual"]),
        .mapToResources = isOn(json["map_to_resources"]),
    };
}

MCJavaRuntimeEntry::List MCJavaRuntimeEntry::listFromJson(const StrictJson &json)
{
    return json.map([](const StrictJson &platform) {
        return platform.map([](const StrictJson &component) { return component.list(runtimeFromJson); });
    });
}

MCJavaManifest MCJavaManifest::fromJson(const StrictJson &json)
{
    return {.files = json["files"].map(fileFromJson)};
}
