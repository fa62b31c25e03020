#pragma once

#include "core/Endpoints.h"
#include "core/HTTP.h"

/// Which game a place belongs to and where a server stands. Anonymous and uncached; a failure leaves parts empty.
class RobloxAPI {
public:
    struct GameInfo {
        /// Without it the other parts are empty too.
        std::optional<qint64> universe;
        std::optional<QString> name;
        std::optional<QUrl> icon;
        std::optional<QUrl> thumb;

        bool operator==(const GameInfo &) const = default;
    };

    RobloxAPI(HTTP &http, const Endpoints &endpoints);

    Task<std::optional<qint64>> universe(qint64 placeId, CancelToken cancel);
    Task<GameInfo> game(qint64 placeId, CancelToken cancel);
    /// "City, Region, Country", or those of them that are known.
    Task<std::optional<QString>> region(QString ip, CancelToken cancel);

private:
    HTTP &m_http;
    const Endpoints &m_endpoints;
};
