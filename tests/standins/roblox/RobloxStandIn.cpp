/*
 * Starts with a server for each service and the routes on them, then hands their addresses to the
 * endpoints. A signed-in route checks the cookie, then a POST's token, and only then calls its
 * handler with the session's user. The picture addresses all lead to the thumbnails server.
 */
#include "standins/roblox/RobloxStandIn.h"

#include "standins/roblox/RobloxRoutes.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

RobloxStandIn::RobloxStandIn()
{
    using enum Service;
    // The servers must exist before the routes are added, because server() looks them up with
    // at(). try_emplace builds each one inside the map, where it keeps its place.
    for (const Service service : {RobloxSite, RobloxUsers, RobloxAuth, RobloxThumbnails, RobloxGames, RobloxFriends,
                                  RobloxPresence, RobloxAvatar, RobloxGateway, IpLocation})
        m_servers.try_emplace(service);

    using namespace RobloxRoutes;
    // `users` and `games` are also members of the state, which would hide the functions of the
    // same name without the qualifier.
    for (const auto routes :
         {RobloxRoutes::users, site, friends, RobloxRoutes::games, gateway, RobloxRoutes::avatar, thumbnails})
        routes(*this);
    server(IpLocation).route("GET", "/*/json", [this](const ServedRequest &) { return Reply::json(location); });
}

void RobloxStandIn::attach(Endpoints &endpoints) const
{
    for (const auto &[service, server] : m_servers)
        endpoints.setBase(service, server.base());
}

void RobloxStandIn::routeSignedIn(Service service, const QByteArray &method, const QString &pattern,
                                  SignedInHandler handler)
{
    server(service).route(method, pattern, [this, handler = std::move(handler)](const ServedRequest &request) {
        const QByteArray prefix = ".ROBLOSECURITY=";
        const QByteArray header = request.headers.value("cookie");
        // The cookie must come first in the header; with another in front, the call counts as
        // signed out.
        const QByteArray cookie = header.startsWith(prefix) ? header.sliced(prefix.size()) : QByteArray();
        if (!sessions.contains(cookie))
            return RobloxRoutes::refusal(401, "Authorization has been denied for this request.");

        // The token is worked out from the cookie, so it stays the same for the whole session and
        // need not be stored. The 403 carries it, and the client can repeat its POST with it.
        const QByteArray token = QCryptographicHash::hash(cookie, QCryptographicHash::Sha256).toBase64().first(12);
        if (request.method == "POST" && request.headers.value("x-csrf-token") != token) {
            Reply challenge = RobloxRoutes::refusal(403, "Token Validation Failed");
            challenge.headers.insert("X-CSRF-TOKEN", token);
            return challenge;
        }
        return handler(user(sessions.value(cookie)), request);
    });
}

QUrl RobloxStandIn::pictureURL(const QString &kind, qint64 id, int variant) const
{
    return m_servers.at(Service::RobloxThumbnails).url(u"/pictures/%1/%2/%3.png"_s.arg(kind).arg(id).arg(variant));
}

QUrl RobloxStandIn::headshotURL(qint64 userId) const
{
    // The picture version serves as the variant, so a redraw changes both the address and the
    // clothes.
    return pictureURL("head", userId, users.at(userId).pictureVersion);
}

QUrl RobloxStandIn::iconURL(qint64 placeId) const
{
    // Icons go by universe, so places that share one share its icon.
    return pictureURL("icon", games.at(placeId).universeId);
}

QUrl RobloxStandIn::screenshotURL(qint64 placeId, int index) const
{
    return pictureURL("screenshot", games.at(placeId).universeId, index);
}
