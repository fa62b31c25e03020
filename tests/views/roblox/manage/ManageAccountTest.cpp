#include "standins/desktop/OpenedItems.h"
#include "support/Await.h"
#include "views/window/OrynWindow.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {

// The service paths in the tests write this id out, as in "/v1/users/1/friends", so the two have
// to change together.
constexpr qint64 nova = 1;

/// The real window, with the account "Nova" ready to be managed.
struct Rig {
    Rig() { world.clock.setMode(TestClock::Mode::Running, 20); }

    void open(const QString &tab)
    {
        oryn.open("__accounts");
        // The second text says which one is meant: the menu button that goes with Nova.
        oryn.click({"accountMenu", "Nova"});
        oryn.click("Manage…");
        show(tab);
    }

    // The container is named because a word such as "Friends" can stand elsewhere in the sheet as
    // well.
    void show(const QString &tab) { oryn.click({tab, "manageTabs"}); }

    void addRequest(qint64 id, const QString &name)
    {
        // The user name is the name in small letters, so "Ada" appears as @ada in messages.
        roblox.addUser(id, name.toLower(), name);
        roblox.addFriendRequest(id, nova);
    }

    void addFriends(int count)
    {
        for (int index = 1; index <= count; ++index) {
            // Friend 3 has the id 103, the user name "user_3" and the shown name "Pal 3". A later
            // call starts again from 101, so addFriends(2) after addFriends(1) brings Pal 2.
            roblox.addUser(100 + index, "user_" + QString::number(index), "Pal " + QString::number(index));
            roblox.befriend(nova, 100 + index);
        }
    }

    // Counts the waits of exactly this length. A run waits between two steps and not after the
    // last, so three requests make two.
    qsizetype pauses(Duration length) const { return world.clock.pauses().count(length); }

    bool spins() const
    {
        return std::ranges::any_of(ItemFinder::visibleItems(oryn.window(), false), [](const QQuickItem *item) {
            // QML gives its types class names such as "Spinner_QMLTYPE_12". If the type were
            // renamed, this would find nothing and the check for no spinner would pass without
            // testing it.
            return QString(item->metaObject()->className()).startsWith("Spinner_");
        });
    }

    // The order matters: the references below point into the world, the account is added before
    // the window is built, and the window, being last, is destroyed before the world that it uses.
    World world;
    RobloxStandIn &roblox = world.roblox;
    StandInServer &friends = roblox.server(Service::RobloxFriends);
    StandInServer &avatar = roblox.server(Service::RobloxAvatar);
    Account account = world.addRobloxAccount(nova, "nova_pilot", "Nova");
    AccountStore &accounts = world.services().accounts;
    OrynWindow oryn{world};
};

} // namespace

class ManageAccountTest : public QObject {
    Q_OBJECT

private slots:
    void aRefusedRequestStaysAndTheRestAreAccepted()
    {
        Rig rig;
        rig.addRequest(11, "Ada");
        rig.addRequest(12, "<b>Bo</b>");
        rig.addRequest(13, "Cy");
        rig.friends.interfere("/v1/users/12/accept", {.status = 400});
        // Refused and held as well: the run stops at this request, so its progress can be looked
        // at before the refusal arrives.
        rig.friends.hold("/v1/users/12/accept");
        rig.open("Requests");

        rig.oryn.click("Accept all");
        // The newest goes first: Cy is done, and Bo is the second of three.
        QVERIFY(rig.oryn.sees("Accepting 2/3…"));
        QVERIFY(!rig.oryn.isEnabled("Ignore all"));
        QVERIFY(!rig.oryn.isEnabled("Accept"));
        rig.friends.release();
        QVERIFY(rig.oryn.sees("Accepted 2 of 3."));
        QVERIFY(rig.oryn.sees("Friend requests · 1"));
        // The name has markup in it, which must be shown as it is and not turn bold.
        QCOMPARE(rig.oryn.property("<b>Bo</b>", "textFormat").toInt(), Qt::PlainText);
        // In the order of acceptance. The run went on to Ada after Bo was refused.
        QCOMPARE(rig.roblox.user(nova).friends, (QList<qint64>{13, 11}));
        QCOMPARE(rig.pauses(600ms), 2);

        // A click on the tab that already shows keeps the note; a change of tab clears it.
        rig.show("Requests");
        QVERIFY(rig.oryn.sees("Accepted 2 of 3."));
        rig.show("Friends");
        QVERIFY(rig.oryn.lacks("manageNote"));
    }

    void ownRequestsAreAcceptedAndOthersIgnored()
    {
        Rig rig;
        // Comet is both an account in the app and a sender, which earns the request its mark and
        // its own button.
        rig.world.addRobloxAccount(2, "comet", "Comet");
        rig.roblox.addFriendRequest(2, nova);
        rig.addRequest(11, "Ada");
        rig.addRequest(12, "Bo");
        rig.open("Requests");

        QVERIFY(rig.oryn.sees("ORYN"));
        rig.oryn.click("Accept my accounts (1)");
        QVERIFY(rig.oryn.sees("Accepted 1 of 1."));
        rig.oryn.click({"Ignore", "Ada"});
        QVERIFY(rig.oryn.sees("Ignored @ada."));
        // Comet was accepted and Ada ignored, so Bo is the one left.
        QCOMPARE(rig.roblox.user(nova).requests.size(), 1);

        rig.oryn.click("Ignore all");
        QVERIFY(rig.oryn.sees("Declines every pending request for Nova."));
        // The first click only asked. This is the button beside Cancel, not the one in the list
        // with the same words.
        rig.oryn.click({"Ignore all", "Cancel"});
        QVERIFY(rig.oryn.sees("Ignored 1 requests."));
        QVERIFY(rig.oryn.sees("No pending friend requests."));
        QVERIFY(rig.roblox.user(nova).requests.isEmpty());
        // Ignoring the rest made no friends: Comet alone, from the step before.
        QCOMPARE(rig.roblox.user(nova).friends, QList<qint64>{2});
    }

    void aDoubleClickActsOnTheRowWhereItBegan_data()
    {
        // Every row acts on Rook, 11, and expects Marlo's request to be untouched. slowHand
        // chooses two single clicks in place of a double-click.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("slowHand");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QList<qint64>>("friends");
        QTest::newRow("Accept") << "Accept" << false << "Accepted 1 of 1." << QList<qint64>{11};
        QTest::newRow("Accept, slow") << "Accept" << true << "Accepted 1 of 1." << QList<qint64>{11};
        QTest::newRow("Ignore, slow") << "Ignore" << true << "Ignored @rook." << QList<qint64>{};
    }

    void aDoubleClickActsOnTheRowWhereItBegan()
    {
        QFETCH(QString, button);
        QFETCH(bool, slowHand);
        QFETCH(QString, done);
        QFETCH(QList<qint64>, friends);
        Rig rig;
        // The newest first: Rook above Marlo.
        rig.addRequest(12, "Marlo");
        rig.addRequest(11, "Rook");
        rig.open("Requests");
        QVERIFY(rig.oryn.sees("Marlo"));

        // Rook's row goes before the second press, and Marlo's button comes up under the pointer.
        const auto rooksRowWent = [&] { return !rig.oryn.find("Rook"); };
        if (slowHand)
            rig.oryn.clickTwice({button, "Rook"}, rooksRowWent);
        else
            rig.oryn.doubleClick({button, "Rook"}, rooksRowWent);
        QVERIFY(rig.oryn.sees(done));
        // A run that the second press started would keep the tab busy until its end.
        QVERIFY(eventually([&] {
            const QQuickItem *marlos = rig.oryn.find({button, "Marlo"});
            // A missing Marlo ends the wait too; the checks after it then fail, as they expect his
            // request to be still there.
            return !marlos || marlos->isEnabled();
        }));
        // One request and the expected friends together show that the second press neither
        // accepted nor ignored Marlo.
        QVERIFY(rig.oryn.sees("Friend requests · 1"));
        QCOMPARE(rig.roblox.user(nova).requests.size(), 1);
        QCOMPARE(rig.roblox.user(nova).friends, friends);
    }

    void theSheetOpenedByTheKeyboardStartsAtItsFirstControl()
    {
        Rig rig;
        rig.oryn.open("__accounts");
        // The menu is reached and opened with keys alone, because the focus that a mouse leaves
        // behind is shown differently.
        rig.oryn.tabTo({"accountMenu", "Nova"});
        rig.oryn.press(Qt::Key_Return);
        QVERIFY(rig.oryn.sees("Manage…"));
        rig.oryn.press(Qt::Key_Down);
        rig.oryn.press(Qt::Key_Return);
        QVERIFY(rig.oryn.sees("Done"));
        // The focus is read once the sheet has come to rest, not on its way in.
        rig.oryn.settle();
        const QQuickItem *focused = rig.oryn.window().activeFocusItem();
        QVERIFY(focused);
        QCOMPARE(focused->property("text").toString(), "Profile");
        // In Qt Quick Controls this is true only for focus that came by the keyboard, so it stands
        // for the ring that the user sees.
        QVERIFY(focused->property("visualFocus").toBool());
    }

    void aRunOutlivesItsTabAndTheSheet()
    {
        Rig rig;
        for (const qint64 id : {11, 12, 13, 14})
            rig.addRequest(id, "Fan" + QString::number(id));
        // Pauses now last until the test moves the clock, so the run can be stopped after any
        // request.
        rig.world.clock.setMode(TestClock::Mode::Manual);
        rig.open("Requests");
        rig.oryn.click("Accept all");
        // The first request is done and the run is waiting. Moving the clock before the wait has
        // begun would not end it.
        QVERIFY(eventually([&] { return rig.pauses(600ms) == 1; }));

        rig.show("Appearance");
        QVERIFY(rig.oryn.sees("Nothing worn."));
        rig.world.clock.advance(600ms);
        // The progress is shown on the Appearance tab too, as the run belongs to the sheet and not
        // to the tab it started on.
        QVERIFY(rig.oryn.sees("Accepting 2/4…"));
        QVERIFY(eventually([&] { return rig.pauses(600ms) == 2; }));

        rig.oryn.press(Qt::Key_Escape);
        QVERIFY(rig.oryn.lacks("Done"));
        // The sheet is closed by now, and the third request still goes through.
        rig.world.clock.advance(600ms);
        QVERIFY(eventually([&] { return rig.pauses(600ms) == 3; }));
        // The third pause follows the third acceptance, with one request to go.
        QCOMPARE(rig.roblox.user(nova).friends.size(), 3);
        // The program then ends in the middle of the run.
    }

    void aLoadThatWasLeftOrOvertakenWritesNothing()
    {
        Rig rig;
        rig.addFriends(1);
        // This is the beginning of the path of the requests list. Its load is to fail, but only
        // after the tab has been left.
        rig.friends.interfere("/v1/my", {.status = 500});
        rig.friends.hold("/v1/my");
        rig.open("Requests");
        QVERIFY(eventually([&] { return rig.friends.heldCount() == 1; }));

        rig.friends.hold("/v1/users/1/friends");
        // Status 401 is how an ended session looks, so a late answer that was still heeded would
        // mark the account as expired.
        rig.friends.interfere("/v1/users/1/friends", {.status = 401});
        rig.show("Friends");
        QVERIFY(eventually([&] { return rig.friends.heldCount() == 2; }));
        // The refresh must get through while the two older loads stay held; that is how it
        // overtakes them.
        rig.friends.stopHolding();
        rig.oryn.click({"Refresh", "Friends · 0"});
        QVERIFY(rig.oryn.sees("Pal 1"));

        // Both failures arrive now: one for a tab that was left, one for a load that a newer one
        // has replaced.
        rig.friends.release();
        rig.addFriends(2);
        rig.oryn.click({"Refresh", "Friends · 1"});
        // Another load has come and gone since the release, so a note from the late failures would
        // have had time to appear.
        QVERIFY(rig.oryn.sees("Pal 2"));
        QVERIFY(!rig.oryn.find("manageNote"));
        QVERIFY(rig.accounts.account(rig.account.id)->status != Account::Status::Expired);
    }

    void aFailedFirstLoadGivesWay_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<bool>("paused");
        const auto add = [](const char *tab, const char *path, const QStringList &shown, const QStringList &absent) {
            // Each case makes two rows, such as "Friends" and "Friends, paused".
            for (const bool paused : {false, true})
                QTest::addRow("%s%s", tab, paused ? ", paused" : "") << tab << path << shown << absent << paused;
        };
        add("Requests", "/v1/my/friends/requests", {"Friend requests · 0", "Try again"},
            {"No pending friend requests."});
        add("Friends", "/v1/users/1/friends", {"Friends · 0", "Try again"}, {"No friends yet."});
        // What couldn't be checked isn't shown as fact, nor offered on it.
        add("My accounts", "/v1/users/1/friends/statuses", {"@comet · friendship unknown"},
            {"@comet · not friends", "Make friends", "Friend all (1)"});
    }

    /// The friends service is down from the start, or stops answering once the tab has asked and then goes down.
    void aFailedFirstLoadGivesWay()
    {
        QFETCH(QString, tab);
        QFETCH(QString, path);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        QFETCH(bool, paused);
        Rig rig;
        rig.world.addRobloxAccount(2, "comet", "Comet");
        if (paused)
            rig.friends.hold("/");
        else
            rig.friends.setDown(true);
        rig.open(tab);
        if (paused) {
            // The tab must have asked before the service goes down, or the paused rows would
            // repeat the plain ones.
            QVERIFY(eventually([&] { return !rig.friends.requests(path).isEmpty(); }));
            rig.friends.setDown(true);
        }

        QVERIFY(rig.oryn.sees("Couldn't connect to the server."));
        for (const QString &text : shown)
            QVERIFY2(rig.oryn.sees(text), qPrintable(text));
        // The failure is on the screen by now, so a text that claims an empty list would be there
        // as well.
        for (const QString &text : absent)
            QVERIFY2(!rig.oryn.find(text), qPrintable(text));
    }

    /// While the friends service is silent, a look at another tab and back waits on for the load that is under way in
    /// place of starting it over, and each list gives way once its own load has failed.
    void aListWaitsOnceAcrossTabsAndGivesWayWhenItsLoadFails()
    {
        Rig rig;
        rig.world.addRobloxAccount(2, "comet", "Comet");
        rig.friends.hold("/");
        const auto asked = [&](const QString &path) {
            // Only the exact path counts, because the requests for "/v1/users/1/friends" can
            // include those for its "/statuses".
            return std::ranges::count(rig.friends.requests(path), path, &ServedRequest::path);
        };
        const QString requests = "/v1/my/friends/requests";
        const QString friends = "/v1/users/1/friends";
        rig.open("Requests");
        QVERIFY(eventually([&] { return asked(requests) == 1; }));
        rig.show("Friends");
        QVERIFY(eventually([&] { return asked(friends) == 1; }));
        // A second visit to both tabs while their loads are still open. The counts below stay at 1
        // if neither load is started over.
        rig.show("Requests");
        rig.show("Friends");
        rig.show("My accounts");
        QVERIFY(eventually([&] { return asked(friends + "/statuses") == 1; }));
        QCOMPARE(asked(requests), 1);
        QCOMPARE(asked(friends), 1);
        // Waiting is not a failure yet, so there is no note.
        QVERIFY(rig.oryn.lacks("manageNote"));

        // Their requests fail; Friends and Requests had theirs while another tab showed.
        rig.friends.setDown(true);
        QVERIFY(rig.oryn.sees("Couldn't connect to the server."));
        // The loads for My accounts fail as well, and the link to Comet is given as unknown and
        // not as missing.
        QVERIFY(rig.oryn.sees("@comet · friendship unknown"));
        rig.show("Friends");
        QVERIFY(rig.oryn.sees("Couldn't connect to the server."));
        QVERIFY(rig.oryn.sees("Try again") && !rig.oryn.find("No friends yet."));
        rig.show("Requests");
        QVERIFY(rig.oryn.sees("Couldn't connect to the server."));
        QVERIFY(rig.oryn.sees("Try again") && !rig.oryn.find("No pending friend requests."));

        // Both have to be undone before the retry: a service that is up but still holding would
        // leave it waiting.
        rig.friends.stopHolding();
        rig.friends.setDown(false);
        rig.addRequest(11, "Ada");
        rig.oryn.click({"Refresh", "Friend requests · 0"});
        QVERIFY(rig.oryn.sees("Ada"));
        // A load that succeeds takes the old failure's note away.
        QVERIFY(rig.oryn.lacks("manageNote"));
    }

    /// The friends service takes connections and never answers, as one that has stopped does. Each list's load, and
    /// the home page's, wait to share the one connection to it that is being made, and each fails within its own
    /// tries.
    void eachListGivesWayWithinItsTriesWhileTheServiceIsSilent()
    {
        // The system completes connections to a listening socket by itself, and nothing here reads
        // from them.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        World world;
        // Set before the window is built, which a Rig would not allow. Over https the silence
        // leaves the TLS handshake unfinished, so the connection never becomes ready for use.
        world.endpoints.setBase(Service::RobloxFriends, "https://127.0.0.1:" + QString::number(silent.serverPort()));
        // An attempt waits 2 s for a word, and a load's three attempts take a little over 6 s.
        world.clock.setMode(TestClock::Mode::Running, 10);
        world.clock.setWebTimeoutsFollow(true);
        world.addRobloxAccount(nova, "nova_pilot", "Nova");
        world.addRobloxAccount(2, "comet", "Comet");
        OrynWindow oryn{world};
        oryn.open("__accounts");
        oryn.click({"accountMenu", "Nova"});
        oryn.click("Manage…");
        // Moving on at once leaves the earlier tab's load still waiting when the next one begins.
        for (const QString tab : {"Friends", "My accounts"})
            oryn.click({tab, "manageTabs"});

        // Each would otherwise wait out the tries of those before it.
        QVERIFY(eventually([&] { return oryn.find("@comet · friendship unknown"); }, 12s));
        QVERIFY(oryn.sees("The request timed out."));
        // In the status line, and in the list's place.
        const auto failedInPlace = [&] { return oryn.texts().count("The request timed out.") == 2; };
        oryn.click({"Friends", "manageTabs"});
        QVERIFY(eventually(failedInPlace));
        oryn.click({"Requests", "manageTabs"});
        QVERIFY(eventually(failedInPlace));
    }

    void aListThatCouldNotLoadSaysWhyInItsPlace_data()
    {
        using Change = std::function<void(Rig &)>;
        QTest::addColumn<QString>("tab");
        // The failure and the recovery are kept as functions, because the Rig they act on doesn't
        // exist until the row runs.
        QTest::addColumn<Change>("fail");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<Change>("recover");
        QTest::addColumn<QString>("loaded");
        const QString refused = "Couldn't connect to the server.";
        const Change friendsDown = [](Rig &rig) { rig.friends.setDown(true); };

        QTest::newRow("requests") << "Requests" << friendsDown << refused << "Friend requests · 0"
                                  << QStringList{"No pending friend requests."} << Change([](Rig &rig) {
                                         rig.friends.setDown(false);
                                         // Added only with the recovery, so seeing Ada proves that
                                         // the list was asked for again.
                                         rig.addRequest(11, "Ada");
                                     })
                                  << "Ada";
        QTest::newRow("friends") << "Friends" << friendsDown << refused << "Friends · 0"
                                 << QStringList{"No friends yet."} << Change([](Rig &rig) {
                                        rig.friends.setDown(false);
                                        rig.addFriends(1);
                                    })
                                 << "Pal 1";
        // Outfits aren't asked for without the look.
        QTest::newRow("look") << "Appearance" << Change([](Rig &rig) { rig.avatar.setDown(true); }) << refused
                              << "Wearing · 0" << QStringList{"Nothing worn.", "Outfits · 0"} << Change([](Rig &rig) {
                                     rig.avatar.setDown(false);
                                     rig.roblox.user(nova).look.assets = {900};
                                 })
                              << "Asset 900";
        QTest::newRow("outfits")
            << "Appearance" << Change([](Rig &rig) { rig.avatar.interfere("/v1/users/1/outfits", {.status = 500}); })
            << "Roblox returned HTTP 500." << "Outfits · 0"
            << QStringList{"No saved outfits. Save some in the Roblox avatar editor."}
            << Change([](Rig &rig) { rig.roblox.user(nova).outfits = {{.id = 70, .name = "Courier"}}; }) << "Courier";
    }

    /// A list whose first load failed says why where its rows would be, with no spinner for the load that has ended,
    /// and tries again.
    void aListThatCouldNotLoadSaysWhyInItsPlace()
    {
        using Change = std::function<void(Rig &)>;
        QFETCH(QString, tab);
        QFETCH(Change, fail);
        QFETCH(QString, failure);
        QFETCH(QString, heading);
        QFETCH(QStringList, absent);
        QFETCH(Change, recover);
        QFETCH(QString, loaded);
        Rig rig;
        // Done before the sheet opens, since the very first load is the one that has to fail.
        fail(rig);
        rig.open(tab);

        // Once in the status line and once where the rows would be.
        QVERIFY(eventually([&] { return rig.oryn.texts().count(failure) == 2; }));
        QVERIFY(rig.oryn.sees(heading));
        for (const QString &text : absent)
            QVERIFY2(!rig.oryn.find(text), qPrintable(text));
        QVERIFY(!rig.spins());

        recover(rig);
        rig.oryn.click("Try again");
        QVERIFY(rig.oryn.sees(loaded));
        QVERIFY(rig.oryn.lacks("Try again"));
        // The retry has to clear both places, the list's and the status line's.
        QVERIFY(rig.oryn.lacks(failure));
    }

    void aFailedLinkSaysWhy()
    {
        Rig rig;
        rig.world.addRobloxAccount(2, "comet", "Comet");
        rig.open("My accounts");
        // The link's state has to be loaded before the service goes down, or the tab would show it
        // as unknown and offer nothing to click.
        QVERIFY(rig.oryn.sees("@comet · not friends"));
        rig.friends.setDown(true);
        rig.oryn.click("Make friends");
        // The total counts the accounts that were tried, and the reason stands in brackets after
        // the name it belongs to.
        QVERIFY(rig.oryn.sees("Friends with 0 of 1. Comet: couldn't send (Couldn't connect to the server.)"));
        // The statuses that were loaded stay.
        QVERIFY(rig.oryn.sees("@comet · not friends"));
    }

    void failuresKeepTheListAndARemovedAccountCanBeClosed()
    {
        Rig rig;
        rig.addRequest(11, "Ada");
        rig.open("Requests");
        // The list has to be there first, as this is about failures that come after a good load.
        QVERIFY(rig.oryn.sees("Ada"));
        // "Refresh" is looked for beside "Accept all", which stands over this list.
        const Target refresh{"Refresh", "Accept all"};

        rig.friends.interfere("/v1/my", {.status = 500});
        rig.oryn.click(refresh);
        QVERIFY(rig.oryn.sees("Roblox returned HTTP 500."));
        // An error of the server says nothing about the session, so the sign-in keeps its status.
        QVERIFY(rig.accounts.account(rig.account.id)->status != Account::Status::Expired);

        rig.roblox.expire(nova);
        rig.oryn.click(refresh);
        QVERIFY(rig.oryn.sees("Nova's session expired. Sign in again from Accounts."));
        // An ended session does change the stored account, and still the rows that were loaded
        // stay in view.
        QCOMPARE(rig.accounts.account(rig.account.id)->status, Account::Status::Expired);
        QVERIFY(rig.oryn.sees("Ada"));

        // Removed under the open sheet, which then has no account to manage but must still offer a
        // way out.
        rig.accounts.remove(rig.account.id);
        QVERIFY(rig.oryn.sees("Account was removed."));
        rig.oryn.click({"Close", "Account was removed."});
        QVERIFY(rig.oryn.lacks("Account was removed."));
    }

    void theSearchFieldStaysWhileItHoldsText()
    {
        const OpenedItems opened;
        Rig rig;
        // Seven friends are enough for the search field to show. Six are not, which the end of the
        // test relies on.
        rig.addFriends(7);
        rig.open("Friends");

        // Spaces around the text and its case don't count: this finds user_3, shown as Pal 3.
        rig.oryn.fill("Search friends", " USER_3 ");
        QVERIFY(rig.oryn.lacks("Pal 1"));
        rig.oryn.click({"Profile", "Pal 3"});
        QTRY_COMPARE(opened.all(), QStringList{rig.world.endpoints.base(Service::RobloxSite) + "/users/103/profile"});

        rig.oryn.click({"Remove", "Pal 3"});
        QVERIFY(rig.oryn.sees("Nova and @user_3 will no longer be friends."));
        rig.oryn.click("Remove friend");
        QVERIFY(rig.oryn.sees("Removed @user_3."));
        QVERIFY(!rig.roblox.user(nova).friends.contains(103));
        QVERIFY(rig.oryn.sees("Friends · 6"));
        // Down to six friends, the field stays because it holds text, and the message quotes that
        // text as typed, spaces included.
        QVERIFY(rig.oryn.sees("No friends match “ USER_3 ”."));

        rig.oryn.fill("Search friends", "x");
        // Typing a letter and deleting it empties the field as a user would. With six friends and
        // no text, it then goes.
        rig.oryn.press(Qt::Key_Backspace);
        QVERIFY(rig.oryn.sees("Pal 1"));
        QVERIFY(rig.oryn.lacks("Search friends"));
    }

    void returnInTheSheetNeverPressesPlay()
    {
        Rig rig;
        // Installed and listed in the library, so that the page behind the sheet has a Play
        // button.
        RobloxReleases::install();
        rig.world.services().library.refresh();
        rig.addFriends(7);
        rig.oryn.open("roblox");
        rig.oryn.click("Accounts");
        // Play is what Return presses on this page, so the test means something only if that holds
        // before the sheet opens.
        QVERIFY(rig.oryn.property("Play", "isDefault").toBool());
        // The old SIGNAL form is needed because find() gives a plain item, and the clicked signal
        // is known only to its actual type at run time.
        const QSignalSpy played(rig.oryn.find("Play"), SIGNAL(clicked()));

        rig.oryn.click({"accountMenu", "Nova"});
        rig.oryn.click("Manage…");
        rig.show("Friends");
        // Return is tried with the tab open, from within the search field, and over the question
        // about removing a friend.
        rig.oryn.press(Qt::Key_Return);
        rig.oryn.fill("Search friends", "pal");
        rig.oryn.press(Qt::Key_Return);
        rig.oryn.click({"Remove", "Pal 1"});
        QVERIFY(rig.oryn.sees("Remove friend"));
        rig.oryn.press(Qt::Key_Return);
        // The question is still open: Return doesn't confirm a removal either.
        QVERIFY(rig.oryn.sees("Remove friend"));
        QVERIFY(played.isEmpty());
    }

    void ownAccountsAreLinkedFromBothSides()
    {
        Rig rig;
        rig.world.addRobloxAccount(2, "comet", "Comet");
        rig.world.addRobloxAccount(3, "pebble", "Pebble");
        rig.world.addRobloxAccount(4, "moss", "Moss");
        rig.world.addRobloxAccount(5, "fern", "Fern");
        // The first argument is the sender. Nova has asked Comet, and Pebble has asked Nova, so
        // both links need nothing but an acceptance.
        rig.roblox.addFriendRequest(nova, 2);
        rig.roblox.addFriendRequest(3, nova);
        // Nova can't send new requests now, which stops Moss and Fern but not the two links that
        // are already half made.
        rig.roblox.user(nova).needsCaptcha = true;
        rig.open("My accounts");

        QVERIFY(rig.oryn.sees("@comet · request sent"));
        QVERIFY(rig.oryn.sees("@pebble · wants to be friends"));
        rig.oryn.click("Friend all (4)");
        QVERIFY(rig.oryn.sees("Friends with 2 of 4. Roblox asked for a captcha for Moss, Fern; send those from the "
                              "Roblox app or website."));
        QCOMPARE(rig.roblox.user(nova).friends, (QList<qint64>{2, 3}));
        // Four accounts, with a wait between each two.
        QCOMPARE(rig.pauses(1500ms), 3);

        // It is the account that should accept whose session has ended.
        rig.roblox.user(nova).needsCaptcha = false;
        rig.roblox.expire(5);
        // Only Moss and Fern are left to link.
        rig.oryn.click("Friend all (2)");
        QVERIFY(rig.oryn.sees("Friends with 1 of 2. Fern: sent, but couldn't accept on Fern (Fern's session expired. "
                              "Sign in again from Accounts.)"));
        QVERIFY(rig.oryn.sees("@moss · friends"));
        QVERIFY(rig.oryn.sees("@fern · sign-in expired"));
        // Fern isn't a friend yet, but nothing is offered for an account whose sign-in has
        // expired.
        QVERIFY(rig.oryn.lacks("Make friends"));
        // Fern's ended session must not be put down to Nova, who sent the request.
        QVERIFY(rig.accounts.account(rig.account.id)->status != Account::Status::Expired);
    }

    void theTabStaysPutWhenTheStatusLineComes()
    {
        Rig rig;
        rig.world.addRobloxAccount(2, "comet", "Comet");
        rig.world.addRobloxAccount(3, "pebble", "Pebble");
        // Makes the first attempt end in a message too long for its line.
        rig.roblox.user(nova).needsCaptcha = true;
        rig.open("My accounts");
        QVERIFY(rig.oryn.sees("Friend all (2)"));
        const auto headingY = [&] {
            // Once the window has laid out what came.
            rig.oryn.grab();
            const QQuickItem *heading = rig.oryn.find("Your other accounts");
            return heading ? heading->mapToScene({0, 0}).y() : -1;
        };
        // Taken before there is a status line; a line that pushed the content down would change
        // it.
        const qreal before = headingY();

        rig.oryn.click("Friend all (2)");
        const QString captcha =
            "Friends with 0 of 2. Roblox asked for a captcha for Comet, Pebble; send those from the "
            "Roblox app or website.";
        QVERIFY(rig.oryn.sees(captcha));
        QCOMPARE(headingY(), before);
        // Longer than its line, which it keeps to: the tip has it whole.
        QVERIFY(rig.oryn.property(captcha, "truncated").toBool());
        rig.oryn.hover(captcha);
        // Once in the cut line and once in the tip.
        QVERIFY(eventually([&] { return rig.oryn.texts().count(captcha) == 2; }));

        rig.roblox.user(nova).needsCaptcha = false;
        rig.oryn.click("Friend all (2)");
        QVERIFY(rig.oryn.sees("Friends with 2 of 2."));
        // Replacing the long message with a short one must not move the heading either.
        QCOMPARE(headingY(), before);
    }

    void theHeadingStaysWholeWhenItsButtonComesWithTheFirstFrame()
    {
        Rig rig;
        rig.world.addRobloxAccount(2, "comet", "Comet");
        rig.open("Requests");
        // The answer comes before the window has drawn the new tab, as it does when the services are quick.
        rig.oryn.clickBeforeAFrame({"My accounts", "manageTabs"}, [&] { return rig.oryn.find("Friend all (1)"); });
        // Has the window draw, so the sizes below are those of a finished layout.
        rig.oryn.grab();

        const QQuickItem *heading = rig.oryn.find("Your other accounts");
        QVERIFY(heading);
        QVERIFY(!heading->property("truncated").toBool());
        // Measured by the width that the whole text needs and not by the item's own, so text
        // running out under a button counts as an overlap.
        const QRectF text = heading->mapRectToScene(QRectF(0, 0, heading->implicitWidth(), heading->height()));
        // Both controls that share the heading's row are checked, each against the full text.
        for (const Target &control : {Target("Friend all (1)"), Target("Refresh", "Your other accounts")}) {
            const QQuickItem *item = rig.oryn.find(control);
            QVERIFY(item);
            QVERIFY2(!text.intersects(item->mapRectToScene(item->boundingRect())), qPrintable(control.name));
        }
    }

    void aLookIsChangedAndRefusedItemsAreCounted()
    {
        Rig rig;
        rig.world.addRobloxAccount(2, "comet", "Comet");
        // Comet wears 902 and 904, and Nova doesn't own 902, so one item will be refused when the
        // look is copied.
        rig.roblox.user(2).look.assets = {902, 904};
        RobloxState::User &user = rig.roblox.user(nova);
        user.look.assets = {900};
        user.unownedAssets = {902, 903};
        user.outfits = {{.id = 70, .name = "Courier", .look = {.assets = {901, 902, 903}}}};
        rig.open("Appearance");

        rig.oryn.click("R15");
        rig.oryn.click("R6");
        QVERIFY(rig.oryn.sees("Body type set to R6."));
        QCOMPARE(user.look.type, "R6");

        rig.oryn.click("Wear Courier");
        // Courier has 901, 902 and 903. Nova doesn't own the last two, so 901 is worn and 2 are
        // counted as skipped.
        QVERIFY(rig.oryn.sees("Wearing Courier; 2 item(s) skipped."));
        QVERIFY(rig.oryn.sees("Asset 901"));

        rig.oryn.click("Another account…");
        rig.oryn.click("Comet");
        QVERIFY(rig.oryn.sees("Give Nova Comet's look?"));
        // Here Return does accept the question, unlike the one about removing a friend.
        rig.oryn.press(Qt::Key_Return);
        QVERIFY(rig.oryn.sees("Copied Comet's look; 1 item(s) not owned by Nova, skipped."));
        QVERIFY(rig.oryn.sees("Asset 904"));

        // Refuses one change. The item has to stay on, so that the second click still finds
        // something to take off.
        rig.avatar.interfere("/v1/avatar/set-wearing-assets", {.status = 400});
        rig.oryn.click("Take off");
        QVERIFY(rig.oryn.sees("Roblox returned HTTP 400."));
        rig.oryn.click("Take off");
        QVERIFY(rig.oryn.sees("Took off Asset 904."));
        // 904 was the only item left from Comet's look, so nothing remains.
        QVERIFY(rig.oryn.sees("Nothing worn."));
    }
};

QTEST_MAIN(ManageAccountTest)
#include "ManageAccountTest.moc"
