/*
 * Answers requests for thumbnails with picture addresses, and draws the pictures themselves when
 * those addresses are fetched. Most routes share `pictures` and differ in the name of their id
 * parameter and in the function that turns an id into an address. Screenshots have a handler of
 * their own because they are grouped by universe.
 */
#include "standins/roblox/RobloxPictures.h"
#include "standins/roblox/RobloxRoutes.h"

using namespace RobloxRoutes;

namespace {

constexpr qsizetype mostIds = 100;

/// `address` gives an empty URL for an id that has no picture.
Reply pictures(const QString &key, const std::function<QUrl(qint64)> &address, const ServedRequest &request)
{
    const QList<qint64> ids = idsIn(request.query(key));
    // From 1 to 100 ids are accepted; 101 are refused as a whole, not cut short.
    if (ids.isEmpty() || ids.size() > mostIds)
        return refusal(400, "There are too many or too few ids.");
    QJsonArray entries;
    for (const qint64 id : ids) {
        // Ids without a picture are left out, so the answer can be shorter than the request.
        // Callers have to match entries by `targetId`, not by position.
        if (const QUrl url = address(id); !url.isEmpty())
            entries.append(QJsonObject{{"targetId", id}, {"state", "Completed"}, {"imageUrl", url.toString()}});
    }
    return data(entries);
}

Reply screenshots(const RobloxStandIn &roblox, const ServedRequest &request)
{
    const RobloxState::Game *game = roblox.rootPlace(request.query("universeIds").toLongLong());
    if (!game)
        return data({});
    QJsonArray shots;
    // The smaller number wins: a game with 3 screenshots asked for 10 gives 3. A count that is
    // missing or not a number reads as 0 and gives an empty list.
    for (int index = 0; index < std::min(game->screenshots, request.query("countPerUniverse").toInt()); ++index)
        shots.append(QJsonObject{{"imageUrl", roblox.screenshotURL(game->placeId, index).toString()}});
    return data({QJsonObject{{"universeId", game->universeId}, {"thumbnails", shots}}});
}

} // namespace

void RobloxRoutes::thumbnails(RobloxStandIn &roblox)
{
    StandInServer &server = roblox.server(Service::RobloxThumbnails);
    const auto route = [&](const QString &path, const QString &key, const std::function<QUrl(qint64)> &address) {
        // `std::bind_front` copies the key and the function, so the route outlives this local
        // helper.
        server.route("GET", path, std::bind_front(pictures, key, address));
    };
    route("/v1/users/avatar-headshot", "userIds",
          [&](qint64 id) { return roblox.users.contains(id) ? roblox.headshotURL(id) : QUrl(); });
    route("/v1/users/avatar", "userIds", [&](qint64 id) {
        // The version is part of the address, so a redrawn avatar gets a new one and a cached
        // picture isn't taken for it.
        return roblox.users.contains(id) ? roblox.pictureURL("body", id, roblox.user(id).pictureVersion) : QUrl();
    });
    // Outfits and assets aren't looked up: any id gets an address.
    route("/v1/users/outfits", "userOutfitIds", [&](qint64 id) { return roblox.pictureURL("body", id); });
    route("/v1/assets", "assetIds", [&](qint64 id) { return roblox.pictureURL("asset", id); });
    route("/v1/games/icons", "universeIds",
          [&](qint64 id) { return roblox.rootPlace(id) ? roblox.pictureURL("icon", id) : QUrl(); });
    server.route("GET", "/v1/games/multiget/thumbnails", std::bind_front(screenshots, std::cref(roblox)));

    server.route("GET", "/pictures/*/*/*.png", [](const ServedRequest &request) {
        // The parts come in the order of the stars in the path.
        const QStringList &parts = request.wildcards;
        return Reply{.body = RobloxPictures::png(parts[0], parts[1].toLongLong(), parts[2].toInt()),
                     .headers = {{"Content-Type", "image/png"}}};
    });
}
