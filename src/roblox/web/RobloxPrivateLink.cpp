#include "roblox/web/RobloxPrivateLink.h"

#include "core/Stored.h"

RobloxPrivateLink RobloxPrivateLink::fromJson(const StrictJson &json)
{
    return {.placeId = json["placeId"].integer(),
            .linkCode = json["linkCode"].text(),
            .savedAt = json["savedAt"].dateSince2001()};
}

QJsonObject RobloxPrivateLink::toJson() const
{
    return {{"placeId", placeId}, {"linkCode", linkCode}, {"savedAt", Stored::secondsSince2001(savedAt)}};
}
