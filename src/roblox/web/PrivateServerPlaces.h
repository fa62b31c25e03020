#pragma once

#include "roblox/web/RobloxAuth.h"

#include <set>

/// Knows on which places an account has private servers. One account's scan is remembered for five minutes.
class PrivateServerPlaces {
public:
    PrivateServerPlaces(HTTP &http, const Endpoints &endpoints, Clock &clock);

    /// Never fails: what could be read is the answer.
    Task<std::set<qint64>> places(qint64 universeId, QString cookie, CancelToken cancel);

private:
    struct Scan {
        QByteArray cookieHash;
        Instant at;
        QHash<qint64, std::set<qint64>> map;
    };

    const Endpoints &m_endpoints;
    Clock &m_clock;
    RobloxAuth m_auth;
    std::optional<Scan> m_cache;
};
