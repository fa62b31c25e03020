#include "roblox/home/RobloxRecentGames.h"

#include "core/Observable.h"
#include "core/Stored.h"
#include "roblox/web/RobloxWire.h"

using namespace RobloxWire;

namespace {

bool isAboutRecentGames(const LenientJson &sort)
{
    const QString topic = textOrEmpty(sort["topic"]).toLower();
    return topic.contains("continue") || topic.contains("recent") || topic.contains("jump back");
}

/// Nothing when the answer isn't a list of recommendations at all.
std::optional<QList<RobloxGameTile>> recentGamesIn(const LenientJson &answer)
{
    const auto sorts = objectList(answer["sorts"]);
    if (!sorts)
        return std::nullopt;
    QList<RobloxGameTile> tiles;
    const auto sort = std::ranges::find_if(*sorts, isAboutRecentGames);
    if (sort == sorts->end())
        return tiles;

    const LenientJson games = answer["contentMetadata"]["Game"];
    for (const LenientJson &item : objects((*sort)["recommendationList"])) {
        const auto id = whole(item["contentId"]);
        if (!id || item["contentType"].text() != "Game")
            continue;
        if (const auto tile = RobloxGameTile::read(games[QString::number(*id)], id))
            tiles.append(*tile);
    }
    return tiles;
}

} // namespace

RobloxRecentGames::RobloxRecentGames(RobloxWeb &web, AccountStore &store)
    : m_web(web)
    , m_store(store)
{
}

Task<> RobloxRecentGames::loadRecent(std::optional<Account> account, CancelToken cancel)
{
    cancel = cancel | m_load.next();
    if (!account || m_state.recentFor != account->id)
        publish(this, m_state, {}, &RobloxRecentGames::changed);
    if (!account)
        co_return;
    const auto secret = co_await m_store.secret(account->id, cancel);
    if (!secret)
        co_return;

    const QUrl url = m_web.endpoints.url(Service::RobloxGateway, "/discovery-api/omni-recommendation");
    const QJsonObject page{{"pageType", "Home"}, {"sessionId", Stored::uuidText(QUuid::createUuid())}};
    const auto response = co_await orNothing(m_web.auth.send(url, QString::fromUtf8(*secret), "POST", page, cancel));
    auto tiles = response && response->status == 200 ? recentGamesIn(response->json()) : std::nullopt;
    if (!tiles)
        co_return;
    setIcons(*tiles, co_await m_web.lookups.icons(universesOf(*tiles), cancel));
    publish(this, m_state, {.recent = *tiles, .recentFor = account->id}, &RobloxRecentGames::changed);
}
