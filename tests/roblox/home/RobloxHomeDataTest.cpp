#include "roblox/home/RobloxHomeData.h"

#include "roblox/web/RobloxWebRig.h"
#include "roblox/web/RobloxWire.h"

#include <QSignalSpy>

using RobloxWire::idsOf;
using Ids = QList<qint64>;
using Target = RobloxJoinTarget;

namespace {

// The order of the members matters, because they are initialized from top to bottom: both sign-ins
// write to `store`, and `home` takes a reference to it.
struct Rig : RobloxWebRig {
    Account signIn(const RobloxState::User &user)
    {
        return awaited(
            store->add(makeAccount("roblox", QString::number(user.id), user.name), user.cookie.toUtf8(), {}));
    }

    /// Starts a call and returns once `service` is keeping it waiting. Later calls are answered.
    Task<> stuckAt(Service service, const std::function<Task<>()> &call)
    {
        // The hold has to be in place before the call starts, or a quick answer could slip
        // through. Once a request has arrived, new ones pass again, while the held one waits until
        // the test calls release() on the same server.
        StandInServer &server = roblox.server(service);
        server.hold("/");
        Task<> task = call();
        if (!eventually([&] { return server.heldCount() > 0; }))
            qFatal("The call never reached the service.");
        server.stopHolding();
        return task;
    }

    bool isExpired(const Account &account) const
    {
        // Looks the account up again, because `first` and `second` are copies from the sign-in and
        // don't change with the store. The account must be stored, or this reads an empty result.
        return store->account(account.id)->status == Account::Status::Expired;
    }

    std::unique_ptr<AccountStore> store = openAccounts();
    const Account first = signIn(alice);
    const Account second = signIn(bob);
    RobloxHomeData home{web, http, *store, clock};
};

} // namespace

class RobloxHomeDataTest : public QObject {
    Q_OBJECT

private slots:
    // The expected order is in game, studio, online, offline, and by name within one presence. The
    // two who are online show that case is ignored: "bea" (14) comes before "Cy" (12), while a
    // plain comparison would put capitals first.
    void listsFriendsByPresenceThenName()
    {
        using enum RobloxState::Presence;
        Rig rig;
        const std::pair<const char *, RobloxState::Presence> people[] = {
            {"Abe", Offline}, {"Zoe", InGame}, {"Cy", Online}, {"Sid", Studio}, {"bea", Online}};
        // Ids follow the table, so Abe is 10, Zoe 11, Cy 12, Sid 13 and bea 14. The increment
        // stands in the last use of `id`, after the user has been added under it.
        for (qint64 id = 10; const auto &[name, presence] : people) {
            rig.roblox.addUser(id, "name", name).presence = presence;
            rig.roblox.befriend(rig.aliceId, id++);
        }
        rig.roblox.setInGame(11, rig.place, "job");

        RobloxFriendList &list = rig.home.friends;
        awaited(list.loadFriends(rig.first, false, {}));
        QCOMPARE(idsOf(list.friends()), (Ids{11, 13, 14, 12, 10}));
        QCOMPARE(list.friends().first(),
                 (RobloxFriend{11, "name", "Zoe", rig.roblox.headshotURL(11), RobloxFriend::Presence::InGame,
                               rig.game.name, rig.place, "job"}));

        // A second load without force is served from the list that is held: there is no change
        // signal, and the service has still seen one request.
        const QSignalSpy changes(&list, &RobloxFriendList::changed);
        awaited(list.loadFriends(rig.first, false, {}));
        QCOMPARE(changes.size(), 0);
        QCOMPARE(rig.targets(Service::RobloxFriends).size(), 1);

        // The answer is a web page instead of JSON. The forced load reports an error but leaves
        // the five friends in place.
        rig.answer(Service::RobloxFriends, "/", "<html>");
        awaited(list.loadFriends(rig.first, true, {}));
        QCOMPARE(list.friendsError(), "Couldn't load friends.");
        QCOMPARE(list.friends().size(), 5);
        // The list that was kept must not keep the error alive.
        awaited(list.loadFriends(rig.first, false, {}));
        QVERIFY(!list.friendsError() && !list.loadingFriends());

        // Without an account, both the list and the note of whose list it is are cleared.
        awaited(list.loadFriends(std::nullopt, false, {}));
        QVERIFY(list.friends().isEmpty() && !list.friendsFor());
    }

    void onlyTheFriendsListMarksAnAccountExpired()
    {
        Rig rig;
        rig.roblox.expire(rig.aliceId);
        // Alice's session has expired, yet these two loads leave her stored status alone. The main
        // still gets a status, with the presence Offline.
        awaited(rig.home.recent.loadRecent(rig.first, {}));
        awaited(rig.home.main.refreshMain(rig.first, {}, {}, {}));
        QCOMPARE(rig.home.main.mainStatus()->presence, RobloxFriend::Presence::Offline);
        QVERIFY(!rig.isExpired(rig.first));

        awaited(rig.home.friends.loadFriends(rig.first, false, {}));
        QCOMPARE(rig.home.friends.friendsError(), "Session expired for alice. Sign in again in Accounts.");
        QVERIFY(rig.isExpired(rig.first) && !rig.isExpired(rig.second));
    }

    void neverShowsOneAccountsDataAsAnothers()
    {
        Rig rig;
        // Friendship counts for both sides, so Bob's own list will hold Alice, which the end of
        // the test relies on.
        rig.roblox.befriend(rig.aliceId, rig.bobId);
        rig.alice.recentGames = {rig.place};
        RobloxFriendList &list = rig.home.friends;
        awaited(list.loadFriends(rig.first, false, {}));
        awaited(rig.home.recent.loadRecent(rig.first, {}));
        // Leaves Alice's friends, an error and her recent games on show together, so that the
        // switch to Bob has something of each kind to clear.
        rig.answer(Service::RobloxFriends, "/", "", 500);
        awaited(list.loadFriends(rig.first, true, {}));
        QVERIFY(!list.friends().isEmpty() && list.friendsError() && !rig.home.recent.recent().isEmpty());

        // Both of Alice's requests are now waiting at the services. Bob's loads start behind them
        // and finish first, so her answers arrive last and could overwrite his.
        auto lateFriends = rig.stuckAt(Service::RobloxFriends, [&] { return list.loadFriends(rig.first, true, {}); });
        auto lateGames = rig.stuckAt(Service::RobloxGateway, [&] { return rig.home.recent.loadRecent(rig.first, {}); });
        auto friends = list.loadFriends(rig.second, false, {});
        // Bob's games fail to load, so the list has to be empty at the end instead of still
        // showing Alice's.
        rig.answer(Service::RobloxGateway, "/", "", 500);
        auto games = rig.home.recent.loadRecent(rig.second, {});
        // Checked before anything is awaited: Alice's data has to go when Bob's load starts, not
        // when it ends.
        QVERIFY(list.friends().isEmpty() && !list.friendsError() && list.loadingFriends());

        awaited(std::move(friends));
        awaited(std::move(games));
        rig.roblox.server(Service::RobloxFriends).release();
        rig.roblox.server(Service::RobloxGateway).release();
        QCOMPARE(failureOf(std::move(lateFriends)), "(cancelled)");
        QCOMPARE(failureOf(std::move(lateGames)), "(cancelled)");
        QCOMPARE(idsOf(list.friends()), Ids{rig.aliceId});
        QCOMPARE(list.friendsFor(), rig.second.id);
        QVERIFY(rig.home.recent.recent().isEmpty());
    }

    void aCancelledLoadStoresNothing()
    {
        Rig rig;
        // The friend, the explore row and the recent game are needed to get the loads far enough.
        // With nothing to look up, a call might not reach the service it is to be stopped at, and
        // stuckAt() would abort the run.
        rig.roblox.befriend(rig.aliceId, rig.bobId);
        rig.roblox.exploreRows = {{"Top", {rig.place}}};
        rig.alice.recentGames = {rig.place};
        RobloxHomeData &home = rig.home;
        const auto abandon = [&](Service service, const std::function<Task<>(CancelToken)> &call) {
            CancelSource page;
            auto task = rig.stuckAt(service, [&] { return call(page.token()); });
            // The cancel comes before the release, so a complete answer arrives for a load that
            // nobody wants any more.
            page.cancel();
            rig.roblox.server(service).release();
            QCOMPARE(failureOf(std::move(task)), "(cancelled)");
        };

        abandon(Service::RobloxPresence, [&](auto page) { return home.main.refreshMain(rig.first, {}, {}, page); });
        // Explore and recent games are stopped at their icons, when the games themselves have
        // already been fetched. Even those must not be stored.
        abandon(Service::RobloxThumbnails, [&](auto page) { return home.explore.loadSorts(false, page); });
        abandon(Service::RobloxThumbnails, [&](auto page) { return home.recent.loadRecent(rig.first, page); });
        abandon(Service::RobloxPresence, [&](auto page) { return home.friends.loadFriends(rig.first, false, page); });
        QVERIFY(!home.main.mainStatus());
        QVERIFY(home.explore.sorts().isEmpty());
        QVERIFY(!home.recent.recentFor());
        QVERIFY(!home.friends.friendsFor() && !home.friends.friendsError() && !home.friends.loadingFriends());
    }

    void keepsExploreRowsForTenMinutes()
    {
        Rig rig;
        Ids many;
        for (qint64 place = 1; place <= 30; ++place)
            many << rig.roblox.addGame(place, "Game").placeId;
        // One row is longer than the limit, one is empty, and one repeats place 1 from the first
        // row. The row is cut to 24 of its 30 games, and the empty one is left out, which makes
        // two rows.
        rig.roblox.exploreRows = {{"Top Trending", many}, {"Nothing", {}}, {"Again", {1}}};
        RobloxExploreRows &explore = rig.home.explore;

        awaited(explore.loadSorts(false, {}));
        QCOMPARE(explore.sorts().size(), 2);
        QCOMPARE(explore.sorts()[0].title, "Top Trending");
        QCOMPARE(explore.sorts()[0].games.size(), 24);
        QCOMPARE(explore.sorts()[1].games[0].iconURL, rig.roblox.iconURL(1));
        // Twenty-four ids in a list have 23 commas between them. Asking for place 1 a second time
        // in that list would make it 24.
        QCOMPARE(rig.targets(Service::RobloxThumbnails).join().count(','), 23);

        // The service now has one row fewer, so the number of rows tells whether they were fetched
        // again. At 599 seconds they still come from memory, and a forced load with an unusable
        // answer keeps them.
        rig.roblox.exploreRows.removeLast();
        rig.clock.advance(599s);
        awaited(explore.loadSorts(false, {}));
        rig.answer(Service::RobloxGateway, "/", "{'sorts':null}");
        awaited(explore.loadSorts(true, {}));
        QCOMPARE(explore.sorts().size(), 2);
        // Makes it 600 seconds since the rows were fetched. The failed load one second ago must
        // not have counted as a fresh start, or the old two rows would stay.
        rig.clock.advance(1s);
        awaited(explore.loadSorts(false, {}));
        QCOMPARE(explore.sorts().size(), 1);
    }

    void findsTheRecentGamesAmongTheRecommendations()
    {
        Rig rig;
        rig.roblox.addGame(5, "Only recommended");
        rig.alice.recentGames = {rig.place};
        RobloxRecentGames &recent = rig.home.recent;
        awaited(recent.loadRecent(rig.first, {}));
        const QList<RobloxGameTile> expected{
            {rig.universe, rig.place, rig.game.name, 0, 0, 0, rig.roblox.iconURL(rig.place)}};
        QCOMPARE(recent.recent(), expected);

        // The body could be read as an empty list, but the status is 500, so the games stay as
        // they were.
        rig.answer(Service::RobloxGateway, "/", "{'sorts':[]}", 500);
        awaited(recent.loadRecent(rig.first, {}));
        QCOMPARE(recent.recent(), expected);

        // Of three entries, one survives. Game 1 has no metadata and so no place to join; 2 is an
        // ad, although there is a game with that id; game 3 becomes universe 3 with place 30.
        rig.answer(Service::RobloxGateway, "/",
                   "{'sorts':[{'topic':'Jump Back In','recommendationList':[{'contentType':'Game','contentId':1},"
                   "{'contentType':'Ad','contentId':2},{'contentType':'Game','contentId':3}]}],"
                   "'contentMetadata':{'Game':{'2':{'rootPlaceId':20},'3':{'rootPlaceId':30}}}}");
        awaited(recent.loadRecent(rig.first, {}));
        QCOMPARE(recent.recent(), (QList<RobloxGameTile>{{.universeId = 3, .placeId = 30}}));
    }

    void followsTheMainAndLooksUpEachIconOnce()
    {
        Rig rig;
        RobloxMainStatus &main = rig.home.main;
        rig.roblox.setInGame(rig.aliceId, rig.place, "job");
        awaited(main.refreshMain(rig.first, {}, {}, {}));
        QCOMPARE(main.mainStatus()->swarmTarget(), Target::server(rig.place, "job"));

        // Presence now gives the place without the server. The remembered private link is for the
        // same place, so it supplies the target.
        rig.alice.hidesServer = true;
        awaited(main.refreshMain(rig.first, {}, RobloxPrivateLink{rig.place, "K"}, {}));
        QCOMPARE(main.mainStatus()->swarmTarget(), Target::privateServer(rig.place, "K"));
        QCOMPARE(main.mainStatus()->iconURL, rig.roblox.iconURL(rig.place));
        // Two refreshes at the same place made one gateway request between them. The move to place
        // 5 below must bring the new icon.
        QCOMPARE(rig.targets(Service::RobloxGateway).size(), 1);

        rig.roblox.setInGame(rig.aliceId, rig.roblox.addGame(5, "Next").placeId, "job");
        awaited(main.refreshMain(rig.first, {}, {}, {}));
        QCOMPARE(main.mainStatus()->iconURL, rig.roblox.iconURL(5));

        // This account isn't in the store, so there is no secret to ask with, and the status of
        // the previous main stays. A user id that isn't a number, as in the next call, clears it.
        awaited(main.refreshMain(makeAccount("roblox", "9", "without a secret"), {}, {}, {}));
        QCOMPARE(main.mainStatusFor(), rig.first.id);
        awaited(main.refreshMain(makeAccount("roblox", "abc", "odd"), {}, {}, {}));
        QVERIFY(!main.mainStatus() && !main.mainStatusFor());
    }

    void fillsAHiddenServerFromWhatWasSeenLocally()
    {
        // Presence gives the place and job, `local` is the visit seen on this computer, and the
        // remembered link is for place 1 throughout.
        const auto target = [](std::optional<qint64> placeId, std::optional<QString> jobId,
                               const std::optional<RobloxSession> &local) {
            MainStatus status{.presence = RobloxFriend::Presence::InGame, .placeId = placeId, .jobId = jobId};
            status.fillHiddenServer(local, RobloxPrivateLink{.placeId = 1, .linkCode = "remembered"});
            return status.swarmTarget();
        };
        RobloxSession visit{.placeId = 2, .jobId = "seen"};
        // A server named by presence wins over everything. Without it, place 1 matches the
        // remembered link; place 3 matches neither the link nor the visit to place 2, which leaves
        // the bare place. With no place at all, the visit supplies both place and server.
        QCOMPARE(target(1, "named", visit), Target::server(1, "named"));
        QCOMPARE(target(1, {}, visit), Target::privateServer(1, "remembered"));
        QCOMPARE(target(3, {}, visit), Target::place(3));
        QCOMPARE(target({}, {}, visit), Target::server(2, "seen"));
        QVERIFY(!target({}, {}, {}));

        // For the same visit to place 2, an access code goes before the job id, and a link code
        // before the access code. When the link belongs to place 9, the result is the job id,
        // although the access code for place 2 is still set.
        visit.accessPlaceId = 2;
        visit.accessCode = "access";
        QCOMPARE(target(2, {}, visit), Target::privateAccess(2, "access"));
        visit.linkPlaceId = 2;
        visit.linkCode = "link";
        QCOMPARE(target(2, {}, visit), Target::privateServer(2, "link"));
        visit.linkPlaceId = 9;
        QCOMPARE(target(2, {}, visit), Target::server(2, "seen"));
    }
};

QTEST_GUILESS_MAIN(RobloxHomeDataTest)
#include "RobloxHomeDataTest.moc"
