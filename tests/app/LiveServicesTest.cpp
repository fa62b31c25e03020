#include "standins/world/World.h"
#include "support/Await.h"

class LiveServicesTest : public QObject {
    Q_OBJECT

private slots:
    void startingTheApplicationSetsEveryLoopGoing()
    {
        World world;
        world.clock.setMode(TestClock::Mode::Running, 4);
        RobloxReleases::install();
        const auto place = RobloxJoinTarget::place(world.roblox.addGame(7001, "Skyline Couriers").placeId);
        const Account main = world.addRobloxAccount(1001, "Nova");
        world.addRobloxAccount(2002, "Comet");
        AppServices &services = world.services();
        services.accounts.setMain(main.id, main.gameId);
        services.antiAFK.setEnabled(true);
        world.robloxClients.start(1001, place);
        const platform::Pid alt = world.robloxClients.start(2002, place);

        world.start();
        QVERIFY(eventually([&] { return services.activity.current().has_value(); }));
        QCOMPARE(services.activity.current()->userId, "1001");
        QVERIFY(eventually([&] { return world.discord.profile()["assets"]["large_text"] == "Skyline Couriers"; }));
        QVERIFY(eventually([&] { return services.antiAFK.watching() == 2; }));

        world.robloxClients.disconnect(alt, 277);
        QVERIFY(eventually([&] {
            // The pid has to differ, because the client that was just disconnected belongs to user
            // 2002 as well.
            const auto client = world.robloxClients.ofUser(2002);
            return client && client->pid != alt;
        }));
    }
};

QTEST_MAIN(LiveServicesTest)
#include "LiveServicesTest.moc"
