#include "views/roblox/home/RobloxHomeModel.h"

#include "views/roblox/home/Visits.h"
#include "views/theme/Format.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype mostBubbles = 50;

} // namespace

RobloxHomeModel::RobloxHomeModel(const RobloxPageServices &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    connect(&services.accounts, &AccountStore::changed, this, &RobloxHomeModel::followAccounts);
    connect(&services.activity, &ActivityWatcher::currentChanged, this, &RobloxHomeModel::nowPlayingChanged);
    connect(&services.activity, &ActivityWatcher::currentChanged, this, &RobloxHomeModel::showRecent);
    connect(&services.activity, &ActivityWatcher::historyChanged, this, &RobloxHomeModel::showRecent);
    connect(&services.home.recent, &RobloxRecentGames::changed, this, &RobloxHomeModel::showRecent);
    connect(&services.home.friends, &RobloxFriendList::changed, this, &RobloxHomeModel::showFriends);
    connect(&services.home.explore, &RobloxExploreRows::changed, this, &RobloxHomeModel::showShelves);

    followAccounts();
    showFriends();
    showShelves();
    detach(services.home.explore.loadSorts(false, m_lifetime.token()));
    // "Played 5 minutes ago" ages while the page stays open.
    detach(services.clock.every(1min, [this] { showRecent(); }, m_lifetime.token()));
}

QVariantMap RobloxHomeModel::nowPlaying() const
{
    const auto &visit = m_services.activity.current();
    if (!visit)
        return {};
    QString detail = "Since " + Format::time(visit->joinedAt);
    if (visit->region)
        detail += " · " + *visit->region;
    return {{"placeId", QString::number(visit->placeId)},
            {"name", Visits::title(*visit)},
            {"pictureURL", visit->thumbURL.value_or(visit->iconURL.value_or(QUrl()))},
            {"detail", detail},
            {"invite", visit->joinURL(m_services.endpoints)}};
}

QString RobloxHomeModel::friendsTitle() const
{
    const qsizetype count = m_services.home.friends.friends().size();
    return count == 0 ? u"Friends"_s : u"Friends (%1)"_s.arg(count);
}

void RobloxHomeModel::refreshFriends()
{
    detach(m_services.home.friends.loadFriends(friendsAccount(), true, {}));
}

std::optional<Account> RobloxHomeModel::friendsAccount() const
{
    if (auto main = m_services.accounts.mainAccount(Roblox::gameId))
        return main;
    if (auto active = m_services.accounts.activeAccount(Roblox::gameId))
        return active;
    const QList<Account> all = m_services.accounts.accounts(Roblox::gameId);
    return all.isEmpty() ? std::nullopt : std::optional(all.first());
}

void RobloxHomeModel::followAccounts()
{
    const QUuid id = friendsAccount().value_or(Account()).id;
    if (std::exchange(m_followed, id) != id) {
        showRecent();
        detach(loadAccountLists(m_accountLoad.next()));
    }
    emit friendsChanged();
}

Task<> RobloxHomeModel::loadAccountLists(CancelToken cancel)
{
    co_await m_services.home.friends.loadFriends(friendsAccount(), false, cancel);
    cancel.throwIfCancelled();
    co_await m_services.home.recent.loadRecent(friendsAccount(), cancel);
}

void RobloxHomeModel::showFriends()
{
    QList<FriendBubbleRow> rows;
    std::ranges::transform(m_services.home.friends.friends().mid(0, mostBubbles), std::back_inserter(rows),
                           FriendBubbleRow::of);
    m_friends.setRows(rows);
    emit friendsChanged();
}

void RobloxHomeModel::showRecent()
{
    // The former account's games are still there while the new one's friends load.
    const RobloxRecentGames &web = m_services.home.recent;
    const auto remembered = web.recentFor() == m_followed ? web.recent() : QList<RobloxGameTile>();
    m_recent.setRows(recentTiles(Visits::newestFirst(m_services.activity), remembered, m_services.clock.now()));
}

void RobloxHomeModel::showShelves()
{
    QList<ShelfRow> shelves;
    for (const RobloxSortRow &sort : m_services.home.explore.sorts()) {
        QList<GameTileRow> tiles;
        for (const RobloxGameTile &game : sort.games)
            tiles.append(GameTileRow::of(game));
        RowModel<GameTileRow> &model = m_shelfTiles.try_emplace(sort.id, this).first->second;
        model.setRows(tiles);
        shelves.append({.key = sort.id, .title = sort.title, .tiles = &model});
    }
    m_shelves.setRows(shelves);
}
