/*
 * Drives the page that shows the accounts of all games: its sidebar of games and filters, its
 * search and sort, the game picker and the session checks. Most tests start from the five accounts
 * of showFive(), whose order of adding, main and expired account the expected lists are worked out
 * from. The page keeps its filter, sort and search between clicks, so the steps within a test
 * build on one another.
 */
#include "support/Scratch.h"
#include "views/accounts/AccountsRig.h"

using Status = Account::Status;

namespace {

struct Rig : AccountsRig {
    using AccountsRig::AccountsRig;

    void show() { ui.load(engine, "Oryn.Accounts.AccountsPage", {{"views", QVariant::fromValue(&views)}}); }

    /// Two Roblox accounts, of which bob is the main, and three for Minecraft, of which one has expired.
    void showFive()
    {
        // Each add() moves the clock on by a minute, so the accounts are added in the order zoe,
        // Cy, bob, ada, dee. Only ada has ever been used.
        add("roblox", "zoe");
        add("minecraft", "Cy");
        store.setMain(add("roblox", "bob").id, "roblox");
        store.markUsed(add("minecraft", "ada", Status::Expired).id);
        add("minecraft", "dee", Status::Unknown);
        show();
    }
};

QString names(const QList<AccountProvider *> &games)
{
    QStringList names;
    for (const AccountProvider *game : games)
        names << game->gameName();
    return names.join(' ');
}

} // namespace

class AccountsPageTest : public QObject {
    Q_OBJECT

private slots:
    void filtersSortsAndSearches()
    {
        Rig rig;
        rig.showFive();
        QVERIFY(rig.ui.sees("5 accounts across 2 games · sessions in your keyring"));
        // Minecraft comes first with 3 accounts against 2, and bob stands before zoe as the main
        // of his game.
        QVERIFY(rig.lists("Cy ada dee bob zoe"));
        QVERIFY(!rig.menuOf("zoe").contains("Move"));
        // Each pair is a click and the rows it leaves. "Recent" puts ada first and leaves the
        // unused rest in the order above; "Name" ignores case, so Cy falls between bob and dee.
        // The sort outlives a change of filter: "Show only Minecraft" still lists by name until
        // "Added" is clicked.
        const QList<std::pair<QString, QString>> steps{
            {"Added", "zoe Cy bob ada dee"}, {"Recent", "ada Cy dee bob zoe"}, {"Name", "ada bob Cy dee zoe"},
            {"Main accounts", "bob"},        {"Needs sign-in", "ada"},         {"Show only Minecraft", "ada Cy dee"},
            {"Added", "Cy ada dee"},         {"filter-roblox", "bob zoe"},     {"Custom", "bob zoe"}};
        for (const auto &[click, listed] : steps) {
            rig.ui.click(click);
            // The message names the click after which the rows were wrong, as the steps share this
            // one line.
            QVERIFY2(rig.lists(listed), qPrintable(click));
        }
        QVERIFY(rig.ui.sees("2 accounts · main: bob") && rig.ui.lacks("GAME"));
        // Zoe is drawn below bob because he is the main, but in the order that moves change she is
        // still the first of the two, so she can move down.
        QVERIFY(rig.menuOf("zoe").contains("Move down"));

        // Neither bob nor zoe contains "de", and with no row listed there is nothing to check.
        rig.ui.fill("Search accounts", "de");
        QVERIFY(rig.ui.sees("No accounts match “de”.") && rig.ui.lacks("addFirstAccount"));
        QVERIFY(!rig.ui.isEnabled("Check sessions"));
        // The search text survives the change to all accounts, where it finds dee, while the
        // sidebar's count of 5 takes no notice of it.
        rig.ui.click("All accounts");
        QVERIFY(rig.lists("dee"));
        QCOMPARE(rig.ui.property("All accounts", "count"), 5);
        rig.ui.click("Clear");
        QVERIFY(rig.lists("Cy ada dee bob zoe"));
    }

    void breaksTiesByNameInTheSidebarButNotInTheTable()
    {
        Rig rig;
        rig.add("minecraft", "steve");
        // No provider of the rig goes by this game id. The account is counted among the 3, but it
        // gets no row and its game is not one of the 2.
        rig.add("retired", "ghost");
        rig.add("roblox", "ada");
        rig.show();
        QVERIFY(rig.lists("ada steve"));
        QVERIFY(rig.ui.seesPart("3 accounts across 2 games"));
        // With one account each, the sidebar goes by name, while the table has Roblox first. A
        // second Roblox account decides the sidebar by number, 2 against 1.
        QCOMPARE(names(AccountsOverview::sidebarGames(rig.store, "", false)), "Minecraft Roblox");
        rig.add("roblox", "bob");
        QCOMPARE(names(AccountsOverview::sidebarGames(rig.store, "", false)), "Roblox Minecraft");
        // A search of nothing but white space counts as empty and finds all games; the picker goes
        // by name, whatever the number of accounts.
        QCOMPARE(names(AccountsOverview::pickerGames(rig.store, " \t")), "Minecraft Roblox");
    }

    void findsGamesWithoutAccounts()
    {
        Rig rig;
        rig.add("roblox", "ada");
        rig.show();
        QVERIFY(rig.ui.lacks("filter-minecraft") && rig.ui.lacks("Needs sign-in"));
        rig.ui.click("Main accounts");
        QVERIFY(rig.ui.sees("No main accounts set. Use … → Set as main on an account."));

        rig.ui.click("Show 1 more without accounts");
        QVERIFY(rig.ui.sees("filter-minecraft"));
        rig.ui.click("Hide games without accounts");
        QVERIFY(rig.ui.lacks("filter-minecraft"));
        rig.ui.fill("Find a game", "chess");
        QVERIFY(rig.ui.sees("No game matches.") && rig.ui.lacks("Show 1 more without accounts"));
        // The text is trimmed and matched without case, and a game found this way is shown even
        // though it has no accounts.
        rig.ui.fill("Find a game", " mine ");
        QVERIFY(rig.ui.lacks("filter-roblox"));

        rig.ui.click("filter-minecraft");
        QVERIFY(rig.ui.sees("No accounts here yet.") && rig.ui.sees("0 accounts · main: none"));
        // The game is known here, so the sign-in sheet opens without the picker in between.
        rig.ui.click("addFirstAccount");
        rig.signIn("Minecraft", "steve");
        QVERIFY(rig.lists("steve"));
    }

    void checksOnlyTheListedSessions()
    {
        Rig rig;
        rig.showFive();
        // An "e" is in zoe and dee but not in Cy, bob or ada, which leaves one session to check
        // for each provider.
        rig.ui.fill("Search all accounts", "e");
        rig.ui.click("Check sessions");
        QVERIFY(eventually([&] { return rig.roblox.checked.size() + rig.minecraft.checked.size() == 2; }));
        // Zoe's check ends while dee's still waits, so the page shows an outcome and a running
        // check together, and the button stays off until both are over.
        rig.roblox.answer.set();
        QVERIFY(rig.ui.sees("Sign in again") && rig.ui.sees("checkingSession"));
        QVERIFY(!rig.ui.isEnabled("Check sessions"));

        rig.minecraft.answer.set();
        QVERIFY(rig.ui.lacks("checkingSession") && rig.ui.isEnabled("Check sessions"));
        QCOMPARE(rig.roblox.checked + rig.minecraft.checked, QStringList({"zoe", "dee"}));
        // Ada was expired from the start; zoe and dee have joined her.
        QCOMPARE(rig.ui.property("Needs sign-in", "count"), 3);
    }

    void signsAnExpiredAccountInAgain()
    {
        Rig rig;
        rig.showFive();
        rig.ui.click("Sign in again");
        rig.signIn("Minecraft", "ada");
        // The page now shows ada's game, and the count is still 3: signing in renewed her account
        // and added none.
        QVERIFY(rig.ui.sees("3 accounts · main: none"));
        QVERIFY(rig.ui.lacks("Sign in again") && rig.ui.lacks("Needs sign-in"));
    }

    void isDrivenByKeyboard()
    {
        Rig rig;
        rig.showFive();
        rig.ui.tabTo("Add account");
        rig.ui.press(Qt::Key_Return);
        QVERIFY(rig.ui.sees("Pick the game this account is for.") && rig.ui.sees("3 accounts"));
        // The picker opens with the focus in its search field. The space is taken as text, and
        // Return without a match picks nothing.
        rig.ui.type("x ?");
        rig.ui.press(Qt::Key_Return);
        QVERIFY(rig.ui.sees("No game matches “x ?”."));
        rig.ui.press(Qt::Key_Escape);

        // Space reopens the picker, which shows that Escape gave the focus back to "Add account".
        rig.ui.press(Qt::Key_Space);
        rig.ui.type(" BLO");
        rig.ui.press(Qt::Key_Return);
        rig.signIn("Roblox", "eve");
        QVERIFY(rig.lists("bob zoe eve"));

        rig.ui.tabTo({"accountMenu", "eve"});
        rig.ui.press(Qt::Key_Return);
        // The first Down reaches "Manage…" and the second "Set as main". Eve goes to the top, and
        // bob, no longer the main, falls back behind zoe, who was added before him.
        rig.ui.press(Qt::Key_Down);
        rig.ui.press(Qt::Key_Down);
        rig.ui.press(Qt::Key_Return);
        QVERIFY(rig.lists("eve zoe bob"));

        // The focus is back on that menu's button, and Tab follows the rows as they stand now.
        QTRY_VERIFY_WITH_TIMEOUT(
            rig.ui.find({"accountMenu", "eve"})->nextItemInFocusChain() == rig.ui.find({"accountMenu", "zoe"}), 20'000);
        rig.ui.press(Qt::Key_Tab);
        rig.ui.press(Qt::Key_Return);
        for (int entry = 0; entry < 3; ++entry)
            rig.ui.press(Qt::Key_Down);
        rig.ui.press(Qt::Key_Return);
        QVERIFY(rig.ui.sees("Rename account"));
        // What is typed replaces the old name, and the line break at the end presses Return to
        // save it.
        rig.ui.type("Zed\n");
        // The focus has to find the same account's button again under its new title, and still
        // show as keyboard focus.
        QVERIFY(rig.ui.property({"accountMenu", "Zed"}, "visualFocus").toBool());

        rig.ui.tabTo("Main accounts");
        rig.ui.press(Qt::Key_Space);
        QVERIFY(rig.lists("eve"));
    }

    void withoutAKeyringSaysSoAndStoresNothing()
    {
        // The secret can't be stored with this keyring, so the account must not be kept either,
        // not even as a file in the data folder.
        Rig rig(Rig::Keyring::System);
        rig.show();
        rig.ui.click("Add account");
        rig.ui.click("Roblox");
        rig.signIn("Roblox", "ada");

        QVERIFY(rig.ui.sees("Couldn't save account") && rig.ui.seesPart("Keyring error"));
        rig.ui.click("OK");
        QVERIFY(rig.ui.lacks("Couldn't save account") && rig.ui.seesPart("0 accounts across 0 games"));
        QVERIFY(filesBelow(rig.core.folder.path()).isEmpty());
    }

    void showsMarkupInANameAsItsCharacters()
    {
        const QString name = "<img src=x><b>";
        Rig rig;
        rig.store.setMain(rig.add("roblox", name).id, "roblox");
        rig.show();
        rig.ui.click("filter-roblox");
        rig.choose(name, "Remove…");
        QVERIFY(rig.ui.sees("Remove " + name + "?"));

        QStringList shown;
        for (const QQuickItem *item : ItemFinder::visibleItems(rig.ui.window(), false)) {
            if (item->inherits("QQuickText") && item->property("text").toString().contains(name)) {
                // A Qt Quick text left to guess its format could render this name as rich text, so
                // each one that holds it has to be set to plain text.
                QCOMPARE(item->property("textFormat").toInt(), Qt::PlainText);
                shown << item->property("text").toString();
            }
        }
        // Sorted by character code, so the places of the items on the page don't matter: '1', '<',
        // '@', 'R'.
        shown.sort();
        QCOMPARE(shown, QStringList({"1 accounts · main: " + name, name, '@' + name, "Remove " + name + "?"}));
    }

    void makesOnlyTheRowsInSight()
    {
        Rig rig;
        for (int number = 0; number < 100; ++number)
            rig.add("roblox", QString("alt%1").arg(number));
        rig.show();
        QVERIFY(rig.ui.sees("alt5"));
        // Names are joined by single spaces, so fewer than 30 spaces means at most 30 of the 100
        // rows exist on screen.
        QVERIFY(rig.listed().count(' ') < 30);
    }
};

QTEST_MAIN(AccountsPageTest)
#include "AccountsPageTest.moc"
