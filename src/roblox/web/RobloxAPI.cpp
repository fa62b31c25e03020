#include "roblox/web/RobloxAPI.h"

#include "core/Text.h"
#include "roblox/web/RobloxWire.h"

using namespace Qt::StringLiterals;
using namespace RobloxWire;

RobloxAPI::RobloxAPI(HTTP &http, const Endpoints &endpoints)
    : m_http(http)
    , m_endpoints(endpoints)
{
}

Task<std::optional<qint64>> RobloxAPI::universe(qint64 placeId, CancelToken cancel)
{
    const QUrl url = m_endpoints.url(Service::RobloxGateway, u"/universes/v1/places/%1/universe"_s.arg(placeId));
    co_return whole((co_await m_http.json(url, cancel))["universeId"]);
}

Task<RobloxAPI::GameInfo> RobloxAPI::game(qint64 placeId, CancelToken cancel)
{
    GameInfo game{.universe = co_await universe(placeId, cancel)};
    if (!game.universe)
        co_return game;

    const auto ask = [&](Service service, const QString &path) {
        return m_http.json(m_endpoints.url(service, path.arg(*game.universe)), cancel);
    };
    auto record = ask(Service::RobloxGames, "/v1/games?universeIds=%1");
    auto icon = ask(Service::RobloxThumbnails, "/v1/games/icons?universeIds=%1&size=150x150&format=Png");
    auto thumbs = ask(Service::RobloxThumbnails,
                      "/v1/games/multiget/thumbnails?universeIds=%1&countPerUniverse=1&size=768x432&format=Png");
    game.name = firstEntry(co_await record)["name"].text();
    game.icon = firstEntry(co_await icon)["imageUrl"].url();
    game.thumb = objects(firstEntry(co_await thumbs)["thumbnails"]).value(0)["imageUrl"].url();
    co_return game;
}

Task<std::optional<QString>> RobloxAPI::region(QString ip, CancelToken cancel)
{
    const LenientJson answer =
        co_await m_http.json(m_endpoints.url(Service::IpLocation, '/' + Urls::encode(ip) + "/json"), cancel);
    QStringList parts{textOrEmpty(answer["city"]), textOrEmpty(answer["region"]), textOrEmpty(answer["country"])};
    parts.removeAll(QString());
    co_return Text::nonEmpty(parts.join(", "));
}
