/*
 * Answers who a user is and where they are playing, and hands a login over to a client by ticket.
 * A signed-in caller gets a ticket, which is kept in `tickets` until someone redeems it for a
 * session of its own. Names and presences are looked up in bulk, and unknown ids are left out of
 * both answers.
 */
#include "standins/roblox/RobloxRoutes.h"

#include <QUuid>

using namespace RobloxRoutes;
using User = RobloxState::User;

namespace {

// Exactly 50 ids still pass. An empty list is fine too and gives an empty answer.
constexpr qsizetype mostPresences = 50;

QJsonObject presenceOf(const RobloxState &roblox, const User &user)
{
    using enum RobloxState::Presence;
    // The type is sent as the enum's number, from 0 for `Offline` to 3 for `Studio`, so the order
    // of the enumerators is part of the answer. Place and server stay null unless filled in below.
    QJsonObject json{{"userId", user.id},
                     {"userPresenceType", int(user.presence)},
                     {"lastLocation", user.presence == Online ? "Website" : ""},
                     {"placeId", QJsonValue::Null},
                     {"gameId", QJsonValue::Null}};
    if (user.presence != InGame || !user.placeId)
        return json;
    json["placeId"] = *user.placeId;
    // A user can be put in a place that was never added. Its id is then reported, but
    // `lastLocation` stays empty.
    if (roblox.games.contains(*user.placeId))
        json["lastLocation"] = roblox.games.at(*user.placeId).name;
    // The server stays null in two cases: the user has no job id, as after joining a private
    // server, or `hidesServer` is set.
    if (user.jobId && !user.hidesServer)
        json["gameId"] = *user.jobId;
    return json;
}

Reply issueTicket(RobloxStandIn &roblox, const User &caller, const ServedRequest &request)
{
    if (!request.headers.value("referer").startsWith(roblox.server(Service::RobloxSite).base().toUtf8()))
        return refusal(403, "The request has no valid Referer.");
    const QString ticket = "ticket-" + QUuid::createUuid().toString(QUuid::Id128);
    roblox.tickets.insert(ticket, caller.id);
    // The ticket travels in a header; no body is set.
    return {.headers = {{"RBX-Authentication-Ticket", ticket.toUtf8()}}};
}

Reply redeemTicket(RobloxStandIn &roblox, const ServedRequest &request)
{
    const QString ticket = request.json()["authenticationTicket"].text().value_or("");
    if (!roblox.tickets.contains(ticket))
        return refusal(403, "The ticket is invalid or has been used.");
    // `take` removes the ticket as it reads it, so redeeming it a second time ends in the 403
    // above.
    const User &user = roblox.user(roblox.tickets.take(ticket));
    QJsonObject answer = namesOf(user);
    answer.insert("userId", user.id);
    // A new session, so the client's cookie differs from the one that asked for the ticket.
    answer.insert("cookie", roblox.signIn(user.id));
    return Reply::json(answer);
}

} // namespace

void RobloxRoutes::users(RobloxStandIn &roblox)
{
    roblox.routeSignedIn(Service::RobloxUsers, "GET", "/v1/users/authenticated",
                         [](const User &caller, const ServedRequest &) { return Reply::json(namesOf(caller)); });
    roblox.routeSignedIn(Service::RobloxUsers, "POST", "/v1/users", [&](const User &, const ServedRequest &request) {
        QJsonArray found;
        for (const qint64 id : idsIn(request.json()["userIds"])) {
            if (roblox.users.contains(id))
                found.append(namesOf(roblox.user(id)));
        }
        return data(found);
    });

    roblox.routeSignedIn(Service::RobloxAuth, "POST", "/v1/authentication-ticket",
                         std::bind_front(issueTicket, std::ref(roblox)));
    // This route doesn't go through `routeSignedIn`: the client has no cookie yet, and the ticket
    // stands for the user.
    roblox.server(Service::RobloxAuth)
        .route("POST", "/v1/authentication-ticket/redeem", std::bind_front(redeemTicket, std::ref(roblox)));

    const auto presences = [&](const User &, const ServedRequest &request) {
        const QList<qint64> ids = idsIn(request.json()["userIds"]);
        if (ids.size() > mostPresences)
            return refusal(400, "Too many user ids.");
        QJsonArray found;
        for (const qint64 id : ids) {
            if (roblox.users.contains(id))
                found.append(presenceOf(roblox, roblox.user(id)));
        }
        return Reply::json(QJsonObject{{"userPresences", found}});
    };
    roblox.routeSignedIn(Service::RobloxPresence, "POST", "/v1/presence/users", presences);
}
