/*
 * Adds Roblox accounts by way of the window, the sign-in sheet and the web engine, then checks
 * what reaches the account store and the keychain. Tests that must look inside the web page send
 * it scripts, whose answers come back by callback and are polled for. The first test has to stay
 * first, because it checks that nothing has loaded the web engine or started OpenGL yet, which
 * holds only in a fresh process. For the same reason the renderer is chosen in a main of its own,
 * before the application exists.
 */
#include "app/Renderer.h"
#include "platform/System.h"
#include "support/Await.h"
#include "support/Scratch.h"
#include "views/accounts/AccountEntry.h"
#include "views/theme/RestingPointer.h"
#include "views/window/OrynWindow.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QOpenGLContext>

/// The whole way from the accounts page, through the real web engine, into the real keyring.
class RobloxAddAccountTest : public QObject {
    Q_OBJECT

    static bool isWebEngineLoaded() { return contentOf("/proc/self/maps").contains("WebEngine"); }

    // Returns as soon as the game is picked. The sheet, the page and the account follow later, so
    // callers wait for whichever they need.
    static void signIn(OrynWindow &oryn)
    {
        oryn.click("Add account");
        oryn.click({"Roblox", "Pick the game this account is for."});
    }

    /// Runs a script in the sign-in sheet's page once it has loaded, and yields what the script yields.
    static QVariant inPage(OrynWindow &oryn, const QString &script)
    {
        QObject *view = nullptr;
        // The lambda also stores the view it finds. If none turns up in time, the caller gets an
        // invalid QVariant, which is why the tests check isValid() where the value itself doesn't
        // matter.
        if (!eventually([&] { return (view = webView(oryn)); }))
            return {};
        // The view's own QML engine has to make the function, the wrapper and the answer object,
        // since a QJSValue can't be used with another engine.
        QJSEngine &engine = *qmlEngine(view);
        // runJavaScript returns nothing and calls back later, so the callback puts the result on
        // this object. Whether the property exists tells an answer of undefined from no answer
        // yet.
        QJSValue answer = engine.newObject();
        const QJSValue ask = engine.evaluate(
            "(function(view, script, answer) { view.runJavaScript(script, result => { answer.result = result }) })");
        // One attempt. A page without a form answers undefined, and the outer wait then asks
        // again. A script that itself yields undefined therefore looks like a page still loading,
        // and a script may run more than once before its answer is seen, so it has to bear
        // repetition.
        const auto loaded = [&] {
            ask.call(
                {engine.newQObject(view), "document.querySelector('form') ? (" + script + ") : undefined", answer});
            return eventually([&] { return answer.hasOwnProperty("result"); })
                && !answer.property("result").isUndefined();
        };
        return eventually(loaded) ? answer.property("result").toVariant() : QVariant();
    }

    // Null while the sheet is closed or has no view yet, so it can be polled.
    static QObject *webView(OrynWindow &oryn)
    {
        QQuickItem *page = oryn.find("loginPage");
        const QList<QQuickItem *> views = page ? page->childItems() : QList<QQuickItem *>();
        return views.isEmpty() ? nullptr : views.first();
    }

    static qint64 userBehindSecret(World &world, const Account &account)
    {
        return world.roblox.sessions.value(awaited(world.services().accounts.secret(account.id, {})).value_or(""));
    }

private slots:
    void addsAnAccountThatSurvivesARestartAndAFreshSignIn()
    {
        // Too large for 32 bits: an id cut down to them would come back as 705032704 and fail the
        // comparisons below.
        constexpr qint64 userId = 5'000'000'000;
        World world(World::Keychain::Real);
        world.roblox.addUser(userId, "alice", "Alice");
        world.roblox.autoSignIn = "alice";

        Account added;
        {
            OrynWindow oryn(world);
            oryn.open("__accounts");
            // Has to come before the sign-in, since a library may stay mapped for the rest of the
            // process once it is loaded.
            QVERIFY(!isWebEngineLoaded());
            // Drawn in software, as without a graphics card, so nothing has started OpenGL for the web engine.
            QCOMPARE(oryn.window().rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
            QVERIFY(!QOpenGLContext::globalShareContext());
            signIn(oryn);
            QVERIFY(eventually([&] { return !world.services().accounts.accounts().isEmpty(); }));
            QVERIFY(isWebEngineLoaded());
            QVERIFY(oryn.lacks("Add Roblox account"));
            QVERIFY(oryn.sees("Alice"));

            added = world.services().accounts.accounts().first();
            QCOMPARE(added.userId, "5000000000");
            QCOMPARE(added.status, Account::Status::Valid);
            // The new name marks this very entry. It has to outlast both the restart and the
            // second sign-in, which knows the user only as Alice.
            world.services().accounts.rename(added.id, "My main");
        }
        world.quit();
        QCOMPARE(userBehindSecret(world, added), userId);
        // The session belongs in the keyring, so its text must not turn up readable in a file
        // below the home folder.
        for (const QByteArray &content : filesBelow(QDir::homePath()))
            QVERIFY(!content.contains("stand-in-session"));

        // Both sides have to expire. The site must stop accepting the old session, and the store
        // must leave Valid, or the wait for Valid below would pass before the second sign-in had
        // done anything.
        world.roblox.expire(userId);
        world.services().accounts.setStatus(added.id, Account::Status::Expired);
        StandInServer &site = world.roblox.server(Service::RobloxSite);
        // Drops the requests of the first sign-in, so that the first request for the login page
        // below is the one from the second.
        site.forgetRequests();
        OrynWindow oryn(world);
        oryn.open("__accounts");
        QVERIFY(oryn.sees("My main"));
        signIn(oryn);

        const AccountStore &store = world.services().accounts;
        // Looks the account up by its old id: signing in the same user again has to refresh that
        // entry, not add a second one beside it.
        QVERIFY(eventually([&] { return store.account(added.id)->status == Account::Status::Valid; }));
        QCOMPARE(store.accounts().size(), 1);
        QCOMPARE(store.accounts().first().alias, "My main");
        QCOMPARE(userBehindSecret(world, added), userId);
        // The login page must be asked for without cookies. Otherwise the first session would leak
        // into the second sign-in.
        QVERIFY(!site.requests("/login").first().headers.contains("cookie"));
    }

    void aDoubleClickOnLogInTicksNobodyBeneath()
    {
        World world;
        // Enough rows to fill the list, so that one of them lies under the sheet's button. The
        // check for "Crew " below makes sure of it.
        for (qint64 user = 1; user <= 8; ++user)
            world.addRobloxAccount(user, "Crew " + QString::number(user));
        OrynWindow oryn(world);
        oryn.open("roblox");
        oryn.click("Accounts");
        oryn.click("Add account");
        QVERIFY(oryn.sees("Add Roblox account"));
        // Gives the form a name to send, which makes zed the ninth account once the button is
        // clicked.
        QVERIFY(inPage(oryn, "document.querySelector('input').value = 'zed'").isValid());
        const QVariantList box =
            inPage(oryn, "(box => [box.x, box.y, box.width, box.height])(document.querySelector('button')"
                         ".getBoundingClientRect())")
                .toList();
        QCOMPARE(box.size(), 4);
        const auto *view = qobject_cast<QQuickItem *>(webView(oryn));
        // The middle of the button, from page coordinates to window coordinates: a box at x 100
        // that is 80 wide gives 140, which the view then maps to its place in the scene. This
        // takes one page pixel as one unit of the view.
        const QPoint logIn =
            view->mapToScene({box[0].toReal() + box[2].toReal() / 2, box[1].toReal() + box[3].toReal() / 2}).toPoint();

        // A busy machine may show the page before it takes clicks: the double click waits until a click on its field
        // has reached it.
        const QVariantList field =
            inPage(oryn, "(box => [box.x + box.width / 2, box.y + box.height / 2])(document.querySelector('input')"
                         ".getBoundingClientRect())")
                .toList();
        QCOMPARE(field.size(), 2);
        // Listens in the capture phase, so the press is noted before an element of the page can
        // stop it. addEventListener yields undefined, which would read as a page not loaded, hence
        // the true in its place.
        QVERIFY(inPage(oryn, "addEventListener('mousedown', () => { window.pressed = true }, true) ?? true").isValid());
        const QPoint inField = view->mapToScene({field[0].toReal(), field[1].toReal()}).toPoint();
        QVERIFY(eventually([&] {
            QTest::mouseClick(&oryn.window(), Qt::LeftButton, {}, inField);
            // Moves the test's mouse clock on by the double-click interval, so that two attempts
            // in a row don't count as a double click.
            QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
            return inPage(oryn, "window.pressed === true").toBool();
        }));

        // The sheet closes after the first click, and the second comes down on the list.
        oryn.clickTwice(logIn, [&] { return !oryn.find("Add Roblox account"); });
        QVERIFY(eventually([&] { return world.services().accounts.accounts().size() == 9; }));
        // Finds what takes a press at that point now that the sheet is gone. It must be an
        // account's row, or the last check would prove nothing.
        const QQuickItem *beneath = RestingPointer::pressedAt(oryn.window().contentItem(), logIn);
        QVERIFY(beneath);
        const auto crew = beneath->property("account").value<AccountEntry>();
        QVERIFY2(crew.title.startsWith("Crew "), qPrintable(crew.title));
        // Gives a late second click time to take effect before the row is found unticked.
        oryn.settle();
        QVERIFY(!beneath->property("account").value<AccountEntry>().selected);
    }

    void theKeyboardAloneSignsIn()
    {
        World world;
        OrynWindow oryn(world);
        oryn.open("__accounts");
        oryn.tabTo("Add account");
        oryn.press(Qt::Key_Return);
        QVERIFY(oryn.sees("Search games"));
        // The newline acts as Return and picks the game that the search has narrowed down to.
        oryn.type("rob\n");
        QVERIFY(oryn.sees("Add Roblox account"));
        // The page's field has the keys, as its page asks.
        QVERIFY(eventually([&] {
            // Both halves are needed: a field can be the active element of a page that doesn't
            // have the keyboard.
            return inPage(oryn, "document.hasFocus() && document.activeElement === document.querySelector('input')")
                .toBool();
        }));
        oryn.type("zed\n");
        QVERIFY(eventually([&] { return world.services().accounts.accounts().size() == 1; }));
        QCOMPARE(world.services().accounts.accounts().first().username, "zed");
    }

    void theEmptyCardOfTheAccountsTabSignsIn()
    {
        World world;
        world.roblox.addUser(1, "alice", "Alice");
        world.roblox.autoSignIn = "alice";
        OrynWindow oryn(world);
        oryn.open("roblox");
        oryn.click("Accounts");
        // The second text tells the empty card's button from another one with the same caption.
        oryn.click({"Add account", "Make Home yours"});
        QVERIFY(oryn.sees("Pick your main account"));
    }
};

int main(int argc, char **argv)
{
    // Has to run before the application is constructed, because Qt settles its graphics set-up at
    // that point. QTEST_MAIN would leave no room for it.
    chooseRenderer(platform::System::current());
    const QGuiApplication application(argc, argv);
    RobloxAddAccountTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RobloxAddAccountTest.moc"
