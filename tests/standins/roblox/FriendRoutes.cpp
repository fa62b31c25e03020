/*
 * Serves friend lists, friend requests and the changes to both. A pending request is kept with the
 * user who receives it, while a friendship stands in the lists of both users. The actions
 * therefore need both sides as changeable users: the caller from the session and the other one
 * from the path, which routeAboutUser looks up before it runs a handler.
 */
#include "standins/roblox/RobloxRoutes.h"

using namespace RobloxRoutes;
using User = RobloxState::User;

namespace {

bool hasRequest(const User &to, const User &from)
{
    return std::ranges::count(to.requests, from.id, &RobloxState::FriendRequest::from) > 0;
}

// Tells how things stand from the side of `user`. If 1 has asked 2, statusBetween(1, 2) is
// "RequestSent" and statusBetween(2, 1) is "RequestReceived". Friendship comes first, so a
// leftover request does not hide it.
QString statusBetween(const User &user, const User &other)
{
    if (user.friends.contains(other.id))
        return "Friends";
    if (hasRequest(other, user))
        return "RequestSent";
    return hasRequest(user, other) ? "RequestReceived" : "NotFriends";
}

// The order of the checks decides which refusal is heard: a caller who needs a captcha still
// learns first that the users are already friends.
Reply requestFriendship(RobloxState &roblox, const User &caller, const User &other)
{
    if (caller.id == other.id)
        return refusal(400, "The user cannot be friends with itself.");
    if (caller.friends.contains(other.id))
        return refusal(400, "The users are already friends.");
    if (caller.needsCaptcha)
        return refusal(403, "Challenge is required to authorize the request");
    if (caller.requestRefusal)
        return refusal(400, *caller.requestRefusal);
    // Asking someone who has already asked the caller makes the two friends at once. Asking twice
    // adds no second request, and still answers success.
    if (hasRequest(caller, other))
        roblox.befriend(caller.id, other.id);
    else if (!hasRequest(other, caller))
        roblox.addFriendRequest(caller.id, other.id);
    return Reply::json(QJsonObject{{"success", true}, {"isCaptchaRequired", false}});
}

Reply act(RobloxState &roblox, User &caller, User &other, const QString &action)
{
    if (action == "request-friendship")
        return requestFriendship(roblox, caller, other);
    if (action == "unfriend") {
        // Both lists must lose the other's id, or statusBetween would say "Friends" from one side
        // only. Users who were not friends get the same success.
        caller.friends.removeAll(other.id);
        other.friends.removeAll(caller.id);
        return done();
    }
    if (action != "accept-friend-request" && action != "decline-friend-request")
        return {.status = 404};
    // Accepting and declining both take the request out of the caller's list first. removeIf
    // returns how many it removed, so 0 means that there was nothing to answer.
    if (caller.requests.removeIf([&](const auto &request) { return request.from == other.id; }) == 0)
        return refusal(400, "The friend request does not exist.");
    if (action == "accept-friend-request")
        roblox.befriend(caller.id, other.id);
    return done();
}

} // namespace

void RobloxRoutes::friends(RobloxStandIn &roblox)
{
    const auto route = std::bind_front(&RobloxStandIn::routeSignedIn, &roblox, Service::RobloxFriends);
    // Adds the check that the user in the path exists, so handlers need not repeat it. The handler
    // is captured by value because the route is called long after this function has returned.
    const auto routeAboutUser = [&](const QByteArray &method, const QString &rest, auto handler) {
        route(method, "/v1/users/*/" + rest, [&roblox, handler](User &caller, const ServedRequest &request) {
            return roblox.users.contains(idIn(request)) ? handler(caller, roblox.user(idIn(request)), request)
                                                        : refusal(400, "The target user is invalid.");
        });
    };

    route("GET", "/v1/my/friends/requests", [&](const User &caller, const ServedRequest &request) {
        QJsonArray entries;
        for (const RobloxState::FriendRequest &pending : caller.requests) {
            QJsonObject entry = namesOf(roblox.user(pending.from));
            entry.insert("friendRequest", QJsonObject{{"sentAt", pending.sentAt.toUTC().toString(Qt::ISODateWithMs)}});
            // Prepending turns the stored order round, so the request stored last is listed first.
            entries.prepend(entry);
        }
        return page(entries, request);
    });
    route("POST", "/v1/user/friend-requests/decline-all", [](User &caller, const ServedRequest &) {
        caller.requests.clear();
        return done();
    });

    // Only ids: the names must come from the users service.
    routeAboutUser("GET", "friends", [](const User &, const User &user, const ServedRequest &) {
        QJsonArray entries;
        for (const qint64 id : user.friends)
            entries.append(QJsonObject{{"id", id}, {"name", ""}, {"displayName", ""}});
        return data(entries);
    });
    routeAboutUser("GET", "friends/statuses", [&](const User &, const User &user, const ServedRequest &request) {
        QJsonArray entries;
        // Statuses are seen from the user in the path, who need not be the caller. Unknown ids are
        // left out, so the answer can be shorter than the question.
        for (const qint64 id : idsIn(request.query("userIds"))) {
            if (roblox.users.contains(id))
                entries.append(QJsonObject{{"id", id}, {"status", statusBetween(user, roblox.user(id))}});
        }
        return data(entries);
    });
    // The first wildcard is the other user's id and the last is the action.
    routeAboutUser("POST", "*", [&](User &caller, User &other, const ServedRequest &request) {
        return act(roblox, caller, other, request.wildcards.last());
    });
}
