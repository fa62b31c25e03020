#pragma once

#include "core/StrictJson.h"
#include "roblox/web/RobloxJoinTarget.h"

/// The private-server link that a user was last seen joining through.
struct RobloxPrivateLink {
    qint64 placeId = 0;
    QString linkCode;
    QDateTime savedAt;

    RobloxJoinTarget target() const { return RobloxJoinTarget::privateServer(placeId, linkCode); }

    static RobloxPrivateLink fromJson(const StrictJson &json);
    QJsonObject toJson() const;

    bool operator==(const RobloxPrivateLink &) const = default;
};
