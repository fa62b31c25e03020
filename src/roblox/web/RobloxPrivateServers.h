#pragma once

#include "roblox/web/PrivateServerPlaces.h"
#include "roblox/web/RobloxGameRecords.h"

/// The private servers that an account can join.
class RobloxPrivateServers {
public:
    RobloxPrivateServers(HTTP &http, const Endpoints &endpoints, Clock &clock);

    /// One entry of a list of private servers, with `placeId` 0; nothing without an id or an access code.
    static std::optional<RobloxPrivateServer> privateServer(const LenientJson &json);

    /// Those of one place.
    Task<QList<RobloxPrivateServer>> privateServers(qint64 placeId, QString cookie, CancelToken cancel);
    /// Those of every place of the universe, `placeId` first. A place that fails is left out, unless the session has
    /// expired or no place has any.
    Task<QList<RobloxPrivateServer>> privateServers(qint64 placeId, qint64 universeId, QString cookie,
                                                    CancelToken cancel);

private:
    const Endpoints &m_endpoints;
    RobloxAuth m_auth;
    PrivateServerPlaces m_places;
};
