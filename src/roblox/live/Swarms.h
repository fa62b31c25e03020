#pragma once

#include "core/StrictJson.h"
#include "roblox/web/RobloxJoinTarget.h"

/// Where a swarm group goes.
struct SwarmDestination {
    enum class Kind {
        /// The server that the main account is in.
        MainServer,
        /// One public server of the main account's game.
        MainGamePublic,
        /// A different public server of the main account's game for each alt.
        SpreadMainGame,
        PrivateServer,
    };

    Kind kind = Kind::MainServer;
    /// The `SavedServer` of a private destination; otherwise null.
    QUuid serverId;

    static SwarmDestination privateServer(const QUuid &id) { return {Kind::PrivateServer, id}; }

    static SwarmDestination fromJson(const StrictJson &json);
    QJsonObject toJson() const;

    bool operator==(const SwarmDestination &) const = default;
};

/// Alts that are launched together.
struct SwarmGroup {
    QUuid id;
    QString name;
    /// May name accounts that have been removed since.
    QList<QUuid> accountIds;
    SwarmDestination destination;

    static SwarmGroup fromJson(const StrictJson &json);
    QJsonObject toJson() const;

    bool operator==(const SwarmGroup &) const = default;
};

/// A private server's link that was worth keeping.
struct SavedServer {
    QUuid id;
    QString name;
    /// As it was given.
    QString link;
    qint64 placeId = 0;
    QString linkCode;
    std::optional<QUrl> iconURL;
    QDateTime addedAt;

    RobloxJoinTarget target() const { return RobloxJoinTarget::privateServer(placeId, linkCode); }

    static SavedServer fromJson(const StrictJson &json);
    QJsonObject toJson() const;

    bool operator==(const SavedServer &) const = default;
};
