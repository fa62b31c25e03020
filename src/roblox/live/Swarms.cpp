#include "roblox/live/Swarms.h"

#include "core/Stored.h"

namespace {

const QStringList destinationKeys{"mainServer", "mainGamePublic", "spreadMainGame", "privateServer"};

} // namespace

SwarmDestination SwarmDestination::fromJson(const StrictJson &json)
{
    QStringList present = destinationKeys;
    present.removeIf([&](const QString &key) { return json[key].value().isUndefined(); });
    if (present.size() != 1)
        throw DecodeError("Invalid number of keys found, expected one.");

    const auto kind = Kind(destinationKeys.indexOf(present.first()));
    const StrictJson payload = json[present.first()];
    if (!payload.value().isObject())
        payload.fail("an object");
    return kind == Kind::PrivateServer ? privateServer(payload["_0"].uuid()) : SwarmDestination{kind};
}

QJsonObject SwarmDestination::toJson() const
{
    QJsonObject payload;
    if (kind == Kind::PrivateServer)
        payload["_0"] = Stored::uuidText(serverId);
    return {{destinationKeys[int(kind)], payload}};
}

SwarmGroup SwarmGroup::fromJson(const StrictJson &json)
{
    return {
        .id = json["id"].uuid(),
        .name = json["name"].text(),
        .accountIds = json["accountIds"].list(&StrictJson::uuid),
        .destination = SwarmDestination::fromJson(json["destination"]),
    };
}

QJsonObject SwarmGroup::toJson() const
{
    return {
        {"id", Stored::uuidText(id)},
        {"name", name},
        {"accountIds", Stored::array(accountIds, Stored::uuidText)},
        {"destination", destination.toJson()},
    };
}

SavedServer SavedServer::fromJson(const StrictJson &json)
{
    return {
        .id = json["id"].uuid(),
        .name = json["name"].text(),
        .link = json["link"].text(),
        .placeId = json["placeId"].integer(),
        .linkCode = json["linkCode"].text(),
        .iconURL = json["iconURL"].optional(&StrictJson::url),
        .addedAt = json["addedAt"].isoDate(),
    };
}

QJsonObject SavedServer::toJson() const
{
    QJsonObject json{
        {"id", Stored::uuidText(id)}, {"name", name},         {"link", link},
        {"placeId", placeId},         {"linkCode", linkCode}, {"addedAt", Stored::isoText(addedAt)},
    };
    Stored::put(json, "iconURL", iconURL, Stored::urlText);
    return json;
}
