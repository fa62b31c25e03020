#include "roblox/web/RobloxLookups.h"

#include "core/Async.h"
#include "core/Stored.h"
#include "core/Text.h"
#include "roblox/web/RobloxWire.h"

using namespace RobloxWire;
using Presence = RobloxFriend::Presence;

namespace {

constexpr qsizetype presenceBatch = 50;
constexpr qsizetype headshotBatch = 100;
constexpr qsizetype iconBatch = 50;

RobloxLookups::PresenceEntry presenceEntry(const LenientJson &json)
{
    const qint64 type = whole(json["userPresenceType"]).value_or(0);
    const bool isKnown = type >= int(Presence::Offline) && type <= int(Presence::Studio);
    return {.presence = isKnown ? Presence(type) : Presence::Offline,
            .location = Text::nonEmpty(json["lastLocation"].text()),
            .placeId = whole(json["placeId"]),
            .jobId = json["gameId"].text()};
}

} // namespace

RobloxLookups::RobloxLookups(HTTP &http, const Endpoints &endpoints)
    : m_http(http)
    , m_endpoints(endpoints)
    , m_auth(http, endpoints)
{
}

Task<LenientJson> RobloxLookups::post(QUrl url, QString cookie, QJsonValue json, CancelToken cancel)
{
    const auto response = co_await orNothing(m_auth.send(url, cookie, "POST", json, cancel));
    co_return response ? response->json() : LenientJson();
}

Task<QHash<qint64, RobloxLookups::PresenceEntry>> RobloxLookups::presence(QList<qint64> userIds, QString cookie,
                                                                          CancelToken cancel)
{
    const QUrl url = m_endpoints.url(Service::RobloxPresence, "/v1/presence/users");
    QHash<qint64, PresenceEntry> found;
    for (const QList<qint64> &batch : batches(userIds, presenceBatch)) {
        const LenientJson answer = co_await post(url, cookie, QJsonObject{{"userIds", Stored::array(batch)}}, cancel);
        for (const LenientJson &entry : objects(answer["userPresences"])) {
            if (const auto id = whole(entry["userId"]))
                found.insert(*id, presenceEntry(entry));
        }
    }
    co_return found;
}

Task<QHash<qint64, RobloxLookups::Names>> RobloxLookups::names(QList<qint64> userIds, QString cookie,
                                                               CancelToken cancel)
{
    QHash<qint64, Names> found;
    if (userIds.isEmpty())
        co_return found;
    const QJsonObject question{{"userIds", Stored::array(userIds)}, {"excludeBannedUsers", true}};
    const auto answer = co_await post(m_endpoints.url(Service::RobloxUsers, "/v1/users"), cookie, question, cancel);
    for (const LenientJson &entry : objects(answer["data"])) {
        if (const auto id = whole(entry["id"]))
            found.insert(*id, {.name = textOrEmpty(entry["name"]), .displayName = textOrEmpty(entry["displayName"])});
    }
    co_return found;
}

Task<RobloxLookups::Pictures> RobloxLookups::headshots(QList<qint64> userIds, CancelToken cancel)
{
    return thumbnails("/v1/users/avatar-headshot?userIds=%1&size=150x150&format=Png&isCircular=false",
                      std::move(userIds), headshotBatch, std::move(cancel));
}

Task<RobloxLookups::Pictures> RobloxLookups::icons(QList<qint64> universeIds, CancelToken cancel)
{
    return thumbnails("/v1/games/icons?universeIds=%1&size=256x256&format=Png&isCircular=false", std::move(universeIds),
                      iconBatch, std::move(cancel));
}

Task<RobloxLookups::Pictures> RobloxLookups::thumbnails(QString pathAndQuery, QList<qint64> ids, qsizetype batchSize,
                                                        CancelToken cancel)
{
    Pictures found;
    for (const QList<qint64> &batch : batches(ids, batchSize)) {
        const QUrl url = m_endpoints.url(Service::RobloxThumbnails, pathAndQuery.arg(idList(batch)));
        const LenientJson answer = co_await m_http.json(url, cancel);
        for (const LenientJson &entry : objects(answer["data"])) {
            const auto id = whole(entry["targetId"]);
            if (!id || !entry["imageUrl"].text())
                continue;
            if (const auto picture = entry["imageUrl"].url())
                found.insert(*id, *picture);
            else
                found.remove(*id);
        }
    }
    co_return found;
}

std::optional<QUrl> RobloxLookups::picture(const Pictures &pictures, qint64 id)
{
    return pictures.contains(id) ? std::optional(pictures[id]) : std::nullopt;
}
