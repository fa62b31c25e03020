#include "support/Await.h"
#include "views/theme/Clipboard.h"
#include "views/window/OrynWindow.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 harbour = 7'400'000'100;
// Counts up from 1 in the order of the names in Crew's loop, which numbers its users the same way:
// Comet is 2 there and here.
enum : qint64 { Nova = 1, Comet, Pebble, Fern };

/// Job ids by user.
using Jobs = QMap<qint64, QString>;

QString shareLink(const QString &code)
{
    return "roblox://navigation/share_links?type=Server&code=" + code;
}

/// Roblox is installed. Nova is the main, Comet and Pebble are alts, and Fern's session has expired.
struct Crew : World {
    Crew()
    {
        RobloxReleases::install();
        roblox.addGame(harbour, "Harbour");
        hangar = roblox.addPrivateServer(harbour, "Hangar", Nova);
        // Carries the link code of the server just made, so the share link and a direct private
        // server target lead to the same place.
        roblox.shareLinks.insert("hangar", {.placeId = harbour, .linkCode = hangar.linkCode});
        roblox.shareLinks.insert("old", {.placeId = harbour, .linkCode = "1", .status = "Expired"});

        // The id is raised by hand beside the names, so a name added here needs its enumerator at
        // the same position.
        for (qint64 user = Nova; const char *name : {"Nova", "Comet", "Pebble", "Fern"}) {
            ids[user] = addRobloxAccount(user, name).id;
            ++user;
        }
        services().accounts.setMain(ids[Nova], Roblox::gameId);
        services().accounts.setStatus(ids[Fern], Account::Status::Expired);
        clock.setMode(TestClock::Mode::Running, 20);
    }

    void addGroup(const QList<QUuid> &members) { services().swarms.addGroup("Swarm A", members); }
    // Returns a copy, or an empty group when there is none. A change to it counts only after
    // updateGroup.
    SwarmGroup group() { return services().swarms.groups().value(0); }

    void saveHangar()
    {
        // The target is given ready-made beside the link, so saving needs no lookup of the share
        // link.
        const auto target = RobloxJoinTarget::privateServer(harbour, hangar.linkCode);
        awaited(services().swarms.saveServer(shareLink("hangar"), target, {}));
    }

    /// Who was let into which server, once that many users have been and the launcher has come to rest.
    Jobs arrivals(qsizetype count)
    {
        Jobs jobs;
        // Taking the joins out leaves the list empty for the next call, while jobs lives across
        // the polls and adds them up. The count is of different users: one who joins twice stays
        // one entry, with the later server. Waiting for the launcher to be idle lets a surplus
        // join show up too.
        const bool arrived = eventually([&] {
            for (const RobloxState::Join &join : std::exchange(roblox.joins, {}))
                jobs[join.userId] = join.jobId;
            return jobs.size() >= count && !services().robloxLauncher.isBusy();
        });
        // On a timeout the result is empty rather than partial, so a comparison with expected
        // joins fails.
        return arrived ? jobs : Jobs();
    }

    QMap<qint64, QUuid> ids;
    RobloxState::PrivateServer hangar;
};

/// The popup that holds an item, in the window's coordinates.
QRectF popupAround(const QQuickItem *item)
{
    // Climbs to the item in which Qt Quick places a popup's content. Without one the result is a
    // null rectangle.
    while (item && !item->inherits("QQuickPopupItem"))
        item = item->parentItem();
    return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
}

// Needs an item that exists, unlike popupAround, which accepts null.
QRectF onScreen(const QQuickItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

// Goes through the whole subtree, depth first. An item without a "highlighted" property yields an
// invalid value, which reads as false.
void collectHighlighted(const QQuickItem *item, QStringList &texts)
{
    if (item->isVisible() && item->property("highlighted").toBool())
        texts << item->property("text").toString();
    for (const QQuickItem *child : item->childItems())
        collectHighlighted(child, texts);
}

/// The texts of the highlighted entries in the menu that holds `entry`.
QStringList highlighted(const QQuickItem *entry)
{
    while (entry && !entry->inherits("QQuickPopupItem"))
        entry = entry->parentItem();
    QStringList texts;
    if (entry)
        collectHighlighted(entry, texts);
    return texts;
}

// Opens the tab while being constructed, so whatever should be there from the start must be in the
// World beforehand. It takes a plain World as well as a Crew.
struct AccountsTab : OrynWindow {
    explicit AccountsTab(World &world)
        : OrynWindow(world)
    {
        open("roblox");
        click("Accounts");
    }

    // Ticks add up: ticking a second account leaves the first one ticked.
    void tick(const QStringList &names)
    {
        for (const QString &name : names)
            click({'@' + name, "Check all sessions"});
    }

    void choose(const char *menu, const char *entry)
    {
        click(menu);
        click(entry);
    }

    // Confirms with Return rather than a click, which lets a test notice if the key also presses
    // something on the page behind the dialog.
    void rename(const char *menu, const QString &name)
    {
        choose(menu, "Rename…");
        fill("promptField", name);
        press(Qt::Key_Return);
    }
};

} // namespace

class RobloxAccountsTabTest : public QObject {
    Q_OBJECT

private slots:
    void theTickedAccountsJoinAPlace()
    {
        Crew crew;
        // The only public server, so a join to any server of the place must end here.
        const QString job = crew.roblox.addServer(harbour, 3);
        AccountsTab tab(crew);
        QVERIFY(tab.sees("Pick accounts below, then where to join."));
        tab.fill("joinField", QString::number(harbour));
        QVERIFY(tab.sees("Place 7400000100 · any server"));
        QVERIFY(!tab.isEnabled("Launch account"));

        tab.tick({"Pebble", "Nova"});
        // A lone space counts as an unreadable link, not as an empty field. The ticks stay, and
        // only the target keeps the buttons disabled.
        tab.fill("joinField", " ");
        QVERIFY(tab.sees("Couldn't read that link"));
        QVERIFY(!tab.isEnabled("Launch 2 accounts"));
        QVERIFY(!tab.isEnabled("Together · one server"));

        tab.fill("joinField", QString::number(harbour));
        tab.click("Launch 2 accounts");
        QCOMPARE(crew.arrivals(2), (Jobs{{Nova, job}, {Pebble, job}}));
        // In the list's order, whichever was ticked first.
        const auto started = crew.services().robloxLauncher.lastPid();
        QVERIFY(started[crew.ids[Nova]].at < started[crew.ids[Pebble]].at);
    }

    void aDoubleClickLaunchesEachAccountOnce()
    {
        Crew crew;
        crew.roblox.addServer(harbour, 3);
        AccountsTab tab(crew);
        tab.tick({"Pebble", "Nova"});
        tab.fill("joinField", QString::number(harbour));
        tab.doubleClick("Launch 2 accounts");
        // Reads the joins directly, because arrivals would merge two joins of one user and so hide
        // a double launch. The count is compared only after the launcher is idle, when a surplus
        // join would be in the list.
        const QList<RobloxState::Join> &joins = crew.roblox.joins;
        QVERIFY(eventually([&] { return joins.size() >= 2 && !crew.services().robloxLauncher.isBusy(); }));
        QCOMPARE(joins.size(), 2);
        QCOMPARE(QSet({joins[0].userId, joins[1].userId}), QSet<qint64>({Nova, Pebble}));
    }

    void togetherTakesAPublicServerInPlaceOfTheLinkedOne()
    {
        Crew crew;
        const QString full = crew.roblox.addServer(harbour, 12);
        const QString roomy = crew.roblox.addServer(harbour, 3);
        AccountsTab tab(crew);
        tab.tick({"Comet", "Pebble"});
        // The link names the server holding 12, but both alts have to fit into one, so the launch
        // must pass over it for the one holding 3.
        tab.fill("joinField", RobloxJoinTarget::server(harbour, full).deepLink());
        tab.click("Together · one server");
        QCOMPARE(crew.arrivals(2), (Jobs{{Comet, roomy}, {Pebble, roomy}}));
    }

    void aGroupGoesToTheServerSavedFromAShareLink()
    {
        Crew crew;
        AccountsTab tab(crew);
        QVERIFY(!tab.isEnabled("New group"));
        tab.tick({"Nova", "Pebble", "Comet", "Fern"});
        tab.fill("joinField", shareLink("hangar"));
        QVERIFY(tab.sees("Place 7400000100 · private server"));
        QVERIFY(tab.lacks("Together · one server"));
        tab.click("Save");
        QVERIFY(tab.sees("Saved"));

        // Four accounts were ticked, yet the button says 3 and the group 2 alts: Nova as the main
        // and Fern with an expired session both drop out on the way.
        tab.click("New group · 3 selected");
        QVERIFY(tab.sees("2 alts"));
        // A new group follows its main, who is in no game, so there is nowhere to go until a
        // destination is chosen.
        QVERIFY(!tab.isEnabled("Launch"));
        tab.choose("destinationMenu", "Harbour");
        // One private server leaves nothing to spread over.
        QVERIFY(!tab.isEnabled("Spread"));
        StandInServer &auth = crew.roblox.server(Service::RobloxAuth);
        // Keeps the first launch waiting for its ticket, so that the queue can be looked at while
        // the launcher is busy.
        auth.hold("/v1/authentication-ticket");
        tab.click("Launch");
        // Again while its launch waits: its alts are on their way already.
        RobloxLauncher &launcher = crew.services().robloxLauncher;
        tab.click("Queue");
        QCOMPARE(launcher.queued(), 0);
        // An account that is not on its way yet does get queued, which shows that the 0 above came
        // from the alts being known already, not from a queue that takes nobody.
        launcher.launch({*crew.services().accounts.account(crew.ids[Nova])}, RobloxJoinTarget::place(harbour));
        QVERIFY(tab.seesPart(" · 1 queued"));
        auth.release();
        const Jobs arrived = crew.arrivals(3);
        QCOMPARE(arrived.value(Comet), crew.hangar.jobId);
        QCOMPARE(arrived.value(Pebble), crew.hangar.jobId);
        // Nova was sent to the place and not to the private server, so only the arrival matters.
        QVERIFY(arrived.contains(Nova));
    }

    void aShareLinkThatWasReplacedWritesNothing()
    {
        Crew crew;
        StandInServer &gateway = crew.roblox.server(Service::RobloxGateway);
        AccountsTab tab(crew);
        gateway.hold("/sharelinks");
        tab.fill("joinField", shareLink("hangar"));
        QVERIFY(tab.sees("Reading share link…"));
        // The request must have reached the gateway before holding stops, or it would be answered
        // at once and never be late.
        QVERIFY(eventually([&] { return gateway.heldCount() > 0; }));

        // Lets later requests through while the first stays held. The expired link is thus
        // answered before the older one, whose answer comes last, on release.
        gateway.stopHolding();
        tab.fill("joinField", "nonsense");
        QVERIFY(tab.sees("Couldn't read that link"));
        const QString expired = "This private server link is expired. Ask the owner for a new one.";
        tab.fill("joinField", shareLink("old"));
        QVERIFY(tab.sees(expired));
        gateway.release();
        // Looks up the same link again and waits for it, which gives the late answer time to do
        // its harm. Checking right after the release could pass merely because nothing had arrived
        // yet.
        awaited(crew.services().robloxWeb.shareLinks.resolveShareLink("hangar", "Server", crew.roblox.user(Nova).cookie,
                                                                      {}));
        QVERIFY(tab.sees(expired));
    }

    void aShareLinkIsReadWithTheMainElseASignedInAccount()
    {
        Crew crew;
        AccountStore &accounts = crew.services().accounts;
        // The session ends on both sides: Roblox refuses it, and the app's store knows.
        crew.roblox.expire(Nova);
        accounts.setStatus(crew.ids[Nova], Account::Status::Expired);
        AccountsTab tab(crew);
        tab.fill("joinField", shareLink("hangar"));
        // A main with an expired session is not passed over for Comet or Pebble, although both are
        // signed in.
        QVERIFY(tab.sees("Session expired. Sign in to this account again."));

        accounts.setMain({}, Roblox::gameId);
        // With no main set, a signed-in account may read the link. The space alters the field's
        // text, not the link, and so has it read again.
        tab.type(" ");
        QVERIFY(tab.sees("Place 7400000100 · private server"));

        // Leaves Nova and Fern, whose sessions have both expired, so nobody can read the link.
        accounts.remove(crew.ids[Comet]);
        accounts.remove(crew.ids[Pebble]);
        tab.type(" ");
        QVERIFY(tab.sees("Add a Roblox account to open share links."));
    }

    void suggestionsWithTheSameLabelLeadToTheirOwnPlaces()
    {
        Crew crew;
        QJsonArray history;
        // The two names differ only in their last digit, which falls into the part cut off for the
        // label. The cut must also leave the astronauts whole, each being several code points
        // joined together.
        const QString name = "Tower of a Thousand 🧑‍🚀🧑‍🚀 part ";
        // Six visits to five places. The repeated 11 gives one suggestion and the row ends after
        // four, 11 to 14, so 15 is left out.
        for (const qint64 place : {11, 11, 12, 13, 14, 15}) {
            RobloxSession visit{.placeId = place, .joinedAt = crew.clock.now(), .userId = QString::number(Nova)};
            // Places from 13 on stay nameless and are shown by their number.
            if (place < 13)
                visit.name = name + QString::number(place);
            history << visit.toJson();
        }
        DataFile(crew.services().robloxPaths.support() + "/history.json").saveOrThrow(history);
        // Comes after the file is written and before the tab opens, so that the history is read
        // from disk.
        crew.quit();

        AccountsTab tab(crew);
        QVERIFY(tab.sees("Place 14"));
        QVERIFY(tab.lacks("Place 15"));
        tab.click("joinField");
        for (const QString place : {"11", "12"}) {
            tab.press(Qt::Key_Tab);
            // Both passes expect the same label, so only the place that Space puts into the field
            // tells the two suggestions apart.
            QCOMPARE(tab.window().activeFocusItem()->property("text"), "Tower of a Thousand 🧑‍🚀🧑‍🚀");
            tab.press(Qt::Key_Space);
            QCOMPARE(tab.property("joinField", "text"), place);
        }
    }

    void aGroupFollowsTheMain()
    {
        Crew crew;
        const QString mains = crew.roblox.addServer(harbour, 1);
        const QString others = crew.roblox.addServer(harbour, 1);
        const QSet<QString> free{crew.roblox.addServer(harbour, 6), crew.roblox.addServer(harbour, 7)};
        crew.roblox.setInGame(Nova, harbour, mains);
        // Of these five only Comet and Pebble can be sent: Nova is the main, the random id belongs
        // to no account, and Fern's session has expired.
        crew.addGroup({crew.ids[Nova], crew.ids[Comet], QUuid::createUuid(), crew.ids[Pebble], crew.ids[Fern]});
        AccountsTab tab(crew);
        tab.click("Launch");
        QCOMPARE(crew.arrivals(2), (Jobs{{Comet, mains}, {Pebble, mains}}));

        // Puts one of the user's own accounts into the second server. With the main in the first,
        // Spread is left with exactly the two in free.
        crew.robloxClients.start(Fern, RobloxJoinTarget::server(harbour, others));
        // Clears what has gathered so far, so that only the alts' joins count in the next round.
        crew.roblox.joins.clear();
        // Fern's client was started outside the launcher, so the app has to scan before it can
        // know that the server is taken.
        awaited(crew.services().rejoiner.scan({}));
        tab.click("Spread");
        tab.choose("destinationMenu", "Main's game · public server");
        tab.click("Launch");
        const Jobs spread = crew.arrivals(2);
        // Compared as a set, since either alt may get either server.
        QCOMPARE((QSet{spread[Comet], spread[Pebble]}), free);

        // A second click switches Spread off again.
        tab.click("Spread");
        QVERIFY(tab.sees("Main's game · public"));
        tab.click("Launch");
        const Jobs together = crew.arrivals(2);
        QCOMPARE(together.size(), 2);
        // Which server they share is left open; it only has to be the same one.
        QCOMPARE(together[Comet], together[Pebble]);
        // Comet's new client is seen a moment after its join, and its older one may have gone before.
        QVERIFY(eventually([&] {
            const std::optional<SeenClient> comet = crew.robloxClients.ofUser(Comet);
            return comet && comet->target.kind == RobloxJoinTarget::Kind::Server;
        }));
    }

    void swarmJoinSendsOnlyTheTickedAlts()
    {
        Crew crew;
        const QString mains = crew.roblox.addServer(harbour, 1);
        crew.roblox.setInGame(Nova, harbour, mains);
        AccountsTab tab(crew);
        tab.tick({"Pebble"});
        // Comet is an alt too but not ticked. The exact comparison below would fail if it came
        // along.
        tab.click("Swarm join · 1 alt");
        QCOMPARE(crew.arrivals(1), (Jobs{{Pebble, mains}}));
    }

    void aGroupIsEditedAndSaysWhyItCannotLaunch()
    {
        Crew crew;
        crew.addGroup({crew.ids[Fern]});
        AccountsTab tab(crew);
        // Fern is a member, but with an expired session the group counts as having no accounts.
        QVERIFY(tab.sees("No accounts in group"));
        tab.tick({"Pebble"});
        tab.choose("groupMenu", "Set members to selection (1)");
        QVERIFY(tab.sees({"Main isn't in a game", "groupMenu"}));
        tab.tick({"Comet"});
        tab.choose("groupMenu", "Add selection to group");
        // Pebble was a member already and appears once, with Comet added behind it.
        QCOMPARE(crew.group().accountIds, (QList{crew.ids[Pebble], crew.ids[Comet]}));

        crew.services().accounts.setMain({}, Roblox::gameId);
        QVERIFY(tab.sees("Set a main account"));
        SwarmGroup lost = crew.group();
        // An id that no saved server has, as if the server had gone after the group was pointed at
        // it.
        lost.destination = SwarmDestination::privateServer(QUuid::createUuid());
        crew.services().swarms.updateGroup(lost);
        QVERIFY(tab.sees("Removed server"));
        QVERIFY(tab.sees("Server was removed"));

        // A name of nothing but spaces is refused and the old one stays.
        tab.rename("groupMenu", "  ");
        QCOMPARE(crew.group().name, "Swarm A");
        tab.rename("groupMenu", " <b>Night</b> shift ");
        // The outer spaces are gone, and the tags appear as typed instead of turning the word
        // bold.
        QVERIFY(tab.sees("<b>Night</b> shift"));
        tab.choose("groupMenu", "Delete group");
        QVERIFY(tab.seesPart("Select alts below and press New group."));
    }

    void theTimeSinceAnAccountWasUsedMovesOnWhileShown()
    {
        World world;
        // Time moves only through advance, so the exact seconds can be checked.
        world.clock.setMode(TestClock::Mode::Manual);
        const Account nova = world.addRobloxAccount(Nova, "Nova");
        world.services().accounts.markUsed(nova.id);
        AccountsTab tab(world);
        QVERIFY(tab.sees("@Nova · used now"));
        world.clock.advance(34s);
        QVERIFY(tab.sees("@Nova · used 34 seconds ago"));
        // Time adds up and is rounded down: 34 seconds and 7 minutes read as 7 minutes, and 2
        // hours more, 2:07:34 in all, as 2 hours. Nothing is clicked in between, so the text must
        // change by itself.
        world.clock.advance(7min);
        QVERIFY(tab.sees("@Nova · used 7 minutes ago"));

        tab.open("__accounts");
        QVERIFY(tab.sees("7 minutes ago"));
        world.clock.advance(2h);
        QVERIFY(tab.sees("2 hours ago"));
    }

    void aRowsMenuLeavesItsButtonFreeSoThatASecondClickClosesIt()
    {
        Crew crew;
        AccountsTab tab(crew);
        // Whether a menu fits depends on the window's size, so the size is pinned down first.
        QCOMPARE(tab.window().size(), QSize(980, 640));
        for (const char *name : {"Nova", "Comet", "Pebble", "Fern"}) {
            const Target button{"accountMenu", u"@"_s + name};
            tab.click(button);
            QVERIFY(tab.sees("Rename…"));
            const QRectF menu = popupAround(tab.find("Rename…"));
            QVERIFY2(!menu.intersects(onScreen(tab.find(button))), name);
            // Fails as well when no popup was found, because a null rectangle lies in nothing.
            QVERIFY2(tab.window().contentItem()->boundingRect().contains(menu), name);
            QCOMPARE(highlighted(tab.find("Rename…")), QStringList());
            tab.click(button);
            QVERIFY(tab.lacks("Rename…"));
        }
        // Clicking every row's button twice must not have made another account the main.
        QCOMPARE(crew.services().accounts.mainAccount(Roblox::gameId)->id, crew.ids[Nova]);

        // Opened by the keyboard under a pointer at rest, it highlights nothing until a key or the pointer moves.
        const Target button{"accountMenu", "@Fern"};
        // Opened once by pointer only to learn where the entry will be. The pointer is then moved
        // there while the menu is closed.
        tab.click(button);
        const QPoint rename = onScreen(tab.find("Rename…")).center().toPoint();
        tab.press(Qt::Key_Escape);
        QVERIFY(tab.lacks("Rename…"));
        QTest::mouseMove(&tab.window(), rename);
        tab.press(Qt::Key_Space);
        QVERIFY(tab.sees("Rename…"));
        tab.settle();
        // Proves that the pointer really rests on the entry. If the menu had opened elsewhere,
        // finding no highlight would mean nothing.
        QCOMPARE(onScreen(tab.find("Rename…")).center().toPoint(), rename);
        QCOMPARE(highlighted(tab.find("Rename…")), QStringList());
        // The key starts at the top of the menu, not at the entry under the pointer.
        tab.press(Qt::Key_Down);
        QCOMPARE(highlighted(tab.find("Rename…")), QStringList{"Manage…"});
        // Three pixels stay within the entry but count as movement, so the highlight passes from
        // the key's choice to the pointer's.
        QTest::mouseMove(&tab.window(), rename + QPoint(3, 0));
        QCOMPARE(highlighted(tab.find("Rename…")), QStringList{"Rename…"});

        // The button moves as the window grows, and the menu keeps clear of it.
        tab.resize({1360, 900});
        QVERIFY(!popupAround(tab.find("Rename…")).intersects(onScreen(tab.find(button))));
        tab.press(Qt::Key_Escape);
    }

    void returnAfterAMenuGoesToItsButtonAndNeverToAPlayOutOfSight()
    {
        Crew crew;
        AccountsTab tab(crew);
        // A launch makes the launcher busy, so an empty spy means that no Play was pressed.
        QSignalSpy launcher(&crew.services().robloxLauncher, &RobloxLauncher::busyChanged);
        const Target button{"accountMenu", "@Fern"};
        tab.click(button);
        QVERIFY(tab.sees("Rename…"));
        const QQuickItem *page = tab.find("robloxScroller");
        // The premise of this test: Play has to be scrolled out of the visible page.
        QVERIFY(!onScreen(page).intersects(onScreen(tab.find("robloxPlay"))));

        // Closed by the pointer, the menu leaves no ring, and Return has nothing in sight to press.
        tab.click(button);
        QVERIFY(tab.lacks("Rename…"));
        QVERIFY(!tab.property(button, "visualFocus").toBool());
        tab.press(Qt::Key_Return);
        QVERIFY(tab.lacks("Rename…"));
        QVERIFY2(launcher.isEmpty(), "Return pressed a Play out of sight");
        // The counterpart: once Play is in view, the same key does press it.
        tab.scrollTo("robloxPlay");
        tab.press(Qt::Key_Return);
        QVERIFY(!launcher.isEmpty());

        // Escape is the keyboard: the button shows where the focus is, and Return opens its menu again.
        tab.click(button);
        QVERIFY(tab.sees("Rename…"));
        tab.press(Qt::Key_Escape);
        QVERIFY(tab.lacks("Rename…"));
        QVERIFY(tab.property(button, "visualFocus").toBool());
        tab.press(Qt::Key_Return);
        QVERIFY(tab.sees("Rename…"));
        tab.press(Qt::Key_Escape);
    }

    void tabBarsGoByArrowKeysAndAreOneTabStopEach()
    {
        Crew crew;
        AccountsTab tab(crew);
        const auto focused = [&] { return tab.window().activeFocusItem()->property("text").toString(); };
        const QStringList sorts{"Custom", "Recent", "Name", "Added"};
        tab.tabTo("Custom");
        tab.press(Qt::Key_Right);
        // The arrow both moves the focus and chooses the tab, so the sort order has changed
        // without Space or Return.
        QCOMPARE(crew.services().accounts.sort(), AccountSort::LastUsed);
        QCOMPARE(focused(), "Recent");
        QVERIFY(tab.window().activeFocusItem()->property("visualFocus").toBool());
        // The first Left reaches Custom and the other two stay there. Wrapping round would have
        // ended on another order.
        for (int step = 0; step < 3; ++step)
            tab.press(Qt::Key_Left);
        QCOMPARE(crew.services().accounts.sort(), AccountSort::Custom);
        // Tab has to leave the bar as a whole, so the focus may not land on any of its four
        // entries.
        tab.press(Qt::Key_Tab);
        QVERIFY2(!sorts.contains(focused()), qPrintable(focused()));

        tab.tabTo("Accounts");
        tab.press(Qt::Key_Right);
        QCOMPARE(tab.property("robloxSection", "tab"), "FastFlags");
        QVERIFY(tab.sees("Import JSON"));
        QCOMPARE(focused(), "FastFlags");
        for (int step = 0; step < 3; ++step)
            tab.press(Qt::Key_Left);
        QCOMPARE(tab.property("robloxSection", "tab"), "Home");
        tab.press(Qt::Key_Tab);
        QVERIFY2(!QStringList({"Accounts", "FastFlags", "Mods", "Settings"}).contains(focused()),
                 qPrintable(focused()));
    }

    void aRowsMenuAndItsDialogLeaveThePageWhereItWas()
    {
        Crew crew;
        AccountsTab tab(crew);
        // Gives the focus to the field first, so that the last check can tell a return to the
        // menu's button from a return to the field.
        tab.click("joinField");
        const Target menu{"accountMenu", "@Pebble"};
        tab.click(menu);
        // Climbs from the button to the scrolling area around it, whose contentY is the page's
        // position.
        QQuickItem *page = tab.find(menu);
        while (page && !page->inherits("QQuickFlickable"))
            page = page->parentItem();
        QVERIFY(page);
        const qreal place = page->property("contentY").toReal();
        // At the top, a page that jumped back to the start would go unnoticed.
        QVERIFY(place > 0);

        tab.click("Rename…");
        QVERIFY(tab.sees("promptField"));
        QCOMPARE(page->property("contentY").toReal(), place);
        tab.press(Qt::Key_Escape);
        QVERIFY(tab.lacks("promptField"));
        QCOMPARE(page->property("contentY").toReal(), place);
        QVERIFY(tab.find(menu)->hasActiveFocus());
    }

    void aSavedServerIsUsedCopiedRenamedAndRemoved()
    {
        Crew crew;
        crew.saveHangar();
        crew.addGroup({crew.ids[Comet]});
        AccountsTab tab(crew);
        // A readable target is in the field already, and Use in Join must replace it with the
        // saved link as it was written.
        tab.fill("joinField", "42");
        tab.click("Use in Join");
        QCOMPARE(tab.property("joinField", "text"), shareLink("hangar"));
        QVERIFY(tab.sees("Saved"));
        tab.choose("serverMenu", "Copy link");
        QCOMPARE(Clipboard::text(), shareLink("hangar"));

        QSignalSpy launcher(&crew.services().robloxLauncher, &RobloxLauncher::busyChanged);
        // Points the group at the saved server, so that renaming and removing the server can be
        // followed in the group's destination.
        tab.choose("destinationMenu", "Harbour");
        tab.rename("serverMenu", " Hangar ");
        QTRY_COMPARE(tab.property("destinationMenu", "text"), "Hangar");
        // The group could be launched at this point, so a Return that got past the dialog would
        // have shown in the spy.
        QVERIFY2(launcher.isEmpty(), "Return in the dialog pressed Play");

        tab.choose("serverMenu", "Remove");
        // Removing the server in use sends the group back to following its main, rather than
        // leaving it with an id that leads nowhere.
        QVERIFY(tab.sees("Main's server"));
        // The link is still in the join field and can be saved anew, so the button no longer says
        // Saved.
        QVERIFY(tab.sees("Save"));
    }
};

QTEST_MAIN(RobloxAccountsTabTest)
#include "RobloxAccountsTabTest.moc"
