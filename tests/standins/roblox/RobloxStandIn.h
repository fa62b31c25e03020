#pragma once

#include "core/Endpoints.h"
#include "standins/http/StandInServer.h"
#include "standins/roblox/RobloxState.h"

/// Roblox's web services and the IP-location service, each on a port of its own. Like the real ones they answer 401 to
/// an unknown cookie, and 403 with a token to a POST that lacks its session's token.
///
/// A game client takes three steps:
/// 1. POST auth "/v1/authentication-ticket/redeem" with {"authenticationTicket"}, which works once and gives
///    {"userId", "name", "displayName", "cookie"}.
/// 2. GET its place-launcher address with that cookie. This puts the user in a server and gives {"userId", "placeId",
///    "universeId", "jobId", "serverIP"}; an unknown place, server or code is a 404 and a full server a 409.
/// 3. GET site "/Game/Leave" with the cookie, which frees the place and takes the user offline.
class RobloxStandIn : public RobloxState {
public:
    using SignedInHandler = std::function<Reply(User &caller, const ServedRequest &)>;

    RobloxStandIn();
    Q_DISABLE_COPY_MOVE(RobloxStandIn)

    void attach(Endpoints &endpoints) const;
    /// To add a route, cause a fault or look at the requests.
    StandInServer &server(Service service) { return m_servers.at(service); }

    /// A route that takes only calls with a valid cookie and, for a POST, its token.
    void routeSignedIn(Service service, const QByteArray &method, const QString &pattern, SignedInHandler handler);

    QUrl headshotURL(qint64 userId) const;
    QUrl iconURL(qint64 placeId) const;
    QUrl screenshotURL(qint64 placeId, int index = 0) const;
    /// `kind` is one of those that `RobloxPictures::png` draws.
    QUrl pictureURL(const QString &kind, qint64 id, int variant = 0) const;

private:
    std::map<Service, StandInServer> m_servers;
};
