/*
 * Serves the login page and the launcher, which moves users in and out of servers. A login finds
 * or creates a user by name and answers with a new session cookie. A launch first takes the caller
 * out of the server they were in, then picks one by the kind of request and admits them there.
 * Seats are counted in each server's `playing`, and `joins` records which seat a user took, so
 * `admit` and `leave` have to stay in step.
 */
#include "standins/roblox/RobloxRoutes.h"

using namespace RobloxRoutes;
using Game = RobloxState::Game;
using User = RobloxState::User;

namespace {

Reply webPage(const QString &body)
{
    const QString style = "body{margin:0;height:100vh;display:grid;place-content:center;text-align:center;"
                          "background:#191b22;color:#f2f3f5;font:15px Inter,sans-serif}p{color:#9aa0ad;max-width:300px}"
                          "input,button{display:block;box-sizing:border-box;width:300px;margin:10px 0;padding:11px;"
                          "border:1px solid #3a3e4a;border-radius:8px;background:#101218;color:inherit;font:inherit}"
                          "button{background:#335fff;border:0;font-weight:600}";
    return {.body = ("<!doctype html><title>Log in</title><style>" + style + "</style>" + body).toUtf8(),
            .headers = {{"Content-Type", "text/html; charset=utf-8"}}};
}

Reply loginPage(const RobloxState &roblox)
{
    // The name goes into an attribute, hence the escaping. The script's `submit()` skips the
    // form's validation, so the page posts itself without anyone touching it.
    return webPage("<h2>Log in</h2><p>This is a stand-in for the real page. Any name will do, and no password is "
                   "needed.</p><form method=post action=/login><input name=username placeholder=Username autofocus "
                   "required value=\""
                   + roblox.autoSignIn.value_or("").toHtmlEscaped() + "\"><button>Log In</button></form>"
                   + (roblox.autoSignIn ? "<script>document.forms[0].submit()</script>" : ""));
}

// Names are compared exactly, and display names don't count. An unknown name becomes a new user.
Reply logIn(RobloxState &roblox, const ServedRequest &request)
{
    const QString name = request.form("username");
    const auto known = std::ranges::find_if(roblox.users, [&](const auto &entry) { return entry.second.name == name; });
    // The map is ordered, so its last key is the highest id: with users 1 and 7 the new one gets
    // 8.
    const qint64 freeId = roblox.users.empty() ? 1 : roblox.users.rbegin()->first + 1;
    const qint64 id = known == roblox.users.end() ? roblox.addUser(freeId, name).id : known->first;
    Reply reply = webPage("<h2>Welcome, " + name.toHtmlEscaped() + "</h2>");
    // This is a further session even for a user just added, whose `cookie` field holds another
    // one. Earlier sessions stay open.
    reply.headers.insert("Set-Cookie",
                         ".ROBLOSECURITY=" + roblox.signIn(id).toUtf8() + "; Path=/; Max-Age=86400; HttpOnly");
    return reply;
}

// Gives back the user's seat and marks them offline. For a user who isn't in a game, no seat is
// touched.
void leave(RobloxState &roblox, User &user)
{
    // The newest join tells which server to free. `user.jobId` can't, because it is empty for
    // private servers.
    const auto latest =
        std::ranges::find(roblox.joins.rbegin(), roblox.joins.rend(), user.id, &RobloxState::Join::userId);
    if (latest != roblox.joins.rend() && user.presence == RobloxState::Presence::InGame) {
        const auto free = [&](auto &server) {
            // A test may set `playing` itself, so the count is kept from going below zero.
            if (server.jobId == latest->jobId && server.playing > 0)
                --server.playing;
        };
        std::ranges::for_each(roblox.game(latest->placeId).servers, free);
        std::ranges::for_each(roblox.game(latest->placeId).privateServers, free);
    }
    user.presence = RobloxState::Presence::Offline;
    user.placeId.reset();
    user.jobId.reset();
}

// Seats the user in the first server that `isWanted` accepts. The caller must have run `leave`
// before, or the user would hold two seats.
template <typename Server, typename Wanted>
Reply admit(RobloxState &roblox, User &user, const Game &game, QList<Server> &servers, Wanted isWanted)
{
    const auto server = std::ranges::find_if(servers, isWanted);
    if (server == servers.end())
        return refusal(404, "There is no such server.");
    // With 12 as the maximum, a server at 11 admits one more and the next user gets 409.
    if (server->playing >= game.maxPlayers)
        return refusal(409, "The server is full.");

    // The element type of the list alone decides this, so one body serves both kinds of server.
    constexpr bool isPrivate = std::is_same_v<Server, RobloxState::PrivateServer>;
    ++server->playing;
    // Presence gets no job id for a private server, while the join below still records it for
    // `leave`.
    roblox.setInGame(user.id, game.placeId, isPrivate ? std::nullopt : std::optional(server->jobId));
    roblox.joins.append({.userId = user.id, .placeId = game.placeId, .jobId = server->jobId, .isPrivate = isPrivate});
    return Reply::json(QJsonObject{{"userId", user.id},
                                   {"placeId", game.placeId},
                                   {"universeId", game.universeId},
                                   {"jobId", server->jobId},
                                   {"serverIP", "203.0.113.7"}});
}

Reply launchPlace(RobloxState &roblox, User &caller, const ServedRequest &request)
{
    const qint64 placeId = request.query("placeId").toLongLong();
    if (!roblox.games.contains(placeId))
        return refusal(404, "There is no such place.");
    Game &game = roblox.game(placeId);
    // Leaving comes before the search, so that a user in a full server can rejoin it: 12 of 12
    // drops to 11 first. It also means that a launch refused below leaves the user offline,
    // whereas an unknown place, refused above, changes nothing.
    leave(roblox, caller);

    const QString kind = request.query("request");
    if (kind == "RequestPrivateGame")
        return admit(roblox, caller, game, game.privateServers, [&](const auto &server) {
            // Either code is enough.
            return server.linkCode == request.query("linkCode") || server.accessCode == request.query("accessCode");
        });
    if (kind == "RequestGameJob")
        return admit(roblox, caller, game, game.servers,
                     [&](const auto &server) { return server.jobId == request.query("gameId"); });
    if (kind != "RequestGame")
        return refusal(400, "Unknown request.");

    const auto hasRoom = [&](const RobloxState::Server &server) { return server.playing < game.maxPlayers; };
    // When every server is full, or there is none yet, an empty one is opened for `admit` to find.
    if (std::ranges::none_of(game.servers, hasRoom))
        roblox.addServer(placeId, 0);
    return admit(roblox, caller, game, game.servers, hasRoom);
}

} // namespace

void RobloxRoutes::site(RobloxStandIn &roblox)
{
    StandInServer &site = roblox.server(Service::RobloxSite);
    site.route("GET", "/login", [&](const ServedRequest &) { return loginPage(roblox); });
    // `std::ref` matters here: `std::bind_front` would otherwise store a copy, and logins would
    // change that instead of the shared state.
    site.route("POST", "/login", std::bind_front(logIn, std::ref(roblox)));

    roblox.routeSignedIn(Service::RobloxSite, "GET", "/Game/PlaceLauncher.ashx",
                         std::bind_front(launchPlace, std::ref(roblox)));
    roblox.routeSignedIn(Service::RobloxSite, "GET", "/Game/Leave", [&](User &caller, const ServedRequest &) {
        leave(roblox, caller);
        return done();
    });
}
