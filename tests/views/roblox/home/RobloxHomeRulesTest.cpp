/*
 * Checks the rules behind the home page without a window: play time of the day, the recent tiles,
 * and which friends can be joined. Each function is handed its visits and its present moment, so
 * with the fixed noon and visit() the results don't depend on when the tests run.
 */
#include "core/Clock.h"
#include "views/roblox/home/HomeRows.h"
#include "views/roblox/home/Visits.h"

#include <QTest>

namespace {

// In local time, since the day that play time is counted for begins at local midnight.
const QDateTime noon(QDate(2026, 6, 10), QTime(12, 0));

RobloxSession visit(qint64 placeId, Duration ago, std::optional<Duration> length)
{
    RobloxSession session{.placeId = placeId, .joinedAt = noon - ago};
    // No length means a visit that is still going on. visit(1, 2h, 40min) runs from 10:00 to
    // 10:40.
    if (length)
        session.leftAt = session.joinedAt + *length;
    return session;
}

} // namespace

class RobloxHomeRulesTest : public QObject {
    Q_OBJECT

private slots:
    void playTimeCountsFromLocalMidnight()
    {
        const auto minutes = [](const QList<RobloxSession> &visits) {
            // The moment goes in as UTC, so the function has to find local midnight by itself.
            return Visits::secondsToday(visits, noon.toUTC()) / 60;
        };
        QCOMPARE(minutes({visit(1, 90min, {})}), 90);
        // From 23:30 to 00:20: only the 20 minutes after midnight count.
        QCOMPARE(minutes({visit(1, 12h + 30min, 50min)}), 20);
        // 40 and 30 minutes. The third visit ran from 23:00 to 23:59 and adds nothing.
        QCOMPARE(minutes({visit(1, 2h, 40min), visit(2, 4h, 30min), visit(3, 13h, 59min)}), 70);
    }

    void recentTilesShowEachPlaceByItsNewestVisit()
    {
        const QList<RobloxSession> visits{visit(5, 5min, {}), visit(5, 1h, 10min), visit(7, 4h, 1h), visit(5, 9h, 1h)};
        QList<RobloxGameTile> remembered{
            {.placeId = 7, .name = "Seven"},
            {.placeId = 9, .name = "Nine", .playing = 1500, .upVotes = 87, .downVotes = 13},
            {.placeId = 10, .name = "Ten"}};
        QStringList shown;
        for (const GameTileRow &tile : recentTiles(visits, remembered, noon))
            shown.append(QStringList{tile.name, tile.note, tile.rating, tile.playing}.join('|'));
        // Place 5 takes its newest visit, still open, and has no remembered name. Place 7 ended 3
        // hours ago: 4 hours less 1. Places never visited follow, with 87 of 100 votes as 87%;
        // without votes the rating is empty.
        QCOMPARE(shown,
                 (QStringList{"Place 5|Playing now||", "Place 7|Played 3 hours ago||", "Nine||87%|1.5K", "Ten|||"}));

        for (qint64 placeId = 100; placeId < 145; ++placeId)
            remembered.append({.placeId = placeId});
        // 48 remembered places and place 5 make 49, which the list cuts to 30.
        QCOMPARE(recentTiles(visits, remembered, noon).size(), 30);
    }

    void onlyAFriendInAKnownGameCanBeJoined()
    {
        using Presence = RobloxFriend::Presence;
        RobloxFriend user{.name = "kit_7", .presence = Presence::InGame, .location = "Dune Runners"};
        // A location's name alone gives nowhere to join, so the tip is just the user name.
        QCOMPARE(FriendBubbleRow::of(user).tip, "@kit_7");
        user.placeId = 5;
        QCOMPARE(joinTarget(user), RobloxJoinTarget::place(5));
        QCOMPARE(FriendBubbleRow::of(user).tip, "Join kit_7");
        // The place id is still set; being in Studio is what rules out the join.
        user.presence = Presence::Studio;
        QVERIFY(!joinTarget(user));
        // The location left in the record must not be shown for someone who is offline.
        user.presence = Presence::Offline;
        QCOMPARE(FriendBubbleRow::of(user).location, "");
    }
};

QTEST_GUILESS_MAIN(RobloxHomeRulesTest)
#include "RobloxHomeRulesTest.moc"
