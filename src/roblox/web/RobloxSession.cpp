#include "roblox/web/RobloxSession.h"

#include "core/Stored.h"

QString RobloxSession::joinURL(const Endpoints &endpoints) const
{
    const auto target = linkCode && linkPlaceId ? RobloxJoinTarget::privateServer(*linkPlaceId, *linkCode)
                                                : RobloxJoinTarget::server(placeId, jobId);
    return target.inviteLink(endpoints);
}

RobloxSession RobloxSession::fromJson(const StrictJson &json)
{
    return {.id = json["id"].uuid(),
            .placeId = json["placeId"].integer(),
            .universeId = json["universeId"].optional(&StrictJson::integer),
            .jobId = json["jobId"].text(),
            .joinedAt = json["joinedAt"].dateSince2001(),
            .leftAt = json["leftAt"].optional(&StrictJson::dateSince2001),
            .serverIP = json["serverIP"].optional(&StrictJson::text),
            .name = json["name"].optional(&StrictJson::text),
            .iconURL = json["iconURL"].optional(&StrictJson::url),
            .thumbURL = json["thumbURL"].optional(&StrictJson::url),
            .region = json["region"].optional(&StrictJson::text),
            .userId = json["userId"].optional(&StrictJson::text),
            .linkPlaceId = json["linkPlaceId"].optional(&StrictJson::integer),
            .linkCode = json["linkCode"].optional(&StrictJson::text),
            .accessPlaceId = json["accessPlaceId"].optional(&StrictJson::integer),
            .accessCode = json["accessCode"].optional(&StrictJson::text)};
}

QJsonObject RobloxSession::toJson() const
{
    QJsonObject json{{"id", Stored::uuidText(id)},
                     {"placeId", placeId},
                     {"jobId", jobId},
                     {"joinedAt", Stored::secondsSince2001(joinedAt)}};
    Stored::put(json, "universeId", universeId);
    Stored::put(json, "leftAt", leftAt, Stored::secondsSince2001);
    Stored::put(json, "serverIP", serverIP);
    Stored::put(json, "name", name);
    Stored::put(json, "iconURL", iconURL, Stored::urlText);
    Stored::put(json, "thumbURL", thumbURL, Stored::urlText);
    Stored::put(json, "region", region);
    Stored::put(json, "userId", userId);
    Stored::put(json, "linkPlaceId", linkPlaceId);
    Stored::put(json, "linkCode", linkCode);
    Stored::put(json, "accessPlaceId", accessPlaceId);
    Stored::put(json, "accessCode", accessCode);
    return json;
}
