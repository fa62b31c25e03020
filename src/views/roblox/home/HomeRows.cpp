/*
 * Converts accounts, experiences, visits and friends into the rows that the home tab shows.
 * Optional values become empty text or URLs here, so QML has no missing values to handle.
 * recentTiles() merges two sources into one shelf, and joinTarget() is the single rule for whether
 * a friend can be joined, used both for the bubble and for the click.
 */
#include "views/roblox/home/HomeRows.h"

#include "roblox/web/Roblox.h"
#include "views/roblox/home/Visits.h"
#include "views/theme/Format.h"
#include "views/theme/Theme.h"

using namespace Qt::StringLiterals;
using Presence = RobloxFriend::Presence;

namespace {

constexpr qsizetype mostRecentTiles = 30;

} // namespace

QColor presenceColor(Presence presence)
{
    // There is no default case, so a compiler can warn when a presence is added and not handled.
    // Offline leaves the switch for the return below.
    switch (presence) {
    case Presence::Online:
        return Theme::info;
    case Presence::InGame:
        return Theme::accent;
    case Presence::Studio:
        return Theme::warning;
    case Presence::Offline:
        break;
    }
    return Theme::stroke;
}

AccountChoiceRow AccountChoiceRow::of(const Account &account)
{
    // Values are given by position and must follow the order of the fields. toString() writes the
    // id in a form that QUuid's constructor reads back.
    return {account.id.toString(), account.title(), account.avatarURL.value_or(QUrl())};
}

QList<AccountChoiceRow> AccountChoiceRow::all(const AccountStore &accounts)
{
    QList<AccountChoiceRow> rows;
    std::ranges::transform(accounts.accounts(Roblox::gameId), std::back_inserter(rows), of);
    return rows;
}

GameTileRow GameTileRow::of(const RobloxGameTile &game)
{
    const auto rating = game.rating();
    // `note` is left empty, which marks this as the kind of tile with a rating and a player count.
    return {.placeId = QString::number(game.placeId),
            .name = game.name,
            .iconURL = game.iconURL.value_or(QUrl()),
            .rating = rating ? QString::number(*rating) + '%' : QString(),
            .playing = game.playing ? Format::compact(*game.playing) : QString()};
}

GameTileRow GameTileRow::of(const RobloxSession &visit, const QDateTime &now)
{
    return {.placeId = QString::number(visit.placeId),
            .name = Visits::title(visit),
            .iconURL = visit.iconURL.value_or(QUrl()),
            .note = visit.leftAt ? "Played " + Format::relative(*visit.leftAt, now) : u"Playing now"_s};
}

QList<GameTileRow> recentTiles(const QList<RobloxSession> &visits, const QList<RobloxGameTile> &remembered,
                               const QDateTime &now)
{
    QList<GameTileRow> tiles;
    QSet<QString> seen;
    // The first tile for a place wins, so the visits must be added before the remembered games,
    // and the order of `visits` decides which visit supplies the note. With visits to 20 different
    // places and 15 remembered games, 4 of them already seen, 11 are new but only 10 fit under the
    // limit of 30.
    const auto add = [&](const GameTileRow &tile) {
        if (tiles.size() == mostRecentTiles || seen.contains(tile.placeId))
            return;
        seen.insert(tile.placeId);
        tiles.append(tile);
    };
    for (const RobloxSession &visit : visits)
        add(GameTileRow::of(visit, now));
    for (const RobloxGameTile &game : remembered)
        add(GameTileRow::of(game));
    return tiles;
}

std::optional<RobloxJoinTarget> joinTarget(const RobloxFriend &user)
{
    // Being in a game is not enough: without a place id there is nowhere to go.
    if (user.presence != Presence::InGame || !user.placeId)
        return std::nullopt;
    // Without a job id the target names just the place, so the server may be a different one from
    // the friend's.
    return user.jobId ? RobloxJoinTarget::server(*user.placeId, *user.jobId) : RobloxJoinTarget::place(*user.placeId);
}

FriendBubbleRow FriendBubbleRow::of(const RobloxFriend &user)
{
    const QString name = user.displayName.isEmpty() ? user.name : user.displayName;
    const bool offline = user.presence == Presence::Offline;
    // Derived from the same function that HomeActions::join() calls, so the tip promises "Join
    // Sam" just when there is a target. Otherwise it shows the user name, as in "@sam01".
    const bool joinable = joinTarget(user).has_value();
    return {.userId = QString::number(user.id),
            .name = name,
            .avatarURL = user.avatarURL.value_or(QUrl()),
            .location = offline ? QString() : user.location.value_or(QString()),
            .tip = joinable ? "Join " + name : '@' + user.name,
            .ringColor = presenceColor(user.presence),
            .offline = offline,
            .joinable = joinable};
}
