#include "support/Await.h"
#include "views/theme/Clipboard.h"
#include "views/window/OrynWindow.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Too large for 32 bits, so an id cut short on its way would show in the paths and links below.
constexpr qint64 place = 7'000'000'001;
constexpr int patience = 30'000;
const QString publicList = u"/v1/games/%1/servers/Public"_s.arg(place);
const QString privateList = u"/v1/games/%1/private-servers"_s.arg(place);

/// One experience on the home tab, and a main with two alts.
struct Arcade : World {
    Arcade()
    {
        // The members below are initialised before this body runs, so the game and the main's id
        // already exist here.
        roblox.exploreRows = {{"Popular", {place}}};
        services().accounts.setMain(main.id, main.gameId);
        services().robloxLauncher.setPace(Pace::Fast);
        clock.setMode(TestClock::Mode::Running, 4);
    }

    /// The job ids are "server10-id" and up, with 1, 2, 3… players.
    void addServers(int count)
    {
        // addServers(2) makes server10-id with 1 player and server11-id with 2. Starting at 10
        // keeps the number at two digits, which listedServers() counts on.
        for (int index = 0; index < count; ++index)
            roblox.addServer(place, index + 1, u"server%1-id"_s.arg(10 + index));
    }
    // A default client stands in while the user has none, so a test can poll this from before the
    // launch.
    QString jobOf(qint64 userId) const { return robloxClients.ofUser(userId).value_or(SeenClient()).jobId; }

    RobloxState::Game &game = roblox.addGame(place, "Kite Race");
    StandInServer &games = roblox.server(Service::RobloxGames);
    Account main = addRobloxAccount(1, "Nova");
    Account alt = addRobloxAccount(2, "Comet");
    Account otherAlt = addRobloxAccount(3, "Pebble");
};

void openFromTile(OrynWindow &oryn, const QString &name = "Kite Race")
{
    oryn.open("roblox");
    oryn.click(name);
}

QStringList listedServers(const UiDriver &ui)
{
    // The page shows the first eight characters of a job id and an ellipsis: "server10-id" becomes
    // "server10…". The anchors keep longer texts out of the count.
    return ui.texts().filter(QRegularExpression("^server\\d\\d…$"));
}

} // namespace

class RobloxGamePageTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheExperienceWithItsNamesAsText()
    {
        Arcade world;
        StandInServer tracker;
        // Shown as rich text, this would fetch a picture from the tracker, and the request would
        // give it away.
        const QString markup = u"<img src='%1/pixel'>"_s.arg(tracker.base());
        world.game.name = world.game.creator = markup;
        world.game.description = markup + QString("\nRace!").repeated(60);
        world.roblox.addPrivateServer(place, markup + "!", 1);
        OrynWindow oryn(world);
        openFromTile(oryn, markup);
        QVERIFY(oryn.sees(QString("By " + markup)));
        QVERIFY(oryn.sees(QString(markup + "!")));
        QVERIFY(oryn.sees("No public servers right now."));

        oryn.click("Previous screenshot");
        // Going back from the first screenshot wraps round to index 2, and going on from there
        // returns to 0.
        QCOMPARE(oryn.property("screenshot", "url").toUrl(), world.roblox.screenshotURL(place, 2));
        oryn.click("Next screenshot");
        QCOMPARE(oryn.property("screenshot", "url").toUrl(), world.roblox.screenshotURL(place, 0));
        oryn.click("gameMenu");
        oryn.click("Copy link");
        QCOMPARE(Clipboard::text(), world.endpoints.base(Service::RobloxSite) + "/games/7000000001");

        const double shortened = oryn.property("description", "height").toDouble();
        oryn.click("Show more");
        QTRY_VERIFY(oryn.property("description", "height").toDouble() > 9 * shortened);
        // The tracker is asked about only after pictures have had time to load; a check before
        // that could pass too early.
        oryn.waitForPictures();
        QVERIFY(tracker.requests().isEmpty());

        oryn.click("Back");
        QVERIFY(oryn.sees("Popular"));
        oryn.find("robloxSection")->setProperty("placeId", "404");
        QVERIFY(oryn.sees("Couldn't load this game."));
    }

    void sortsAndPagesPublicServers()
    {
        Arcade world;
        world.game.maxPlayers = 28;
        world.addServers(30);
        // The first load uses up this refusal, so the refresh after it succeeds.
        world.games.interfere(publicList, {.status = 400});
        OrynWindow oryn(world);
        openFromTile(oryn);
        QVERIFY(oryn.sees("Couldn't load servers."));
        oryn.click("Refresh servers");
        QVERIFY(oryn.sees("30/28"));
        // A page holds 25, fullest first: 30 players down to 6. The servers with 5 down to 1 are
        // left for the second page.
        QCOMPARE(listedServers(oryn).size(), 25);
        // 30 of 28 is a ratio above 1, where a bar that simply followed the ratio would outgrow a
        // full one.
        QCOMPARE(oryn.property({"serverFill", "30/28"}, "width").toInt(), 140);
        QVERIFY(!oryn.isEnabled({"Join", "30/28"}));

        // This pushes the last server of the first page onto the second.
        world.roblox.addServer(place, 27, "server99-id");
        oryn.click("Load more");
        QVERIFY(oryn.sees("1/28"));
        // The second page now starts with the 6-player server that is already listed. 25 and 6
        // make 30 because that one is shown once; server99 sits among the first 25 places, which
        // aren't loaded again here.
        QCOMPARE(listedServers(oryn).size(), 30);
        QVERIFY(oryn.lacks("Load more"));

        oryn.click("Refresh servers");
        QVERIFY(oryn.lacks("1/28"));
        world.games.hold(publicList);
        oryn.click("Load more");
        QTRY_COMPARE(world.games.heldCount(), 1);
        // New requests pass from here on, while the one already held stays back until release().
        world.games.stopHolding();
        oryn.click("Fewest players");
        QVERIFY(oryn.lacks("30/28"));
        // A cursor belongs to the order it was given for, so a change of order has to start
        // without one.
        QVERIFY(world.games.requests(publicList).last().query("cursor").isEmpty());
        // The old order's second page arrives now. It must not disturb the new list, which still
        // has to lead on from its own first page.
        world.games.release();
        oryn.click("Load more");
        QVERIFY(oryn.sees("27/28"));
        // Of the 31 servers, those with 28, 29 and 30 players are full and are left out in this
        // order, which leaves 28.
        QCOMPARE(listedServers(oryn).size(), 28);
    }

    void privateServersBelongToOneAccount()
    {
        Arcade world;
        RobloxReleases::install();
        world.roblox.addPrivateServer(place, "Hangar", 1);
        const QString denJob = world.roblox.addPrivateServer(place, "Den", 3).jobId;
        // The last one added is Den: Pebble owns it and Comet may enter, so Comet's list has Den
        // but not Hangar.
        world.game.privateServers.last().members = {2};
        AccountStore &accounts = world.services().accounts;
        OrynWindow oryn(world);
        openFromTile(oryn);
        QVERIFY(oryn.sees("Yours"));

        world.games.hold(privateList);
        oryn.click("Refresh private servers");
        QTRY_COMPARE(world.games.heldCount(), 1);
        world.games.stopHolding();
        // Nova's list is still on its way when Comet becomes the main. Hangar has to go at once
        // and stay away when that answer comes.
        accounts.setMain(world.alt.id, world.alt.gameId);
        QVERIFY(!oryn.find("Hangar"));
        QVERIFY(oryn.sees("by Pebble (@Pebble)"));
        world.games.release();
        oryn.click({"Join", "Den"});
        QTRY_COMPARE_WITH_TIMEOUT(world.jobOf(2), denJob, patience);
        // Checked again after the launch, by when the late answer has had time to do its harm.
        QVERIFY(!oryn.find("Hangar"));

        // The session ends at Roblox only. The app learns of it when it loads the list as Pebble,
        // and then stores the status.
        world.roblox.expire(3);
        accounts.setMain(world.otherAlt.id, world.alt.gameId);
        QVERIFY(oryn.sees("Session expired for Pebble. Sign in again in Accounts."));
        QCOMPARE(accounts.account(world.otherAlt.id)->status, Account::Status::Expired);
    }

    void spreadsSignedInAltsAwayFromOccupiedServers()
    {
        Arcade world;
        RobloxReleases::install();
        QStringList jobs;
        for (int playing = 1; playing <= 4; ++playing)
            jobs << world.roblox.addServer(place, playing);
        world.services().accounts.setStatus(world.addRobloxAccount(4, "Fern").id, Account::Status::Expired);
        // Only Roblox knows where the main is, and only its log tells where the guest is.
        world.roblox.setInGame(1, place, jobs[0]);
        world.roblox.addUser(5, "Guest");
        world.robloxClients.start(5, RobloxJoinTarget::server(place, jobs[1]));
        // Lets the app find the guest's client before the alts are sent.
        awaited(world.services().rejoiner.scan({}));
        OrynWindow oryn(world);
        oryn.open("roblox");
        // Without the main's job id, the spread would not know that jobs[0] is taken.
        QTRY_VERIFY_WITH_TIMEOUT(world.services().robloxHome.main.mainStatus().value_or(MainStatus()).jobId, patience);
        oryn.click({"Kite Race", "Popular"});
        oryn.click("sendAlts");
        oryn.click("Spread out · one per server");
        // Compared as sets, since it doesn't matter which alt gets which of the two free servers.
        QTRY_COMPARE_WITH_TIMEOUT(QSet({world.jobOf(2), world.jobOf(3)}), QSet({jobs[2], jobs[3]}), patience);
        // The guest, Comet and Pebble. Fern's expired sign-in and the main add no client.
        QCOMPARE(world.robloxClients.all().size(), 3);
    }

    void joinsTheChosenServerAsTheActiveAccount()
    {
        Arcade world;
        RobloxReleases::install();
        world.game.maxPlayers = 3;
        world.addServers(2);
        world.services().accounts.setActive(world.alt.id, world.alt.gameId);
        OrynWindow oryn(world);
        openFromTile(oryn);
        QVERIFY(oryn.sees("Play as Comet"));
        oryn.click({"serverMenu", "2/3"});
        // One place is free at 2 of 3, too few for two alts.
        QVERIFY(!oryn.isEnabled("Send 2 alts here"));
        oryn.click("Copy invite link");
        QVERIFY(Clipboard::text().endsWith("/games/start?placeId=7000000001&gameInstanceId=server11-id"));
        oryn.click({"Join", "2/3"});
        QTRY_COMPARE_WITH_TIMEOUT(world.jobOf(2), "server11-id", patience);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(RobloxGamePageTest)
#include "RobloxGamePageTest.moc"
