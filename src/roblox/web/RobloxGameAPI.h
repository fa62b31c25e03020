#pragma once

#include "roblox/web/RobloxAPI.h"
#include "roblox/web/RobloxGameRecords.h"
#include "roblox/web/RobloxLookups.h"

#include <array>

/// What anyone can see of an experience: its details and its public servers.
class RobloxGameAPI {
public:
    enum class ServerSort { Full, Empty };
    static constexpr std::array allServerSorts{ServerSort::Full, ServerSort::Empty};

    struct ServerPage {
        QList<RobloxServer> servers;
        /// The cursor of the following page, if there is one.
        std::optional<QString> next;
    };

    RobloxGameAPI(HTTP &http, const Endpoints &endpoints);

    static QString label(ServerSort sort);

    /// Never fails: there are no details, or fewer of them.
    Task<std::optional<RobloxGameDetails>> details(qint64 placeId, CancelToken cancel);
    Task<ServerPage> servers(qint64 placeId, ServerSort sort, std::optional<QString> cursor, CancelToken cancel);

private:
    HTTP &m_http;
    const Endpoints &m_endpoints;
    RobloxAPI m_api;
    RobloxLookups m_lookups;
};
