#include "roblox/web/RobloxFriends.h"

#include "roblox/web/RobloxWire.h"

#include <QCollator>
#include <QJsonObject>
#include <QSet>

using namespace Qt::StringLiterals;
using namespace RobloxWire;
using Request = RobloxFriends::Request;
using SendResult = RobloxFriends::SendResult;
using Status = RobloxFriends::Status;

namespace {

constexpr qsizetype mostRequests = 1000;
/// Only a service that keeps naming new cursors for empty pages gets this far.
constexpr qsizetype mostRequestPages = 100;

QList<Request> usersIn(const HttpResponse &response)
{
    QList<Request> users;
    for (const LenientJson &entry : entries(response)) {
        if (const auto id = whole(entry["id"]))
            users.append({.id = *id,
                          .name = textOrEmpty(entry["name"]),
                          .displayName = textOrEmpty(entry["displayName"]),
                          .sentAt = date(entry["friendRequest"]["sentAt"])});
    }
    return users;
}

void sortByDisplayName(QList<Request> &users)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::ranges::stable_sort(users, collator, &Request::displayName);
}

int rankOf(const RobloxFriend &user)
{
    using enum RobloxFriend::Presence;
    static const QList order{InGame, Studio, Online, Offline};
    return int(order.indexOf(user.presence));
}

SendResult sendResultOf(const HttpResponse &response)
{
    using enum SendResult::Kind;
    const LenientJson answer = response.json();
    if (response.status == 200)
        return {.kind = answer["isCaptchaRequired"].flag().value_or(false) ? CaptchaRequired : Sent};

    const QString message =
        objects(answer["errors"]).value(0)["message"].text().value_or("HTTP " + QString::number(response.status));
    const QString lowered = message.toLower();
    if (lowered.contains("captcha") || lowered.contains("challenge"))
        return {.kind = CaptchaRequired};
    if (lowered.contains("already friends"))
        return {.kind = AlreadyFriends};
    return {.kind = Failed, .message = message};
}

} // namespace

RobloxFriends::RobloxFriends(HTTP &http, const Endpoints &endpoints)
    : m_endpoints(endpoints)
    , m_auth(http, endpoints)
    , m_lookups(http, endpoints)
{
}

QString RobloxFriends::statusText(Status status)
{
    switch (status) {
    case Status::Friends:
        return "Friends";
    case Status::NotFriends:
        return "NotFriends";
    case Status::Sent:
        return "RequestSent";
    case Status::Received:
        return "RequestReceived";
    }
    Q_UNREACHABLE();
}

QUrl RobloxFriends::userURL(const QString &userId, const QString &rest) const
{
    return m_endpoints.url(Service::RobloxFriends, "/v1/users/" + Urls::encode(userId) + '/' + rest);
}

Task<QList<Request>> RobloxFriends::requests(QString cookie, CancelToken cancel)
{
    QList<Request> users;
    QSet<QString> followed;
    std::optional<QString> cursor;
    while (true) {
        const QString path = "/v1/my/friends/requests?limit=100&sortOrder=Desc" + cursorQuery(cursor);
        const HttpResponse page = co_await m_auth.get(m_endpoints.url(Service::RobloxFriends, path), cookie, cancel);
        // A repeated page must not list its users twice.
        const QList<qint64> known = idsOf(users);
        std::ranges::copy_if(usersIn(page), std::back_inserter(users),
                             [&](const Request &user) { return !known.contains(user.id); });
        cursor = page.json()["nextPageCursor"].text();
        if (!cursor || followed.contains(*cursor) || users.size() >= mostRequests
            || followed.size() + 1 >= mostRequestPages)
            break;
        followed.insert(*cursor);
    }
    co_return co_await completed(users, cookie, cancel);
}

Task<QList<Request>> RobloxFriends::listedFriends(QString userId, QString cookie, CancelToken cancel)
{
    QList<Request> users = usersIn(co_await m_auth.get(userURL(userId, "friends"), cookie, cancel));
    for (Request &user : users)
        user.sentAt.reset();
    co_return users;
}

Task<QList<Request>> RobloxFriends::completed(QList<Request> users, QString cookie, CancelToken cancel)
{
    auto namesLookup = m_lookups.names(idsOf(users), cookie, cancel);
    auto headshotsLookup = m_lookups.headshots(idsOf(users), cancel);
    const auto names = co_await namesLookup;
    const auto headshots = co_await headshotsLookup;
    for (Request &user : users) {
        if (const auto found = names.find(user.id); found != names.end()) {
            user.name = found->name;
            user.displayName = found->displayName;
        }
        user.avatarURL = RobloxLookups::picture(headshots, user.id);
    }
    co_return users;
}

Task<QList<Request>> RobloxFriends::friends(QString userId, QString cookie, CancelToken cancel)
{
    QList<Request> users = co_await completed(co_await listedFriends(userId, cookie, cancel), cookie, cancel);
    sortByDisplayName(users);
    co_return users;
}

Task<QList<RobloxFriend>> RobloxFriends::friendsWithPresence(QString userId, QString cookie, CancelToken cancel)
{
    QList<Request> users = co_await listedFriends(userId, cookie, cancel);
    auto presenceLookup = m_lookups.presence(idsOf(users), cookie, cancel);
    users = co_await completed(users, cookie, cancel);
    const auto presences = co_await presenceLookup;

    sortByDisplayName(users);
    QList<RobloxFriend> result;
    for (const Request &user : users) {
        const RobloxLookups::PresenceEntry entry = presences.value(user.id);
        result.append({.id = user.id,
                       .name = user.name,
                       .displayName = user.displayName,
                       .avatarURL = user.avatarURL,
                       .presence = entry.presence,
                       .location = entry.location,
                       .placeId = entry.placeId,
                       .jobId = entry.jobId});
    }
    std::ranges::stable_sort(result, {}, rankOf);
    co_return result;
}

Task<QHash<qint64, Status>> RobloxFriends::statuses(QString userId, QList<qint64> others, QString cookie,
                                                    CancelToken cancel)
{
    QHash<qint64, Status> found;
    if (others.isEmpty())
        co_return found;
    const QUrl url = userURL(userId, "friends/statuses?userIds=" + idList(others));
    const HttpResponse response = co_await m_auth.get(url, cookie, cancel);
    for (const LenientJson &entry : entries(response)) {
        const auto id = whole(entry["id"]);
        for (const Status status : {Status::Friends, Status::NotFriends, Status::Sent, Status::Received}) {
            if (id && entry["status"].text() == statusText(status))
                found.insert(*id, status);
        }
    }
    co_return found;
}

Task<bool> RobloxFriends::act(qint64 userId, QString action, QString cookie, CancelToken cancel)
{
    const QUrl url = userURL(QString::number(userId), action);
    co_return (co_await m_auth.send(url, cookie, "POST", std::nullopt, cancel)).status == 200;
}

Task<bool> RobloxFriends::accept(qint64 userId, QString cookie, CancelToken cancel)
{
    return act(userId, "accept-friend-request", std::move(cookie), std::move(cancel));
}

Task<bool> RobloxFriends::decline(qint64 userId, QString cookie, CancelToken cancel)
{
    return act(userId, "decline-friend-request", std::move(cookie), std::move(cancel));
}

Task<bool> RobloxFriends::declineAll(QString cookie, CancelToken cancel)
{
    const QUrl url = m_endpoints.url(Service::RobloxFriends, "/v1/user/friend-requests/decline-all");
    co_return (co_await m_auth.send(url, cookie, "POST", std::nullopt, cancel)).status == 200;
}

Task<bool> RobloxFriends::unfriend(qint64 userId, QString cookie, CancelToken cancel)
{
    return act(userId, "unfriend", std::move(cookie), std::move(cancel));
}

Task<SendResult> RobloxFriends::send(qint64 userId, QString cookie, CancelToken cancel)
{
    const QUrl url = userURL(QString::number(userId), "request-friendship");
    const QJsonObject origin{{"friendshipOriginSourceType", "Unknown"}};
    co_return sendResultOf(co_await m_auth.send(url, cookie, "POST", origin, cancel));
}
