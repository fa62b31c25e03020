/*
 * Drives the account list of one game in a window and compares what is on screen with the store
 * and the selection behind it. Each test makes a Rig of its own, fills the store before or after
 * show(), then acts by label and key as a user would. Expected rows are given as user names from
 * top to bottom.
 */
#include "core/Stored.h"
#include "views/accounts/AccountsRig.h"

using Status = Account::Status;

namespace {

struct Rig : AccountsRig {
    /// As the games' pages embed it: Roblox with a selection, any other game without.
    void show(const QString &gameId)
    {
        // The page declares its inputs as required properties, so each needs an entry of the same
        // name in the map below, or the page can't be created.
        ui.loadSource(
            engine,
            "import Oryn.Accounts; import Oryn.Theme\n"
            "ScrollPage {\n"
            "    id: page\n"
            "    required property AccountsViews views\n"
            "    required property string gameId\n"
            "    required property AccountSelection ticked\n"
            "    AccountsListView {\n"
            "        views: page.views; gameId: page.gameId\n"
            "        selection: page.gameId === 'roblox' ? page.ticked : null\n"
            "    }\n"
            "}",
            {{"views", QVariant::fromValue(&views)}, {"gameId", gameId}, {"ticked", QVariant::fromValue(&selection)}});
    }
};

} // namespace

class AccountsListTest : public QObject {
    Q_OBJECT

private slots:
    void addsAnAccountAndSelectsIt()
    {
        Rig rig;
        rig.show("roblox");
        QVERIFY(rig.ui.sees("No accounts yet. Add one to launch it in its own window."));
        QVERIFY(rig.ui.lacks("Select all"));
        QVERIFY(!rig.ui.isEnabled("Check all sessions"));

        rig.ui.click("Add account");
        QVERIFY(rig.ui.sees("Roblox user"));
        // Escape leaves the sheet without an account; the count of 1 after the next sign-in
        // depends on that.
        rig.ui.press(Qt::Key_Escape);
        QVERIFY(rig.ui.lacks("Roblox user"));

        rig.ui.click("Add account");
        rig.signIn("Roblox", "ada");
        QVERIFY(rig.ui.sees("Roblox accounts · 1"));
        const QUuid id = rig.store.accounts().first().id;
        // The sample provider makes the secret out of the user name, so this shows that the secret
        // was stored under the new account's id.
        QCOMPARE(awaited(rig.store.secret(id, {})), "secret of ada");
        QCOMPARE(rig.selection.ids(), QSet{id});

        // A user who signs in again is selected under the id they had.
        rig.ui.click("Select none");
        // The same user once more: the store keeps the id, and the list still has a single row.
        rig.ui.click("Add account");
        rig.signIn("Roblox", "ada");
        QVERIFY(rig.ui.sees("Select none"));
        QCOMPARE(rig.selection.ids(), QSet{id});
        QVERIFY(rig.lists("ada"));
    }

    void editsTheSelection()
    {
        Rig rig;
        const Account ada = rig.add("roblox", "ada");
        const Account bob = rig.add("roblox", "bob");
        // An account of another game, which "Select all" on the Roblox page must leave out.
        rig.add("minecraft", "steve");
        rig.show("roblox");

        rig.ui.click("bob");
        QCOMPARE(rig.selection.ids(), QSet{bob.id});
        rig.ui.click("Select all");
        QCOMPARE(rig.selection.ids(), QSet({ada.id, bob.id}));
        // Space on a focused row toggles it, so bob drops out of the selection of two and ada
        // stays.
        rig.ui.tabTo("bob");
        rig.ui.press(Qt::Key_Space);
        QCOMPARE(rig.selection.ids(), QSet{ada.id});

        rig.choose("ada", "Remove…");
        QVERIFY(rig.ui.sees("Remove ada?"));
        rig.ui.click("Cancel");
        QCOMPARE(rig.selection.ids(), QSet{ada.id});
        rig.choose("ada", "Remove…");
        rig.ui.click("Remove");
        QVERIFY(rig.lists("bob"));
        // Ada was the one selected account; her removal takes her id out of the selection too, and
        // bob does not take her place.
        QVERIFY(rig.selection.ids().isEmpty());
    }

    void actsThroughTheMenu()
    {
        Rig rig;
        rig.add("roblox", "ada");
        rig.add("roblox", "bob");
        const Account cy = rig.add("roblox", "cy");
        rig.show("roblox");
        // Each moves only where it can.
        QCOMPARE(rig.menuOf("ada"), "Manage…, Set as main, Rename…, Check session, Move down, Remove…");
        QCOMPARE(rig.menuOf("bob"), "Manage…, Set as main, Rename…, Check session, Move up, Move down, Remove…");
        QCOMPARE(rig.menuOf("cy"), "Manage…, Set as main, Rename…, Check session, Move up, Remove…");

        // From "ada bob cy", cy changes places with bob; then ada with cy, which gives "cy ada
        // bob". Making bob the main lifts him to the top, and the other two keep their order.
        rig.choose("cy", "Move up");
        QVERIFY(rig.lists("ada cy bob"));
        rig.choose("ada", "Move down");
        QVERIFY(rig.lists("cy ada bob"));
        rig.choose("bob", "Set as main");
        QVERIFY(rig.lists("bob cy ada"));
        QVERIFY(rig.ui.sees("MAIN"));
        rig.choose("bob", "Unset main");
        QVERIFY(rig.ui.lacks("MAIN"));

        rig.choose("cy", "Rename…");
        // The spaces around the name are trimmed, and from then on the row and its menu go by the
        // alias.
        rig.ui.fill("promptField", " Builder ");
        rig.ui.click("Save");
        rig.choose("Builder", "Rename…");
        QCOMPARE(rig.ui.property("promptField", "text"), "Builder");
        QCOMPARE(rig.ui.property("promptField", "placeholderText"), "cy");
        // A single Backspace empties the field, as the prompt opens with its text selected. Saving
        // an empty name removes the alias, and the row is called "cy" again.
        rig.ui.press(Qt::Key_Backspace);
        rig.ui.press(Qt::Key_Return);
        QCOMPARE(rig.store.account(cy.id)->alias, std::nullopt);

        rig.choose("cy", "Manage…");
        rig.ui.click("Done with " + Stored::uuidText(cy.id));
        QVERIFY(rig.ui.lacks("Done with " + Stored::uuidText(cy.id)));
        // Nothing done through a menu has ticked a row.
        QVERIFY(rig.selection.ids().isEmpty());
    }

    void showsChecksWhileTheyRunAndTheirOutcome()
    {
        Rig rig;
        // Steve is used now, and the clock then moves 2 hours and another minute for each account
        // added after him: 2 h 2 min, shown as "2 hours ago".
        rig.store.markUsed(rig.add("minecraft", "steve", Status::Unknown).id);
        rig.core.clock.advance(2h);
        rig.add("minecraft", "alex");
        rig.add("roblox", "ada");
        rig.show("minecraft");
        QVERIFY(rig.ui.sees("@steve · used 2 hours ago") && rig.ui.sees("@alex") && rig.ui.sees("UNCHECKED"));
        QVERIFY(rig.ui.lacks("Select all"));
        // This provider has no manage view, so the menu starts at "Set as main"; alex is the
        // second of two and can only move up.
        QCOMPARE(rig.menuOf("alex"), "Set as main, Rename…, Check session, Move up, Remove…");

        rig.choose("alex", "Check session");
        QVERIFY(rig.ui.sees("checkingSession"));
        // The check of alex is still waiting for its answer, so checking all adds steve and does
        // not ask for alex twice.
        rig.ui.click("Check all sessions");
        QVERIFY(eventually([&] { return rig.minecraft.checked == QStringList{"alex", "steve"}; }));
        // One event releases both checks. The provider then reports the sessions as expired, which
        // replaces the "UNCHECKED" badge.
        rig.minecraft.answer.set();
        QVERIFY(rig.ui.lacks("checkingSession") && rig.ui.lacks("UNCHECKED") && rig.ui.sees("SIGN IN AGAIN"));
        QVERIFY(rig.roblox.checked.isEmpty());
    }

    void searchesAndSortsFromFourAccountsOn()
    {
        Rig rig;
        for (const char *name : {"dee", "bob", "ada"})
            rig.add("roblox", name);
        rig.show("roblox");
        QVERIFY(rig.lists("dee bob ada") && rig.ui.lacks("Search accounts"));
        const Account cy = rig.add("roblox", "cy");

        // The search ignores case and matches inside a name, so "D" finds dee and ada. The heading
        // goes on counting all 4.
        rig.ui.fill("Search accounts", "D");
        QVERIFY(rig.lists("dee ada") && rig.ui.sees("Roblox accounts · 4"));
        // With rows hidden by the search there is no telling what a move would pass, so the menu
        // offers none.
        QVERIFY(!rig.menuOf("ada").contains("Move"));
        rig.ui.click("Name");
        QVERIFY(rig.lists("ada dee"));

        // The field stays while it holds text, or the three that remain could never be shown again.
        rig.ui.fill("Search accounts", "y");
        rig.store.remove(cy.id);
        QVERIFY(rig.ui.sees("No accounts match “y”."));
        rig.ui.fill("Search accounts", "");
        QVERIFY(rig.lists("ada bob dee") && rig.ui.lacks("Search accounts"));
        // The search is over, but the list is still sorted by name, an order in which rows can't
        // be moved.
        QVERIFY(!rig.menuOf("ada").contains("Move"));
    }
};

QTEST_MAIN(AccountsListTest)
#include "AccountsListTest.moc"
