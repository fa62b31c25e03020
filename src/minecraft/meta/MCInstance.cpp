#include "minecraft/meta/MCInstance.h"

#include "core/Stored.h"

namespace {

MCLoader loaderFromJson(const StrictJson &json)
{
    const auto kind = std::ranges::find(MCLoader::allKinds, json["kind"].text(), &MCLoader::key);
    if (kind == MCLoader::allKinds.end())
        json["kind"].fail("a mod loader");
    return {.kind = *kind, .version = json["version"].text()};
}

QJsonObject loaderToJson(const MCLoader &loader)
{
    return {{"kind", MCLoader::key(loader.kind)}, {"version", loader.version}};
}

} // namespace

QString MCLoader::key(Kind kind)
{
    return kind == Kind::Fabric ? "fabric" : "forge";
}

QString MCLoader::label(Kind kind)
{
    return kind == Kind::Fabric ? "Fabric" : "Forge";
}

QString MCInstance::loaderName() const
{
    return loader ? MCLoader::label(loader->kind) + ' ' + loader->version : "Vanilla";
}

MCInstance MCInstance::fromJson(const StrictJson &json)
{
    return {
        .id = json["id"].uuid(),
        .name = json["name"].text(),
        .versionId = json["versionId"].text(),
        .loader = json["loader"].optional(loaderFromJson),
        .memoryMB = json["memoryMB"].integer(),
        .jvmArgs = json["jvmArgs"].text(),
        .createdAt = json["createdAt"].isoDate(),
        .lastPlayedAt = json["lastPlayedAt"].optional(&StrictJson::isoDate),
        .playSeconds = json["playSeconds"].number(),
    };
}

QJsonObject MCInstance::toJson() const
{
    QJsonObject json{
        {"id", Stored::uuidText(id)}, {"name", name},       {"versionId", versionId},
        {"memoryMB", memoryMB},       {"jvmArgs", jvmArgs}, {"createdAt", Stored::isoText(createdAt)},
        {"playSeconds", playSeconds},
    };
    Stored::put(json, "loader", loader, loaderToJson);
    Stored::put(json, "lastPlayedAt", lastPlayedAt, Stored::isoText);
    return json;
}
