#include "app/Renderer.h"
#include "platform/System.h"
#include "support/Await.h"
#include "support/Scratch.h"
#include "views/window/OrynWindow.h"

#include <QGuiApplication>
#include <QOpenGLContext>

/// The whole way from the accounts page, through the real web engine, into the real keyring.
class RobloxAddAccountTest : public QObject {
    Q_OBJECT

    static bool isWebEngineLoaded() { return contentOf("/proc/self/maps").contains("WebEngine"); }

    static void signIn(OrynWindow &oryn)
    {
        oryn.click("Add account");
        oryn.click({"Roblox", "Pick the game this account is for."});
    }

    static qint64 userBehindSecret(World &world, const Account &account)
    {
        return world.roblox.sessions.value(awaited(world.services().accounts.secret(account.id, {})).value_or(""));
    }

private slots:
    void addsAnAccountThatSurvivesARestartAndAFreshSignIn()
    {
        constexpr qint64 userId = 5'000'000'000;
        World world(World::Keychain::Real);
        world.roblox.addUser(userId, "alice", "Alice");
        world.roblox.autoSignIn = "alice";

        Account added;
        {
            OrynWindow oryn(world);
            oryn.open("__accounts");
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
            world.services().accounts.rename(added.id, "My main");
        }
        world.quit();
        QCOMPARE(userBehindSecret(world, added), userId);
        for (const QByteArray &content : filesBelow(QDir::homePath()))
            QVERIFY(!content.contains("stand-in-session"));

        world.roblox.expire(userId);
        world.services().accounts.setStatus(added.id, Account::Status::Expired);
        StandInServer &site = world.roblox.server(Service::RobloxSite);
        site.forgetRequests();
        OrynWindow oryn(world);
        oryn.open("__accounts");
        QVERIFY(oryn.sees("My main"));
        signIn(oryn);

        const AccountStore &store = world.services().accounts;
        QVERIFY(eventually([&] { return store.account(added.id)->status == Account::Status::Valid; }));
        QCOMPARE(store.accounts().size(), 1);
        QCOMPARE(store.accounts().first().alias, "My main");
        QCOMPARE(userBehindSecret(world, added), userId);
        QVERIFY(!site.requests("/login").first().headers.contains("cookie"));
    }

    void theEmptyCardOfTheAccountsTabSignsIn()
    {
        World world;
        world.roblox.addUser(1, "alice", "Alice");
        world.roblox.autoSignIn = "alice";
        OrynWindow oryn(world);
        oryn.open("roblox");
        oryn.click("Accounts");
        oryn.click({"Add account", "Make Home yours"});
        QVERIFY(oryn.sees("Pick your main account"));
    }
};

int main(int argc, char **argv)
{
    chooseRenderer(platform::System::current());
    const QGuiApplication application(argc, argv);
    RobloxAddAccountTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RobloxAddAccountTest.moc"
