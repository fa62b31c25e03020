/*
 * Answers questions about games, their votes and their servers from the stored state, and changes
 * nothing in it. Details and votes are asked for by universe id, servers by place id. The lists of
 * private servers depend on who asks, so they are registered through routeSignedIn, while the
 * other routes go straight onto the games server. Server lists are filtered first and then cut by
 * page().
 */
#include "standins/roblox/RobloxRoutes.h"

using namespace RobloxRoutes;
using Game = RobloxState::Game;
using User = RobloxState::User;

namespace {

QJsonObject recordOf(const Game &game)
{
    return {{"id", game.universeId},
            {"rootPlaceId", game.placeId},
            {"name", game.name},
            {"description", game.description},
            {"creator", QJsonObject{{"name", game.creator}, {"hasVerifiedBadge", game.creatorVerified}}},
            {"playing", game.playing},
            {"visits", game.visits},
            {"favoritedCount", game.favorites},
            {"maxPlayers", game.maxPlayers},
            {"genre", game.genre},
            {"created", game.created.toString(Qt::ISODateWithMs)},
            {"updated", game.updated.toString(Qt::ISODate)}};
}

QJsonObject votesOf(const Game &game)
{
    return {{"id", game.universeId}, {"upVotes", game.upVotes}, {"downVotes", game.downVotes}};
}

// Shared by the details and the votes, which differ only in the function bound as `describe`.
// Entries follow the order of the ids in the query, and a universe without a root place is skipped
// instead of failing the whole request.
Reply describeUniverses(const RobloxState &roblox, QJsonObject (*describe)(const Game &), const ServedRequest &request)
{
    QJsonArray entries;
    for (const qint64 id : idsIn(request.query("universeIds"))) {
        if (const Game *game = roblox.rootPlace(id))
            entries.append(describe(*game));
    }
    return data(entries);
}

Reply publicServers(const RobloxState &roblox, const ServedRequest &request)
{
    if (!roblox.games.contains(idIn(request)))
        return refusal(400, "The place is invalid.");
    const Game &game = roblox.games.at(idIn(request));
    // A copy is sorted, so the stored order stays as it is.
    QList<RobloxState::Server> servers = game.servers;
    // Multiplying by -1 turns the ascending sort round: servers with 2, 9 and 5 players get the
    // keys -2, -9 and -5 and come out as 9, 5, 2. Any other sortOrder, or none, puts the emptiest
    // first. The stable sort keeps equal servers in their stored order, so the pages of an
    // unchanged list fit together.
    const int direction = request.query("sortOrder") == "Desc" ? -1 : 1;
    std::ranges::stable_sort(servers, {}, [&](const auto &server) { return direction * server.playing; });

    QJsonArray entries;
    for (const RobloxState::Server &server : std::as_const(servers)) {
        // A server is full once it reaches the game's maxPlayers: with 10, one with 9 players is
        // listed and one with 10 is not. Full servers are hidden only if the query says exactly
        // "true".
        if (server.playing < game.maxPlayers || request.query("excludeFullGames") != "true")
            entries.append(QJsonObject{{"id", server.jobId},
                                       {"playing", server.playing},
                                       {"maxPlayers", game.maxPlayers},
                                       {"ping", server.ping},
                                       {"fps", 59.9}});
    }
    return page(entries, request);
}

Reply privateServers(const RobloxState &roblox, const User &caller, const ServedRequest &request)
{
    if (!roblox.games.contains(idIn(request)))
        return refusal(400, "The place is invalid.");
    const Game &game = roblox.games.at(idIn(request));
    QJsonArray entries;
    for (const RobloxState::PrivateServer &server : game.privateServers) {
        // Owners and members see a server, and for anyone else it is left out without an error.
        // The owner must be in roblox.users, because at() throws on a missing key.
        if (server.owner == caller.id || server.members.contains(caller.id))
            entries.append(QJsonObject{{"vipServerId", server.id},
                                       {"name", server.name},
                                       {"accessCode", server.accessCode},
                                       {"owner", namesOf(roblox.users.at(server.owner))},
                                       {"playing", server.playing},
                                       {"maxPlayers", game.maxPlayers}});
    }
    return page(entries, request);
}

Reply myPrivateServers(const RobloxState &roblox, const User &caller, const ServedRequest &request)
{
    // Tab "0" lists the servers that the caller owns. Any other value, or none, lists those that
    // have the caller as a member, so the two groups are never mixed as they are in
    // privateServers.
    const bool wantsOwn = request.query("privateServersTab") == "0";
    QJsonArray entries;
    for (const auto &[placeId, game] : roblox.games) {
        for (const RobloxState::PrivateServer &server : game.privateServers) {
            if (wantsOwn ? server.owner == caller.id : server.members.contains(caller.id))
                entries.append(QJsonObject{{"privateServerId", server.id},
                                           {"name", server.name},
                                           {"universeId", game.universeId},
                                           {"placeId", placeId},
                                           {"active", true}});
        }
    }
    return page(entries, request, "itemsPerPage");
}

} // namespace

void RobloxRoutes::games(RobloxStandIn &roblox)
{
    const auto state = std::cref(roblox);
    StandInServer &games = roblox.server(Service::RobloxGames);
    games.route("GET", "/v1/games", std::bind_front(describeUniverses, state, recordOf));
    games.route("GET", "/v1/games/votes", std::bind_front(describeUniverses, state, votesOf));
    games.route("GET", "/v1/games/*/servers/Public", std::bind_front(publicServers, state));
    roblox.routeSignedIn(Service::RobloxGames, "GET", "/v1/games/*/private-servers",
                         std::bind_front(privateServers, state));
    roblox.routeSignedIn(Service::RobloxGames, "GET", "/v1/private-servers/my-private-servers",
                         std::bind_front(myPrivateServers, state));
}
