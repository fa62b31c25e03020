#include "roblox/home/RobloxExploreRows.h"

#include "core/Stored.h"
#include "roblox/web/RobloxWire.h"

using namespace RobloxWire;

namespace {

constexpr Duration freshFor = 600s;
constexpr qsizetype mostTiles = 24;

std::optional<RobloxSortRow> rowIn(const LenientJson &sort)
{
    const auto id = sort["sortId"].text();
    if (!id || sort["contentType"].text() != "Games")
        return std::nullopt;
    RobloxSortRow row{.id = *id, .title = sort["sortDisplayName"].text().value_or(*id)};
    for (const LenientJson &game : objects(sort["games"]).mid(0, mostTiles)) {
        if (const auto tile = RobloxGameTile::read(game, whole(game["universeId"])))
            row.games.append(*tile);
    }
    return row.games.isEmpty() ? std::nullopt : std::optional(row);
}

} // namespace

RobloxExploreRows::RobloxExploreRows(HTTP &http, const Endpoints &endpoints, Clock &clock)
    : m_http(http)
    , m_endpoints(endpoints)
    , m_clock(clock)
    , m_lookups(http, endpoints)
{
}

Task<> RobloxExploreRows::loadSorts(bool force, CancelToken cancel)
{
    if (!force && !m_sorts.isEmpty() && m_clock.instant() - m_sortsLoadedAt < freshFor)
        co_return;
    cancel = cancel | m_load.next();

    const QString path = "/explore-api/v1/get-sorts?sessionId=" + Stored::uuidText(QUuid::createUuid());
    const LenientJson answer = co_await m_http.json(m_endpoints.url(Service::RobloxGateway, path), cancel);
    const auto sorts = objectList(answer["sorts"]);
    if (!sorts)
        co_return;

    QList<RobloxSortRow> rows;
    QList<RobloxGameTile> allTiles;
    for (const LenientJson &sort : *sorts) {
        if (const auto row = rowIn(sort)) {
            rows.append(*row);
            allTiles.append(row->games);
        }
    }
    const auto icons = co_await m_lookups.icons(universesOf(allTiles), cancel);
    for (RobloxSortRow &row : rows)
        setIcons(row.games, icons);

    m_sorts = rows;
    m_sortsLoadedAt = m_clock.instant();
    emit changed();
}
