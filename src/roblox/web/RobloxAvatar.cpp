#include "roblox/web/RobloxAvatar.h"

#include "core/Async.h"
#include "core/Stored.h"
#include "core/Text.h"
#include "roblox/web/RobloxWire.h"

using namespace Qt::StringLiterals;
using namespace RobloxWire;
using Look = RobloxAvatar::Look;

namespace {

constexpr qsizetype pictureBatch = 50;

Look lookIn(const LenientJson &json)
{
    Look look{.type = json["playerAvatarType"].text().value_or("R15"),
              .bodyColors = json["bodyColors"].value().toObject(),
              .scales = json["scales"].value().toObject()};
    for (const LenientJson &asset : objects(json["assets"])) {
        if (const auto id = whole(asset["id"]))
            look.items.append({.id = *id,
                               .name = asset["name"].text().value_or("Item " + QString::number(*id)),
                               .type = textOrEmpty(asset["assetType"]["name"])});
    }
    return look;
}

} // namespace

QList<qint64> Look::itemIds() const
{
    return idsOf(items);
}

RobloxAvatar::RobloxAvatar(HTTP &http, const Endpoints &endpoints)
    : m_endpoints(endpoints)
    , m_auth(http, endpoints)
    , m_lookups(http, endpoints)
{
}

Task<Look> RobloxAvatar::lookAt(QString path, QString cookie, CancelToken cancel)
{
    co_return lookIn(object(co_await m_auth.get(m_endpoints.url(Service::RobloxAvatar, path), cookie, cancel)));
}

Task<Look> RobloxAvatar::look(QString cookie, CancelToken cancel)
{
    return lookAt("/v1/avatar", std::move(cookie), std::move(cancel));
}

Task<Look> RobloxAvatar::look(qint64 userId, QString cookie, CancelToken cancel)
{
    return lookAt(u"/v1/users/%1/avatar"_s.arg(userId), std::move(cookie), std::move(cancel));
}

Task<Look> RobloxAvatar::outfit(qint64 outfitId, QString cookie, CancelToken cancel)
{
    return lookAt(u"/v1/outfits/%1/details"_s.arg(outfitId), std::move(cookie), std::move(cancel));
}

Task<QList<RobloxAvatar::Outfit>> RobloxAvatar::outfits(QString userId, QString cookie, CancelToken cancel)
{
    const QString path = "/v1/users/" + Urls::encode(userId) + "/outfits?page=1&itemsPerPage=50&isEditable=true";
    const HttpResponse response = co_await m_auth.get(m_endpoints.url(Service::RobloxAvatar, path), cookie, cancel);
    QList<Outfit> found;
    for (const LenientJson &entry : entries(response)) {
        if (const auto id = whole(entry["id"]))
            found.append({.id = *id, .name = entry["name"].text().value_or("Outfit")});
    }
    const auto pictures = co_await m_lookups.thumbnails("/v1/users/outfits?userOutfitIds=%1&size=150x150&format=Png",
                                                        idsOf(found), pictureBatch, cancel);
    for (Outfit &outfit : found)
        outfit.thumbURL = RobloxLookups::picture(pictures, outfit.id);
    co_return found;
}

Task<HttpResponse> RobloxAvatar::post(QString change, QJsonObject json, QString cookie, CancelToken cancel)
{
    const QUrl url = m_endpoints.url(Service::RobloxAvatar, "/v1/avatar/" + change);
    const HttpResponse response = co_await m_auth.send(url, cookie, "POST", json, cancel);
    requireOK(response);
    co_return response;
}

Task<> RobloxAvatar::setAvatarType(QString type, QString cookie, CancelToken cancel)
{
    co_await post("set-player-avatar-type", {{"playerAvatarType", type}}, cookie, cancel);
}

Task<QList<qint64>> RobloxAvatar::wear(QList<qint64> assetIds, QString cookie, CancelToken cancel)
{
    const auto response = co_await post("set-wearing-assets", {{"assetIds", Stored::array(assetIds)}}, cookie, cancel);
    QList<qint64> refused;
    for (const LenientJson &entry : response.json()["invalidAssetIds"].list()) {
        if (const auto id = whole(entry))
            refused.append(*id);
    }
    co_return refused;
}

Task<qsizetype> RobloxAvatar::apply(Look look, QString cookie, CancelToken cancel)
{
    co_await setAvatarType(look.type, cookie, cancel);
    if (!look.bodyColors.isEmpty())
        co_await orNothing(post("set-body-colors", look.bodyColors, cookie, cancel));
    if (!look.scales.isEmpty())
        co_await orNothing(post("set-scales", look.scales, cookie, cancel));
    const QList<qint64> refused = co_await wear(look.itemIds(), cookie, cancel);
    co_await redraw(cookie, cancel);
    co_return refused.size();
}

Task<> RobloxAvatar::redraw(QString cookie, CancelToken cancel)
{
    co_await orNothing(post("redraw-thumbnail", {}, cookie, cancel));
}

Task<std::optional<QUrl>> RobloxAvatar::bodyShot(QString userId, CancelToken cancel)
{
    const auto id = Text::integer(userId);
    if (!id)
        co_return std::nullopt;
    const auto pictures =
        co_await m_lookups.thumbnails("/v1/users/avatar?userIds=%1&size=420x420&format=Png", {*id}, 1, cancel);
    co_return RobloxLookups::picture(pictures, *id);
}

Task<RobloxLookups::Pictures> RobloxAvatar::assetIcons(QList<qint64> assetIds, CancelToken cancel)
{
    return m_lookups.thumbnails("/v1/assets?assetIds=%1&size=110x110&format=Png", std::move(assetIds), pictureBatch,
                                std::move(cancel));
}
