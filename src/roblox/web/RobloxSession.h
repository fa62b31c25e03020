#pragma once

#include "core/StrictJson.h"
#include "roblox/web/RobloxJoinTarget.h"

/// One visit of the main account to one game server.
struct RobloxSession {
    QUuid id = QUuid::createUuid();
    qint64 placeId = 0;
    std::optional<qint64> universeId;
    QString jobId;
    QDateTime joinedAt;
    std::optional<QDateTime> leftAt;
    std::optional<QString> serverIP;
    std::optional<QString> name;
    std::optional<QUrl> iconURL;
    std::optional<QUrl> thumbURL;
    std::optional<QString> region;
    /// The signed-in user. An empty text marks an owner who was looked for and not found.
    std::optional<QString> userId;
    /// The private-server link that the visit came through.
    std::optional<qint64> linkPlaceId;
    std::optional<QString> linkCode;
    /// The private-server access code that the visit came through.
    std::optional<qint64> accessPlaceId;
    std::optional<QString> accessCode;

    /// The link by which others can join the same server. It never carries an access code.
    QString joinURL(const Endpoints &endpoints) const;

    static RobloxSession fromJson(const StrictJson &json);
    QJsonObject toJson() const;

    bool operator==(const RobloxSession &) const = default;
};
