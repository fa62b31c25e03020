#include "standins/desktop/OpenedItems.h"
#include "standins/world/DemoSeed.h"
#include "support/Await.h"
#include "views/theme/Clipboard.h"
#include "views/window/OrynWindow.h"

#include <QSignalSpy>

using namespace DemoSeed;

namespace {

/// The demo's Roblox accounts, games and app, with the pauses between launches shortened.
struct RobloxWorld : World {
    RobloxWorld()
    {
        DemoSeed::roblox(*this);
        robloxApp(*this);
        quit();
        clock.setMode(TestClock::Mode::Running, 5);
    }

    Account account(qint64 userId)
    {
        // Accounts keep the user id as text, hence the conversion. The result is dereferenced
        // without a check, so the id must be one that the demo has seeded.
        return *std::ranges::find(services().accounts.accounts(), QString::number(userId), &Account::userId);
    }

    // Both arguments are indexes from 0: job(1, 5) is the sixth server of the place
    // robloxPlace(1).
    QString job(int place, int server) { return roblox.game(robloxPlace(place)).servers[server].jobId; }

    bool joined(qsizetype clients)
    {
        // The number counts every join since the world began, so a test that launches three times
        // waits for 1, 2 and 3. One join too many fails as well. Waiting for the launcher to be
        // idle keeps the next click from landing in the middle of a launch.
        return eventually([&] { return roblox.joins.size() == clients && !services().robloxLauncher.isBusy(); });
    }
};

/// A shelf that has just arrived covers the top of the page until the next frame, so clicks wait for the last one.
bool opensLoadedHome(OrynWindow &oryn)
{
    oryn.open("roblox");
    return oryn.sees("Fun with Friends") && oryn.sees("Recent games");
}

} // namespace

class RobloxHomePageTest : public QObject {
    Q_OBJECT

private slots:
    void aFirstStartOffersTheDownloadAndTheAccountsTab()
    {
        OpenedItems opened;
        // A bare World, without the demo's accounts, games and app, is what a first start looks
        // like.
        World world;
        OrynWindow oryn(world);
        oryn.open("roblox");
        for (const char *text : {"Not installed", "0m today", "0 accounts", "Make Home yours", "Loading experiences…"})
            QVERIFY(oryn.sees(text));
        QVERIFY(oryn.lacks("Stop") && oryn.lacks("Friends") && oryn.lacks("Recent games"));

        // Nothing has the focus by choice here: Return has to reach the main button, which offers
        // the download while Roblox isn't installed.
        oryn.press(Qt::Key_Return);
        QTRY_COMPARE(opened.all(), QStringList{world.endpoints.base(Service::RobloxSite) + "/download"});
        oryn.click("robloxMenu");
        oryn.click("Open launcher data");
        // last() can be called because the list already holds the download link from the step
        // before.
        QTRY_COMPARE(opened.all().last(), world.services().robloxPaths.support());

        oryn.click("Add account");
        QCOMPARE(oryn.property("breadcrumb", "crumbs"), (QStringList{"Roblox", "Accounts"}));
    }

    void theSwarmJoinsTheMainsServerWithoutTheExpiredAlt()
    {
        RobloxWorld world;
        OrynWindow oryn(world);
        QVERIFY(opensLoadedHome(oryn));
        QVERIFY(oryn.sees("Online") && oryn.sees("Main isn't in a game"));
        // With the main in no game there is no server or place to send alts to, so both buttons
        // are off.
        QVERIFY(!oryn.isEnabled("Swarm join · 2 alts") && !oryn.isEnabled("Alts together"));

        world.roblox.setInGame(robloxMain, robloxPlace(1), world.job(1, 5));
        world.clock.advance(45s);
        QVERIFY(oryn.sees("Playing Ember Peak Survival") && oryn.sees("Joins main's exact server"));
        oryn.click("Swarm join · 2 alts");
        QVERIFY(world.joined(2));
        // Both alts land in the main's own server, in the order of the list. The expired third alt
        // has no entry.
        QCOMPARE(world.roblox.joins, (QList<RobloxState::Join>{{robloxAlts[0], robloxPlace(1), world.job(1, 5)},
                                                               {robloxAlts[1], robloxPlace(1), world.job(1, 5)}}));

        oryn.click("Stop");
        // Return comes while the choice behind Stop is open, and must not start a launch from the
        // page underneath.
        oryn.press(Qt::Key_Return);
        QVERIFY(!world.services().robloxLauncher.isBusy());
        oryn.click("Quit all windows");
        QVERIFY(oryn.lacks("Stop"));
        QTRY_VERIFY(world.robloxClients.running().isEmpty());
    }

    void altsGoTogetherWhenTheMainsServerIsHidden()
    {
        RobloxWorld world;
        world.roblox.setInGame(robloxMain, robloxPlace(1), world.job(1, 5));
        // Roblox then tells the place but not the server, so the alts can follow into the same
        // game only.
        world.roblox.user(robloxMain).hidesServer = true;
        // The Roblox app itself is signed in as an alt, which is what the hint about switching
        // back answers to.
        world.robloxClients.signInApp(robloxAlts[2]);
        OrynWindow oryn(world);
        QVERIFY(opensLoadedHome(oryn));
        QVERIFY(oryn.sees("Server hidden · joins same game"));
        QVERIFY(oryn.sees("Roblox app is signed in as alt @old_fern_2019. Switch back to Nova in Roblox once."));

        oryn.click("Alts together");
        QVERIFY(world.joined(2));
        QCOMPARE(world.roblox.joins[0].placeId, robloxPlace(1));
        // Which server they get is left open; what counts is that both get the same one.
        QCOMPARE(world.roblox.joins[0].jobId, world.roblox.joins[1].jobId);
    }

    void aFailureWaitsForTheSectionAndReturnOnlyDismissesIt()
    {
        RobloxWorld world;
        OrynWindow oryn(world);
        RobloxLauncher &launcher = world.services().robloxLauncher;
        // Catches a launch that started and ended between two checks, which a look at isBusy()
        // would miss.
        QSignalSpy launches(&launcher, &RobloxLauncher::busyChanged);
        // Reported before the tab has been opened, so the launcher has to keep the message until
        // there is a page to show it.
        launcher.report("It went wrong.");
        oryn.open("roblox");
        QVERIFY(oryn.sees("It went wrong.") && oryn.lacks("Open Settings"));

        // With a message up, Return belongs to the message. Were it to reach the page's main
        // button too, the spy would count a launch.
        oryn.press(Qt::Key_Return);
        QVERIFY(oryn.lacks("It went wrong."));
        QVERIFY(!launcher.errorMessage());
        QCOMPARE(launches.size(), 0);
    }

    void tilesAndFriendsPlayAsTheActiveAccountElseTheMain()
    {
        OpenedItems opened;
        RobloxWorld world;
        OrynWindow oryn(world);
        QVERIFY(opensLoadedHome(oryn));
        oryn.click("Theo");
        oryn.click("Atlas");
        // Two friends were clicked but one join is expected: Theo can't be joined, and Atlas leads
        // to the second server of his place.
        QVERIFY(world.joined(1));
        QCOMPARE(world.roblox.joins.last(), (RobloxState::Join{robloxMain, robloxPlace(2), world.job(2, 1)}));
        // The card of the main's visit comes once its client is seen, and moves the tiles below it down: the pointer
        // must not find itself off the tile that it hovers.
        QVERIFY(oryn.sees("Copy invite"));

        // From here on the active account goes before the main, which stays Nova.
        world.services().accounts.setActive(world.account(robloxAlts[1]).id, Roblox::gameId);
        const Target tile("Neon Drift League", "Top Trending");
        oryn.hover(tile);
        // The tile's name picks its own play button out of those of the other tiles.
        oryn.click({"playNow", tile.name});
        QVERIFY(world.joined(2));
        QCOMPARE(world.roblox.joins.last().userId, robloxAlts[1]);
        QCOMPARE(world.roblox.joins.last().placeId, robloxPlace(3));
        QVERIFY(oryn.sees("as Nova"));

        oryn.rightClick(tile);
        QVERIFY(oryn.sees("Send 2 alts here · one server"));
        oryn.click("Play as");
        // An account picked in the menu goes before the active one, so the third join is the first
        // alt's.
        oryn.click("Farming alt");
        QVERIFY(world.joined(3));
        QCOMPARE(world.roblox.joins.last().userId, robloxAlts[0]);

        const QString site = world.endpoints.base(Service::RobloxSite);
        oryn.rightClick(tile);
        oryn.click("Copy link");
        QCOMPARE(Clipboard::text(), site + "/games/7400000103");
        oryn.rightClick("Theo");
        // The menu of a friend who can't be joined has no Join, in keeping with the click on him
        // above.
        QVERIFY(oryn.sees("View profile") && oryn.lacks("Join"));
        oryn.click("View profile");
        QTRY_COMPARE(opened.all(), QStringList{site + "/users/4200000004/profile"});
    }

    void theVisitInProgressLeadsToItsPageUntilTheTabChanges()
    {
        RobloxWorld world;
        OrynWindow oryn(world);
        // Empty while the home page shows, and the id of the place while a game's page is open.
        const auto openPlace = [&] { return oryn.property("robloxSection", "placeId").toString(); };
        QVERIFY(opensLoadedHome(oryn));
        const auto client =
            world.robloxClients.start(robloxMain, RobloxJoinTarget::server(robloxPlace(1), world.job(1, 5)));
        // Two different texts: the heading of the visit's card, and the note on the place's tile.
        QVERIFY(oryn.sees("PLAYING NOW") && oryn.sees("Playing now"));
        oryn.click("Copy invite");
        QCOMPARE(Clipboard::text(), "roblox://experiences/start?placeId=7400000101&gameInstanceId=" + world.job(1, 5));

        oryn.click("Game page");
        // Home is already the current tab, so the click leaves the game's page open. FastFlags
        // beside it tells this Home from others.
        oryn.click({"Home", "FastFlags"});
        QCOMPARE(openPlace(), "7400000101");
        // A real change of tab closes the game's page, so coming back to Home starts at the top
        // again.
        oryn.click("Mods");
        QCOMPARE(openPlace(), "");

        oryn.click({"Home", "FastFlags"});
        world.robloxClients.leave(client);
        // Only the beginning of the note is matched, as the rest depends on the time that has
        // passed.
        QVERIFY(oryn.lacks("PLAYING NOW") && oryn.seesPart("Played "));
        oryn.click("Pocket Orchard");
        QCOMPARE(openPlace(), "7400000105");
        oryn.click("Back");
        QVERIFY(oryn.sees("Hello, Nova"));
    }

    void aFormerMainsGameIsNotShownAsPlaying()
    {
        RobloxWorld world;
        OrynWindow oryn(world);
        QVERIFY(opensLoadedHome(oryn));
        world.robloxClients.start(robloxMain, RobloxJoinTarget::server(robloxPlace(1), world.job(1, 5)));
        QVERIFY(oryn.sees("PLAYING NOW"));

        // The client goes on running. Its visit stops being the current one because its account is
        // no longer the main, not because it ended.
        world.services().accounts.setMain(world.account(robloxAlts[0]).id, Roblox::gameId);
        QVERIFY(oryn.lacks("PLAYING NOW") && oryn.seesPart("Played "));
    }

    void aNewMainShowsNothingOfTheFormerOne()
    {
        RobloxWorld world;
        OrynWindow oryn(world);
        AccountStore &accounts = world.services().accounts;
        StandInServer &presence = world.roblox.server(Service::RobloxPresence);
        // Without these shelves a title such as "Midnight Bakery" can't be on the page by way of
        // them, which would spoil the checks that it has gone.
        world.roblox.exploreRows.clear();
        oryn.open("roblox");
        QVERIFY(oryn.sees("Online") && oryn.sees("Friends (11)") && oryn.sees("Midnight Bakery"));

        // Holds the answers about presence, so that a refresh for the old main is still open when
        // the main changes.
        presence.hold("/");
        oryn.click("refreshFriends");
        QTRY_VERIFY(presence.heldCount() > 0);
        // A refresh keeps the old list in view and only locks its button.
        QVERIFY(oryn.sees("Atlas") && !oryn.isEnabled("refreshFriends"));

        accounts.setMain(world.account(robloxAlts[0]).id, Roblox::gameId);
        QVERIFY(oryn.sees("Checking status…") && oryn.sees("as Farming alt"));
        QVERIFY(oryn.lacks("Atlas") && oryn.lacks("Midnight Bakery"));
        // Answers for the former main and for the new one are let go together. Eleven friends or
        // Atlas on the page would mean that the former main's were taken.
        presence.release();
        QVERIFY(oryn.sees("Offline") && oryn.sees("Friends (4)") && oryn.sees("Tidepool Tycoon"));
        QVERIFY(oryn.lacks("Atlas"));

        // With no main the page asks for one, and the account picked there fills the page in turn.
        accounts.setMain(std::nullopt, Roblox::gameId);
        oryn.click({"Pebble", "Pick your main account"});
        QVERIFY(oryn.sees("Hello, Pebble") && oryn.sees("No friends yet."));
    }

    void leavingThePageCancelsItsLoadsButNotARefresh()
    {
        RobloxWorld world;
        OrynWindow oryn(world);
        const RobloxFriendList &friends = world.services().robloxHome.friends;
        StandInServer &server = world.roblox.server(Service::RobloxFriends);
        server.hold("/");
        oryn.open("roblox");
        QTRY_COMPARE(server.heldCount(), 1);
        // Leaving the page drops the load that the page itself began. A cancelled load is not a
        // failed one, so it ends without an error.
        oryn.open("__settings");
        QTRY_VERIFY(!friends.loadingFriends());
        QVERIFY(!friends.friendsError());
        server.release();

        server.interfere("/", {.status = 500});
        oryn.open("roblox");
        QVERIFY(oryn.sees("Couldn't load friends."));
        // The friends failed to load just now, so the eleven at the end can only come from this
        // refresh.
        server.hold("/");
        oryn.click("refreshFriends");
        QTRY_COMPARE(server.heldCount(), 1);
        // A refresh that the user asked for goes on without the page: its answer is taken although
        // Settings is open.
        oryn.open("__settings");
        server.release();
        QTRY_COMPARE(friends.friends().size(), 11);
    }

    void theWheelScrollsThePageAcrossItsShelves()
    {
        RobloxWorld world;
        OrynWindow oryn(world);
        QVERIFY(opensLoadedHome(oryn));
        oryn.hover("Atlas");
        // Looked up anew at each call, as the friend's place in the scene is what changes.
        const auto bubble = [&] { return oryn.find("Atlas")->mapToScene({10, 10}); };
        const QPointF before = bubble();
        // One notch down, 120 being the usual step of a wheel, sent right over a shelf that runs
        // sideways.
        QWheelEvent wheel(before, before, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&oryn.window(), &wheel);
        QTRY_VERIFY(bubble().y() < before.y());
        // The page moved and the shelf did not; a shelf that took the wheel for itself would have
        // shifted the friend sideways.
        QCOMPARE(bubble().x(), before.x());
    }

    void markupInANameIsShownAsText()
    {
        RobloxWorld world;
        StandInServer trap;
        // An image tag that points at a server of the test's own. Read as rich text, it would make
        // a request there.
        const QString markup = "<img src='" + trap.base() + "/seen'>";
        world.roblox.game(robloxPlace(0)).name = markup + "game";
        world.roblox.user(4'200'000'002).displayName = markup + "friend";
        world.roblox.exploreRows.first().title = markup + "shelf";
        OrynWindow oryn(world);
        QVERIFY(opensLoadedHome(oryn));
        QVERIFY(oryn.sees(markup + "game") && oryn.sees(markup + "shelf"));
        // The friend's name is shown a second time in the tip, which needs the pointer over it.
        oryn.hover(markup + "friend");
        QVERIFY(oryn.sees("Join " + markup + "friend"));
        // Gives pictures the time to load first, since a request that hasn't been made yet would
        // go unseen.
        oryn.waitForPictures();
        QVERIFY(trap.requests().isEmpty());
    }
};

QTEST_MAIN(RobloxHomePageTest)
#include "RobloxHomePageTest.moc"
