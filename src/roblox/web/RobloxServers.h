#pragma once

#include "core/Endpoints.h"
#include "core/HTTP.h"

#include <QSet>

/// Picks public servers to launch into, from the first hundred that have room. Never fails.
class RobloxServers {
public:
    struct Server {
        /// The job id.
        QString id;
        qint64 free = 0;
    };

    RobloxServers(HTTP &http, const Endpoints &endpoints);

    /// Fewest players first.
    Task<QList<Server>> list(qint64 placeId, CancelToken cancel);
    /// The job id of the emptiest server with that many free places.
    Task<std::optional<QString>> findServer(qint64 placeId, qsizetype slotCount, CancelToken cancel);
    /// At most `count` different job ids in random order, each with two or more free places.
    Task<QStringList> distinctServers(qint64 placeId, qsizetype count, QSet<QString> avoid, CancelToken cancel);

private:
    HTTP &m_http;
    const Endpoints &m_endpoints;
};
