#include "support/Await.h"
#include "views/window/OrynWindow.h"

class SessionCheckTest : public QObject {
    Q_OBJECT

private slots:
    /// A check that couldn't be made leaves the account as it was, and the user is told which and why.
    void checksThatCouldNotBeMadeAreNamed()
    {
        World world;
        world.addRobloxAccount(1, "nova_pilot", "Nova");
        world.addRobloxAccount(2, "comet", "Comet");
        AppServices &services = world.services();
        services.settings.set(MicrosoftIdentity::clientIDKey, MicrosoftStandIn::clientId);
        const MCSession session = awaited(services.minecraftAuth.refreshed(
            {.kind = MCSession::Kind::Msa, .refreshToken = world.microsoft.enroll({"JuniperFox"})}, {}));
        world.addAccount(services.minecraftProvider.account(session), session.toSecret());
        StandInServer &users = world.roblox.server(Service::RobloxUsers);
        OrynWindow oryn(world);
        oryn.open("__accounts");
        const QList<Account> before = services.accounts.accounts();

        // Both services are down, so all 3 checks fail for the same reason, and the message gives
        // their number without names.
        users.setDown(true);
        world.microsoft.server.setDown(true);
        oryn.click("Check sessions");
        QVERIFY(oryn.sees("Couldn't check 3 sessions: Couldn't connect to the server."));
        // A failed connection says nothing about a session, so no status may change and no account
        // may be marked for signing in again.
        QCOMPARE(services.accounts.accounts(), before);
        QVERIFY(!oryn.find("SIGN IN AGAIN"));
        oryn.click("OK");
        QVERIFY(oryn.lacks("Couldn't check 3 sessions: Couldn't connect to the server."));

        users.setDown(false);
        oryn.click("Check sessions");
        // Two checks now succeed, so the message names the account whose check did not.
        QVERIFY(oryn.sees("Couldn't check 1 of 3 sessions (JuniperFox): Couldn't connect to the server."));
        oryn.click("OK");

        world.microsoft.server.setDown(false);
        oryn.click("Check sessions");
        // The button is off during a check; once it is on again, a failure would have shown its
        // dialog with "OK".
        QVERIFY(eventually([&] { return oryn.isEnabled("Check sessions"); }));
        QVERIFY(oryn.seesPart("JuniperFox") && !oryn.find("OK"));
    }
};

QTEST_MAIN(SessionCheckTest)
#include "SessionCheckTest.moc"
