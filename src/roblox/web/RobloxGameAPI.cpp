#include "roblox/web/RobloxGameAPI.h"

#include "roblox/web/RobloxWire.h"

using namespace Qt::StringLiterals;
using namespace RobloxWire;

namespace {

RobloxGameDetails detailsIn(const LenientJson &record, qint64 placeId, qint64 universeId)
{
    const auto genre = record["genre"].text();
    return {.placeId = placeId,
            .universeId = universeId,
            .name = record["name"].text().value_or("Place " + QString::number(placeId)),
            .description = textOrEmpty(record["description"]),
            .creator = textOrEmpty(record["creator"]["name"]),
            .creatorVerified = record["creator"]["hasVerifiedBadge"].flag().value_or(false),
            .playing = whole(record["playing"]).value_or(0),
            .visits = whole(record["visits"]).value_or(0),
            .favorites = whole(record["favoritedCount"]).value_or(0),
            .maxPlayers = whole(record["maxPlayers"]).value_or(0),
            .genre = genre == "All" ? std::nullopt : genre,
            .created = date(record["created"]),
            .updated = date(record["updated"])};
}

} // namespace

RobloxGameAPI::RobloxGameAPI(HTTP &http, const Endpoints &endpoints)
    : m_http(http)
    , m_endpoints(endpoints)
    , m_api(http, endpoints)
    , m_lookups(http, endpoints)
{
}

QString RobloxGameAPI::label(ServerSort sort)
{
    return sort == ServerSort::Full ? "Most players" : "Fewest players";
}

Task<std::optional<RobloxGameDetails>> RobloxGameAPI::details(qint64 placeId, CancelToken cancel)
{
    const auto universeId = co_await m_api.universe(placeId, cancel);
    if (!universeId)
        co_return std::nullopt;

    // Ends the lookups that are still running when there turns out to be no record.
    const CancelSource thisCall;
    const CancelToken wanted = cancel | thisCall.token();
    const auto ask = [&](Service service, const QString &path) {
        return m_http.json(m_endpoints.url(service, path.arg(*universeId)), wanted);
    };
    auto recordLookup = ask(Service::RobloxGames, "/v1/games?universeIds=%1");
    auto votesLookup = ask(Service::RobloxGames, "/v1/games/votes?universeIds=%1");
    auto shotsLookup = ask(Service::RobloxThumbnails,
                           "/v1/games/multiget/thumbnails?universeIds=%1&size=768x432&format=Png&countPerUniverse=10");
    auto iconLookup = m_lookups.icons({*universeId}, wanted);

    const LenientJson record = firstEntry(co_await recordLookup);
    if (!record.isObject())
        co_return std::nullopt;
    RobloxGameDetails details = detailsIn(record, placeId, *universeId);

    const LenientJson votes = firstEntry(co_await votesLookup);
    details.upVotes = whole(votes["upVotes"]);
    details.downVotes = whole(votes["downVotes"]);
    const LenientJson shots = firstEntry(co_await shotsLookup);
    for (const LenientJson &shot : objects(shots["thumbnails"])) {
        if (const auto url = shot["imageUrl"].url())
            details.thumbnails.append(*url);
    }
    details.iconURL = RobloxLookups::picture(co_await iconLookup, *universeId);
    co_return details;
}

Task<RobloxGameAPI::ServerPage> RobloxGameAPI::servers(qint64 placeId, ServerSort sort, std::optional<QString> cursor,
                                                       CancelToken cancel)
{
    const QString path = u"/v1/games/%1/servers/Public?limit=25&sortOrder="_s.arg(placeId)
                       + (sort == ServerSort::Full ? "Desc&excludeFullGames=false" : "Asc&excludeFullGames=true")
                       + cursorQuery(cursor);
    const LenientJson answer =
        document(co_await m_http.data({.url = m_endpoints.url(Service::RobloxGames, path)}, cancel));
    const auto listed = objectList(answer["data"]);
    if (!listed)
        co_return ServerPage();

    ServerPage page{.next = answer["nextPageCursor"].text()};
    for (const LenientJson &entry : *listed) {
        if (const auto id = entry["id"].text())
            page.servers.append({.id = *id,
                                 .playing = whole(entry["playing"]).value_or(0),
                                 .maxPlayers = whole(entry["maxPlayers"]).value_or(0),
                                 .ping = whole(entry["ping"]),
                                 .fps = entry["fps"].number()});
    }
    co_return page;
}
