/*
 * Answers the gateway's calls: the universe of a place, the explore rows, the caller's
 * recommendations and the target of a share link. The first two are open to anyone, the others
 * need a signed-in caller. Explore rows, recent games and share links hold place ids that are
 * looked up with at(), so a place must be among the games before a request reaches anything that
 * names it.
 */
#include "standins/roblox/RobloxRoutes.h"

using namespace RobloxRoutes;
using Game = RobloxState::Game;
using User = RobloxState::User;

namespace {

QJsonObject tileOf(const Game &game)
{
    return {{"universeId", game.universeId}, {"rootPlaceId", game.placeId},  {"name", game.name},
            {"playerCount", game.playing},   {"totalUpVotes", game.upVotes}, {"totalDownVotes", game.downVotes}};
}

Reply universe(const RobloxState &roblox, const ServedRequest &request)
{
    const auto found = roblox.games.find(idIn(request));
    // An unknown place is not an error here: its universeId is null.
    return Reply::json(
        QJsonObject{{"universeId", found == roblox.games.end() ? QJsonValue() : found->second.universeId}});
}

Reply exploreSorts(const RobloxState &roblox, const ServedRequest &request)
{
    if (request.query("sessionId").isEmpty())
        return refusal(400, "A session id is required.");
    // The first entry has no games, so a reader has to tell the rows apart by contentType.
    QJsonArray sorts{QJsonObject{{"sortId", "filters"}, {"contentType", "Filters"}}};
    for (const RobloxState::ExploreRow &row : roblox.exploreRows) {
        QJsonArray tiles;
        for (const qint64 placeId : row.placeIds)
            tiles.append(tileOf(roblox.games.at(placeId)));
        // The id comes from the title, so "Top Picks" gets "top-picks", and two rows with the same
        // title would share one id.
        sorts.append(QJsonObject{{"sortId", row.title.toLower().replace(' ', '-')},
                                 {"sortDisplayName", row.title},
                                 {"contentType", "Games"},
                                 {"games", tiles}});
    }
    return Reply::json(QJsonObject{{"sorts", sorts}});
}

Reply recommendations(const RobloxState &roblox, const User &caller, const ServedRequest &)
{
    const auto item = [](const Game &game) {
        return QJsonObject{{"contentType", "Game"}, {"contentId", game.universeId}};
    };
    QJsonObject metadata;
    QJsonArray everything;
    for (const auto &[placeId, game] : roblox.games) {
        // The tile shows the universe's root place, whichever of its places the loop is at. Should
        // two places share a universe, the second insert replaces an equal tile, whereas the list
        // gets an item for each place.
        metadata.insert(QString::number(game.universeId), tileOf(*roblox.rootPlace(game.universeId)));
        everything.append(item(game));
    }
    QJsonArray recent;
    for (const qint64 placeId : caller.recentGames)
        recent.append(item(roblox.games.at(placeId)));

    // The lists carry only universe ids. The names and counts are in contentMetadata, under the
    // same id as text, because JSON keys are strings.
    const QJsonArray sorts{QJsonObject{{"topic", "Recommended For You"}, {"recommendationList", everything}},
                           QJsonObject{{"topic", "Continue"}, {"recommendationList", recent}}};
    return Reply::json(QJsonObject{{"sorts", sorts}, {"contentMetadata", QJsonObject{{"Game", metadata}}}});
}

Reply resolveLink(const RobloxState &roblox, const User &, const ServedRequest &request)
{
    const auto link = roblox.shareLinks.find(request.json()["linkId"].text().value_or(""));
    if (link == roblox.shareLinks.end())
        return refusal(404, "There is no such link.");
    QJsonObject target{{"status", link->status}, {"universeId", roblox.games.at(link->placeId).universeId}};
    // Without a code the link leads to the game itself, and the private server's key is present
    // but null. With a code, the same target gains the code and the place id and goes under the
    // private server's key, and the other key is absent.
    if (!link->linkCode)
        return Reply::json(
            QJsonObject{{"experienceDetailsInviteData", target}, {"privateServerInviteData", QJsonValue::Null}});
    target.insert("linkCode", *link->linkCode);
    target.insert("placeId", link->placeId);
    return Reply::json(QJsonObject{{"privateServerInviteData", target}});
}

} // namespace

void RobloxRoutes::gateway(RobloxStandIn &roblox)
{
    const auto state = std::cref(roblox);
    StandInServer &gateway = roblox.server(Service::RobloxGateway);
    gateway.route("GET", "/universes/v1/places/*/universe", std::bind_front(universe, state));
    gateway.route("GET", "/explore-api/v1/get-sorts", std::bind_front(exploreSorts, state));
    roblox.routeSignedIn(Service::RobloxGateway, "POST", "/discovery-api/omni-recommendation",
                         std::bind_front(recommendations, state));
    roblox.routeSignedIn(Service::RobloxGateway, "POST", "/sharelinks/v1/resolve-link",
                         std::bind_front(resolveLink, state));
}
