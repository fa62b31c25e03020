#include "roblox/web/RobloxPrivateServers.h"

#include "roblox/web/PrivateServerPages.h"
#include "roblox/web/RobloxWire.h"

using namespace Qt::StringLiterals;
using namespace RobloxWire;

RobloxPrivateServers::RobloxPrivateServers(HTTP &http, const Endpoints &endpoints, Clock &clock)
    : m_endpoints(endpoints)
    , m_auth(http, endpoints)
    , m_places(http, endpoints, clock)
{
}

std::optional<RobloxPrivateServer> RobloxPrivateServers::privateServer(const LenientJson &json)
{
    const auto id = whole(json["vipServerId"]);
    const QString accessCode = textOrEmpty(json["accessCode"]);
    if (!id || accessCode.isEmpty())
        return std::nullopt;
    return RobloxPrivateServer{.id = *id,
                               .name = textOrEmpty(json["name"]),
                               .ownerName = textOrEmpty(json["owner"]["name"]),
                               .ownerDisplayName = textOrEmpty(json["owner"]["displayName"]),
                               .playing = whole(json["playing"]).value_or(json["players"].list().size()),
                               .maxPlayers = whole(json["maxPlayers"]).value_or(0),
                               .accessCode = accessCode};
}

Task<QList<RobloxPrivateServer>> RobloxPrivateServers::privateServers(qint64 placeId, QString cookie,
                                                                      CancelToken cancel)
{
    QList<RobloxPrivateServer> servers;
    const auto take = [&](const LenientJson &entry) {
        if (auto server = privateServer(entry)) {
            server->placeId = placeId;
            servers.append(*server);
        }
    };
    const QString path = u"/v1/games/%1/private-servers?limit=100"_s.arg(placeId);
    co_await readPrivateServerPages(m_auth, m_endpoints.base(Service::RobloxGames) + path, cookie, take, cancel);
    co_return servers;
}

Task<QList<RobloxPrivateServer>> RobloxPrivateServers::privateServers(qint64 placeId, qint64 universeId, QString cookie,
                                                                      CancelToken cancel)
{
    std::set<qint64> others = co_await m_places.places(universeId, cookie, cancel);
    others.erase(placeId);
    QList<qint64> places(others.begin(), others.end());
    places.prepend(placeId);

    QList<RobloxPrivateServer> merged;
    std::exception_ptr firstFailure;
    for (const qint64 place : places) {
        try {
            const QList<RobloxPrivateServer> servers = co_await privateServers(place, cookie, cancel);
            for (const RobloxPrivateServer &server : servers) {
                if (std::ranges::count(merged, server.id, &RobloxPrivateServer::id) == 0)
                    merged.append(server);
            }
        } catch (const std::exception &error) {
            if (RobloxAuth::isExpired(error))
                throw;
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (merged.isEmpty() && firstFailure)
        std::rethrow_exception(firstFailure);
    co_return merged;
}
