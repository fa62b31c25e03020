#include "discord/DiscordPresence.h"

#include "minecraft/meta/Minecraft.h"
#include "roblox/live/LiveRig.h"
#include "standins/discord/StandInDiscord.h"

namespace {

using Discord = StandInDiscord;

struct Rig : LiveRig {
    explicit Rig(const QString &applicationId = Discord::applicationId)
        : presence({applicationId, {folder.path()}, settings, clock, library, *accounts, *watcher, web})
    {
    }

    /// Makes a pass and yields what the profile shows after it.
    QJsonValue tickAfter(Duration span = 0s)
    {
        clock.advance(span);
        awaited(presence.tick());
        return discord.profile();
    }

    QStringList buttons() const
    {
        QStringList texts;
        for (const auto &button : discord.profile()["buttons"].toArray())
            texts << button[u"label"].toString() + ' ' + button[u"url"].toString();
        return texts.replaceInStrings(endpoints.base(Service::RobloxSite), "");
    }

    QDateTime timerStart() const
    {
        return QDateTime::fromMSecsSinceEpoch(discord.profile()["timestamps"]["start"].toInteger(), Qt::UTC);
    }

    MinecraftProcesses minecraftProcesses{*platform.processes, MinecraftPaths(folder.path())};
    Minecraft minecraft{MinecraftPaths(folder.path()), minecraftProcesses, endpoints, *platform.workspace};
    GameLibrary library{{&game, &minecraft}, *platform.workspace, *platform.desktop};
    std::unique_ptr<ActivityWatcher> watcher = openWatcher();
    Discord discord{folder.filePath("discord-ipc-0")};
    DiscordPresence presence;
};

} // namespace

class DiscordPresenceTest : public QObject {
    Q_OBJECT

private slots:
    void theStateLineNamesWhatFits()
    {
        const std::pair<QStringList, QString> cases[] = {
            {{}, "In the launcher"},
            {{"A name that is longer than any limit"}, "Playing A name that is longer than any limit"},
            {{"Minecraft", "No Man's Sky"}, "Playing Minecraft & No Man's Sky"},
            {{"Minecraft", "No Man's Sk🚀"}, "Playing Minecraft & No Man's Sk🚀"},
            {{"Minecraft", "No Man's Skye"}, "Playing Minecraft +1"},
            {{"Roblox", "Minecraft", "No Man's Sky"}, "Playing Roblox & Minecraft +1"},
            {{"Minecraft", "No Man's Sky", "Roblox"}, "Playing Minecraft +2"},
        };
        for (const auto &[names, line] : cases)
            QCOMPARE(DiscordActivity::activityLine(names, 32), line);
    }

    void theLauncherLineIsSentOnceAndWithdrawnWhenSwitchedOff()
    {
        Rig rig;
        const QJsonObject launcher{
            {"details", "Oryn Launcher"},
            {"state", "In the launcher"},
            {"timestamps", QJsonObject{{"start", rig.clock.now().toMSecsSinceEpoch()}}},
            {"assets", QJsonObject{{"large_image", "oryn"}, {"large_text", "Oryn"}}},
        };
        rig.presence.start();
        QVERIFY(eventually([&] { return rig.presence.connected(); }));
        QCOMPARE(rig.presence.statusText(), "Showing launcher");
        rig.clock.advance(20s);

        rig.presence.setEnabled(false);
        rig.clock.advance(5s);
        QVERIFY(eventually([&] { return rig.presence.statusText() == "Off" && !rig.discord.hasClient(); }));
        QVERIFY(!rig.presence.connected());
        QCOMPARE(rig.discord.activities(), (QList<QJsonValue>{launcher, QJsonValue::Null}));
        QCOMPARE(rig.discord.ops().last(), Discord::Close);

        rig.presence.setEnabled(true);
        rig.clock.advance(5s);
        QVERIFY(eventually([&] { return rig.discord.profile() == launcher; }));
    }

    void aMinecraftThatOrynStartedCountsAndRestartsTheTimer()
    {
        Rig rig;
        const QDateTime opened = rig.clock.now();
        rig.minecraftProcesses.insert(platform::Pid(QCoreApplication::applicationPid()), QUuid::createUuid());
        QCOMPARE(rig.tickAfter(1min)["state"], "Playing Minecraft");
        QCOMPARE(rig.presence.statusText(), "Showing Playing Minecraft");
        rig.tickAfter(1min);
        QCOMPARE(rig.timerStart(), opened + 1min);

        rig.minecraftProcesses.remove(platform::Pid(QCoreApplication::applicationPid()));
        rig.tickAfter();
        QCOMPARE(rig.timerStart(), opened);
    }

    void theStatusTellsOfALostConnectionAndOfARefusal()
    {
        Rig rig;
        const QJsonValue shown = rig.tickAfter();
        rig.discord.hangUp();
        QVERIFY(eventually([&] { return !rig.presence.connected(); }));
        QCOMPARE(rig.presence.statusText(), "Discord isn't running");
        QCOMPARE(rig.tickAfter(), shown);
        QVERIFY(rig.presence.connected());

        rig.discord.refuseWith(QJsonObject{{"message", "Too long"}});
        rig.presence.setShowJoin(true);
        rig.tickAfter();
        rig.tickAfter();
        QCOMPARE(rig.presence.statusText(), "Discord refused it: Too long");
        QCOMPARE(rig.discord.activities().size(), 3);
    }

    void withoutAnApplicationIdNothingConnects()
    {
        Rig rig("");
        rig.tickAfter();
        QCOMPARE(rig.presence.statusText(), "No Discord application id is set");
        QVERIFY(rig.discord.frames().isEmpty());
    }

    void theMainsExperienceIsShownWhileRobloxRuns()
    {
        Rig rig;
        rig.roblox.setInGame(Rig::mainId, Rig::place, "abc");
        QCOMPARE(rig.tickAfter()["state"], "In the launcher");

        rig.startClient(Rig::altId);
        const QJsonValue assets = rig.tickAfter(1min)["assets"];
        const QDateTime firstShown = rig.clock.now();
        QCOMPARE(assets["large_text"], "Skyline Couriers");
        QCOMPARE(assets["large_image"], rig.roblox.iconURL(Rig::place).toString());
        QCOMPARE(rig.presence.statusText(), "Showing Skyline Couriers");
        const QStringList pageOnly{"See game page /games/7001"};
        QCOMPARE(rig.buttons(), pageOnly);

        rig.presence.setShowJoin(true);
        rig.tickAfter();
        rig.roblox.user(Rig::mainId).hidesServer = true;
        rig.tickAfter(19s);
        QCOMPARE(rig.buttons().value(1), "Join server /games/start?placeId=7001&gameInstanceId=abc");
        rig.tickAfter(1s);
        QCOMPARE(rig.buttons(), pageOnly);
        QCOMPARE(rig.timerStart(), firstShown);
        QCOMPARE(rig.roblox.server(Service::RobloxGateway).requests().size(), 1);

        rig.presence.setShowGame(false);
        QCOMPARE(rig.tickAfter()["assets"]["large_text"], "Oryn");
    }

    void aNewMainDoesNotInheritTheOldOnesGame()
    {
        Rig rig;
        rig.startClient(Rig::mainId);
        rig.tickAfter();
        QCOMPARE(rig.presence.statusText(), "Showing Skyline Couriers");
        rig.accounts->setMain(rig.alt.id, Roblox::gameId);
        rig.tickAfter();
        QCOMPARE(rig.presence.statusText(), "Showing Playing Roblox");
    }

    void withoutAMainTheWatchedVisitIsShown()
    {
        Rig rig;
        rig.accounts->setMain(std::nullopt, Roblox::gameId);
        rig.presence.setShowJoin(true);
        const QString code = rig.roblox.addPrivateServer(Rig::place, "Hangar", Rig::mainId).linkCode;
        rig.clients.start(Rig::mainId, RobloxJoinTarget::privateServer(Rig::place, code));
        awaited(rig.watcher->poll({}));
        rig.tickAfter(1min);
        QCOMPARE(rig.buttons(), {"See game page /games/7001"});
        QCOMPARE(rig.timerStart(), rig.watcher->current()->joinedAt);
    }

    void aTickUnderWaySendsNothingOnceSwitchedOff_data()
    {
        QTest::addColumn<bool>("inHandshake");
        QTest::newRow("while asking Roblox") << false;
        QTest::newRow("while greeting Discord") << true;
    }

    void aTickUnderWaySendsNothingOnceSwitchedOff()
    {
        QFETCH(bool, inHandshake);
        Rig rig;
        rig.startClient(Rig::mainId);
        StandInServer &roblox = rig.roblox.server(Service::RobloxPresence);
        QByteArray greeting;
        if (inHandshake)
            rig.discord.divertAnswers([&](const QByteArray &answer) { greeting = answer; });
        else
            roblox.hold("/");
        auto tick = rig.presence.tick();
        QVERIFY(eventually([&] { return roblox.heldCount() > 0 || !greeting.isEmpty(); }));

        rig.presence.setEnabled(false);
        roblox.release();
        rig.discord.divertAnswers({});
        rig.discord.write(greeting);
        failureOf(std::move(tick));
        rig.tickAfter();
        QCOMPARE(rig.presence.statusText(), "Off");
        QVERIFY(eventually([&] { return !rig.discord.hasClient(); }));
        QVERIFY(rig.discord.activities().isEmpty());
    }
};

QTEST_GUILESS_MAIN(DiscordPresenceTest)
#include "DiscordPresenceTest.moc"
