#include "roblox/web/RobloxServers.h"

#include "core/Async.h"
#include "roblox/web/RobloxWire.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using namespace RobloxWire;

namespace {

/// A server with one free place may well be full by the time the client gets there.
constexpr qint64 leastRoomToSpread = 2;

qint64 freePlaces(const LenientJson &server)
{
    const qint64 capacity = whole(server["maxPlayers"]).value_or(0);
    qint64 free = 0;
    return qSubOverflow(capacity, whole(server["playing"]).value_or(capacity), &free) ? 0 : free;
}

} // namespace

RobloxServers::RobloxServers(HTTP &http, const Endpoints &endpoints)
    : m_http(http)
    , m_endpoints(endpoints)
{
}

Task<QList<RobloxServers::Server>> RobloxServers::list(qint64 placeId, CancelToken cancel)
{
    const QString path = u"/v1/games/%1/servers/Public?limit=100&sortOrder=Asc&excludeFullGames=true"_s.arg(placeId);
    const auto response = co_await orNothing(m_http.data({.url = m_endpoints.url(Service::RobloxGames, path)}, cancel));
    QList<Server> servers;
    for (const LenientJson &entry : objects(response.value_or(HttpResponse()).json()["data"])) {
        if (const auto id = entry["id"].text())
            servers.append({.id = *id, .free = freePlaces(entry)});
    }
    co_return servers;
}

Task<std::optional<QString>> RobloxServers::findServer(qint64 placeId, qsizetype slotCount, CancelToken cancel)
{
    const QList<Server> servers = co_await list(placeId, cancel);
    const auto found = std::ranges::find_if(servers, [&](const Server &server) { return server.free >= slotCount; });
    co_return found == servers.end() ? std::nullopt : std::optional(found->id);
}

Task<QStringList> RobloxServers::distinctServers(qint64 placeId, qsizetype count, QSet<QString> avoid,
                                                 CancelToken cancel)
{
    const QList<Server> servers = co_await list(placeId, cancel);
    QStringList ids;
    for (const Server &server : servers) {
        if (server.free >= leastRoomToSpread && !avoid.contains(server.id))
            ids.append(server.id);
    }
    ids.removeDuplicates();
    std::ranges::shuffle(ids, *QRandomGenerator::system());
    co_return ids.first(std::clamp<qsizetype>(count, 0, ids.size()));
}
