#include "standins/desktop/AppBundle.h"
#include "standins/desktop/OpenedItems.h"
#include "standins/steam/SteamLibrary.h"
#include "support/Await.h"
#include "support/Scratch.h"
#include "views/theme/Theme.h"
#include "views/window/OrynWindow.h"

namespace {

const AppBundle robloxApp{.name = "Roblox", .bundleId = Roblox::bundleId, .version = "0.700.1"};

QStringList crumbs(OrynWindow &oryn)
{
    return oryn.property("breadcrumb", "crumbs").toStringList();
}

/// Keeps these tests apart from the real Roblox page.
void useTabbedPage(OrynWindow &oryn)
{
    oryn.registry().add(Roblox::gameId, "Test.TabbedPage", oryn.registry().views("__home"));
}

// Looks inside Roblox's card alone, since other cards can carry facts with the same label, and
// polls because a card follows its game with a delay.
bool showsFact(OrynWindow &oryn, const QString &label, const QString &value)
{
    return eventually([&] { return oryn.property({"stat-" + label, "card-roblox"}, "text") == value; });
}

// Relies on a Reports folder being there to click. The newline after the name confirms the dialog.
void exportTo(OrynWindow &oryn, const QString &name)
{
    oryn.click("Export…");
    oryn.click("Reports");
    oryn.fill("Name", name + '\n');
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void pagesStartAfreshButRobloxKeepsItsTab()
    {
        World world;
        OrynWindow oryn(world);
        useTabbedPage(oryn);
        QCOMPARE(crumbs(oryn), QStringList{"Games"});
        QVERIFY(!oryn.find("accountSwitcher"));

        oryn.click("Get Roblox");
        QCOMPARE(crumbs(oryn), (QStringList{"Roblox", "Home"}));
        // The draft serves as a probe: its text lasts only as long as this instance of the page
        // does.
        oryn.fill("draft", "unsent");
        oryn.click("FastFlags");
        // Opening the page that is already open must leave it standing, so the draft is still
        // there.
        oryn.open("roblox");
        QCOMPARE(oryn.property("draft", "text"), "unsent");

        oryn.open("__settings");
        QCOMPARE(crumbs(oryn), QStringList{"Settings"});
        QVERIFY(oryn.lacks("accountSwitcher") && oryn.lacks("draft"));
        oryn.open("roblox");
        // The chosen tab comes back although the page was built anew. The empty draft below shows
        // that it was.
        QCOMPARE(crumbs(oryn), (QStringList{"Roblox", "FastFlags"}));
        QCOMPARE(oryn.property("tabs", "selection"), "FastFlags");
        QCOMPARE(oryn.property("draft", "text"), "");

        oryn.click("accountSwitcher");
        oryn.click("Manage accounts…");
        // The menu item has to change the tab of the page that is already open, and not just the
        // one to start with next time.
        QCOMPARE(oryn.property("tabs", "selection"), "Accounts");
        QCOMPARE(crumbs(oryn), (QStringList{"Roblox", "Accounts"}));
    }

    void theSwitcherChoosesWhoPlays()
    {
        World world;
        AccountStore &accounts = world.services().accounts;
        OrynWindow oryn(world);
        useTabbedPage(oryn);
        oryn.open("roblox");
        const auto markOf = [&](const Target &entry) { return oryn.property(entry, "symbol").toString(); };

        oryn.click("Roblox app");
        // With no account stored, the login of the Roblox app itself is the one that plays.
        QCOMPARE(markOf("Roblox app sign-in"), "checkmark");

        // The open menu follows the store.
        const Account main = world.addRobloxAccount(1, "Nova");
        // A name that looks like HTML has to come through letter for letter, in the menu and on
        // the switcher.
        const Account alt = world.addRobloxAccount(2, "alt", "<img src=x><b>");
        QCOMPARE(markOf("Nova"), "person");
        oryn.click("<img src=x><b>");
        QCOMPARE(accounts.activeAccount("roblox")->id, alt.id);
        QCOMPARE(oryn.property("accountSwitcher", "text"), "<img src=x><b>");

        oryn.click("accountSwitcher");
        QCOMPARE(markOf("<img src=x><b>"), "checkmark");
        QCOMPARE(markOf("Roblox app sign-in"), "app");
        // Becoming the main account changes the entry's caption and symbol in the open menu, and
        // the entry under the plain name goes away.
        accounts.setMain(main.id, "roblox");
        QCOMPARE(markOf("Main · Nova"), "star");
        QVERIFY(oryn.lacks("Nova"));
        oryn.click("Main · Nova");
        // Choosing the main account clears the active one instead of storing its id. No active
        // account means that the main one plays, so the switcher still shows Nova.
        QVERIFY(!accounts.activeAccount("roblox"));
        QCOMPARE(oryn.property("accountSwitcher", "text"), "Nova");
    }

    void theCardAndTheIndicatorFollowTheClients()
    {
        World world;
        OrynWindow oryn(world);
        // The starting state of the card, before anything is installed: a dash for the version and
        // None for the main account.
        QVERIFY(oryn.sees("No games running") && showsFact(oryn, "Version", "—") && showsFact(oryn, "Main", "None"));

        robloxApp.install();
        // The keyboard's way to look for games again. The button for it is used further down.
        oryn.press(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(oryn.find("Open Roblox"));
        QVERIFY(showsFact(oryn, "Version", "0.700.1"));
        world.services().accounts.setMain(world.addRobloxAccount(1, "Nova").id, "roblox");
        QVERIFY(showsFact(oryn, "Accounts", "1") && showsFact(oryn, "Main", "Nova"));

        robloxApp.start();
        QVERIFY(oryn.sees("Roblox running") && oryn.sees("running-roblox") && showsFact(oryn, "Windows", "1"));
        // A second start adds a window to the same game, so the count rises while the indicator
        // still names one game.
        robloxApp.start();
        QVERIFY(showsFact(oryn, "Windows", "2"));

        oryn.click("quitAll");
        QVERIFY(oryn.sees("Quit Roblox?"));
        oryn.click("Cancel");
        // Refreshing reads the state afresh, so a count of 2 afterwards shows that Cancel really
        // left both windows running and that the number isn't stale.
        oryn.click("Refresh library");
        QVERIFY(showsFact(oryn, "Windows", "2"));
        oryn.click("quitAll");
        oryn.click("Quit all windows");
        QVERIFY(oryn.sees("No games running") && oryn.lacks("running-roblox") && showsFact(oryn, "Windows", "0"));
    }

    void aGameWithoutAPageCanBeFetchedPlayedAndQuit()
    {
        World world;
        const OpenedItems opened;
        OrynWindow oryn(world);
        // Gives the game the plain detail view, so the test covers what a game without a page of
        // its own gets.
        oryn.registry().add("nomanssky", "Oryn.Shell.GameDetailView", oryn.registry().views("__home"));
        oryn.open("nomanssky");
        QCOMPARE(crumbs(oryn), QStringList{"No Man's Sky"});

        oryn.click("Get No Man's Sky");
        // Getting the game only hands one item to the desktop. Nothing is installed by it, so the
        // page must not offer to show files yet.
        QVERIFY(eventually([&] { return opened.all().size() == 1; }));
        QVERIFY(!oryn.find("Show in Files"));

        SteamLibrary().installNoMansSky();
        oryn.click("Refresh library");
        QVERIFY(oryn.sees("Show in Files"));
        // Return works the page's main button without a click on it, and that button now plays the
        // game.
        oryn.press(Qt::Key_Return);
        // value(1) gives an empty string while there is no second item, so the wait can ask before
        // it arrives.
        QVERIFY(eventually([&] { return opened.all().value(1).contains("rungameid"); }));

        SteamLibrary::startNoMansSky();
        robloxApp.install();
        robloxApp.start();
        QVERIFY(oryn.sees("Running") && oryn.sees("Roblox, No Man's Sky running"));
        // The same button quits while the game runs, and only this game: Roblox has to stay in the
        // indicator.
        oryn.click("primaryButton");
        QVERIFY(oryn.sees("Play") && oryn.sees("Roblox running"));
    }

    void theLibraryAndTheSettingsWorkByKeyboard()
    {
        World world;
        const OpenedItems opened;
        OrynWindow oryn(world);
        useTabbedPage(oryn);
        // Reaches each control with Tab alone, so one that can't be focused makes the test fail.
        const auto activate = [&](const Target &target) {
            oryn.tabTo(target);
            oryn.press(Qt::Key_Return);
        };

        activate("Get Roblox");
        QCOMPARE(crumbs(oryn).value(0), "Roblox");
        activate("Oryn settings");
        activate("Open");
        // The long limit leaves room for the desktop's handler, which has to start before it
        // records the folder.
        QTRY_COMPARE_WITH_TIMEOUT(opened.all(), QStringList{world.services().paths.support()}, 20'000);
        activate("All games");
        QVERIFY(oryn.sees("More games soon"));
    }

    void aPageOpenedByTheKeyboardStartsAtItsFirstControl_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("first");
        // Nothing is installed and no account is stored in these worlds, so the first control is
        // the one that gets the user started.
        QTest::newRow("Roblox's card") << "Get Roblox" << "Install";
        QTest::newRow("Minecraft's card") << "Get Minecraft" << "No account";
        QTest::newRow("No Man's Sky's card") << "Get No Man's Sky" << "Get on Steam";
    }

    void aPageOpenedByTheKeyboardStartsAtItsFirstControl()
    {
        QFETCH(QString, opener);
        QFETCH(QString, first);
        World world;
        OrynWindow oryn(world);
        oryn.tabTo(opener);
        oryn.press(Qt::Key_Return);
        // Waits until the library is gone before the focus is read, and then lets the new page
        // settle, since the focus moves only once the page exists.
        QVERIFY(oryn.lacks("More games soon"));
        oryn.settle();
        const QQuickItem *focused = oryn.window().activeFocusItem();
        QVERIFY(focused);
        QCOMPARE(focused->property("text").toString(), first);
        // Qt sets visualFocus only for focus that came by the keyboard. Without it the user would
        // see no ring around the control.
        QVERIFY(focused->property("visualFocus").toBool());
    }

    void aWideWindowKeepsEachPageToItsColumn()
    {
        World world;
        OrynWindow oryn(world);
        oryn.resize({1800, 1000});
        // Measures from the left edge of one item to the right edge of the other, both in window
        // coordinates. The items are used unchecked, so they have to be on screen before this is
        // called.
        const auto span = [&](const Target &left, const Target &right) {
            const QQuickItem *first = oryn.find(left);
            const QQuickItem *last = oryn.find(right);
            return last->mapToScene({last->width(), 0}).x() - first->mapToScene({}).x();
        };
        const qreal column = Theme::pageWidth - 48;

        // Waits for the last card first, because span doesn't wait.
        QVERIFY(oryn.sees("card-nomanssky"));
        QCOMPARE(span("card-roblox", "card-nomanssky"), column);
        oryn.open("__accounts");
        QVERIFY(oryn.sees("Search all accounts"));
        // From the search box's field, a little inside the box.
        const qreal accounts = span("Search all accounts", "Added");
        // The field starts a few pixels inside its box, so the span may fall short of the column
        // by less than 8 but never exceed it.
        QVERIFY2(accounts > column - 8 && accounts <= column, qPrintable(QString::number(accounts)));
    }

    void theDiscordSwitchShowsItsStatusOnlyWhileOn()
    {
        World world;
        OrynWindow oryn(world);
        oryn.open("__settings");
        world.clock.advance(5s);
        // The dot turns green with a delay, so it is polled, and the wording is then taken from
        // the service rather than written out here.
        QVERIFY(eventually([&] { return oryn.property("discordStatus", "color") == Theme::success; }));
        QVERIFY(oryn.sees(world.services().discord.statusText()));

        oryn.click("Discord status");
        QVERIFY(!world.services().discord.enabled());
        QVERIFY(oryn.lacks("discordStatus"));
    }

    void exportsTheDiagnosticsOrSaysWhyNot()
    {
        World world;
        const OpenedItems opened;
        // Half past midnight at two hours ahead of UTC is 22:30 of the day before in UTC. The
        // suggested file name below carries that earlier day.
        world.clock.setNow(QDateTime::fromString("2026-12-22T00:30:00+02:00", Qt::ISODate));
        const QString file = QDir::home().filePath("Reports/log.txt");
        // Creates the Reports folder that the export picks and the file that it must not overwrite
        // without asking.
        writeFile(file, "older");
        Log::launch.notice("Something worth reporting");
        OrynWindow oryn(world);
        oryn.open("__settings");

        oryn.click("Export…");
        QVERIFY(oryn.sees("Oryn-diagnostics-2026-12-21.txt"));
        oryn.click("Cancel");

        // A file name of 300 characters is over the usual limit of 255 bytes, so the file can't be
        // created and the export has to say so.
        exportTo(oryn, QString(300, 'x'));
        QVERIFY(oryn.seesPart("Couldn't export diagnostics: "));
        oryn.click("OK");
        // A failed export must not open a folder as if there were something to see.
        QCOMPARE(opened.all(), QStringList());

        exportTo(oryn, "log");
        // The name typed was "log", so the question shows that the ending is added before the
        // program looks for an existing file.
        QVERIFY(oryn.sees("Replace log.txt?"));
        // Until the user agrees, the old content has to stay untouched.
        QCOMPARE(contentOf(file), "older");
        oryn.click("Replace");
        // Success opens the folder that holds the file, not the file itself.
        QTRY_COMPARE_WITH_TIMEOUT(opened.all(), QStringList{QFileInfo(file).path()}, 20'000);
        QVERIFY(contentOf(file).contains("Something worth reporting"));
        // The button works again once the export is over, and no message is left on screen.
        QVERIFY(oryn.isEnabled("Export…") && !oryn.find("OK"));
    }
};

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
