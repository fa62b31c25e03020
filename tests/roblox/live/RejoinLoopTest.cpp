/*
 * Takes lost clients through the whole round, from the disconnect to the successor that the
 * launcher starts. A test changes a client through rig.clients, lets time go by with passAfter(),
 * and then looks at the successor, the processes and the rejoiner's last event. The loop, the
 * launcher and the process list share the rig's clock, so moving it makes waits and checks fall
 * due without real waiting.
 */
#include "roblox/live/LiveRig.h"

using platform::Pid;
using Target = RobloxJoinTarget;

namespace {

/// The real process table, in which a test can have an id pass to another process.
struct ReusableIds : platform::Processes {
    explicit ReusableIds(platform::Processes &real)
        : real(real)
    {
    }

    std::optional<QDateTime> startTime(Pid pid) const override
    {
        const auto started = real.startTime(pid);
        // A start time 60s later makes the id look like that of a younger process; an id that
        // isn't running still gives nothing.
        return started && pid == reused ? started->addSecs(60) : started;
    }
    QStringList openFiles(Pid pid) const override { return real.openFiles(pid); }
    QHash<Pid, QString> workingFolders() const override { return real.workingFolders(); }
    void setBackground(Pid pid, bool background) override { real.setBackground(pid, background); }

    platform::Processes &real;
    // Zero until a test picks an id. It is to be set after the launch, so that the launch was
    // recorded with the real start time.
    std::atomic<Pid> reused = 0;
};

struct Rig : LiveRig {
    Rig()
    {
        clock.setMode(TestClock::Mode::Running, 8);
        // The loop acts only with both switches on. The rejoiner's isn't touched here, as it is on
        // from the start.
        antiAFK->setEnabled(true);
    }

    /// Lets `span` go by, makes a pass, and waits for whatever that launched.
    void passAfter(Duration span)
    {
        // Time moves before the pass, so the pass already sees waits that end within `span`.
        clock.advance(span);
        awaited(loop.tick({}));
        QVERIFY(eventually([&] { return !launcher.isBusy() && launcher.queued() == 0; }));
    }

    /// The alt's client once it is another than `old`.
    SeenClient successorOf(Pid old)
    {
        const bool found = eventually([&] { return clients.ofUser(altId) && clients.ofUser(altId)->pid != old; });
        // An old client that still runs gives an empty result, so a test that compares the target
        // also checks that the old window was closed.
        return found && !app.processes.startTime(old) ? *clients.ofUser(altId) : SeenClient();
    }

    SeenClient disconnectAndRejoin(Pid pid)
    {
        clients.disconnect(pid, 277);
        // Just past the 8s that a kick has to wait before it is due.
        passAfter(9s);
        return successorOf(pid);
    }

    // An entry in lastPid() for whichever account makes this false, so it suits tests in which the
    // launcher has started nothing yet.
    bool wasLeftAlone(Pid pid) const { return app.processes.startTime(pid) && launcher.lastPid().isEmpty(); }

    Target privateServer()
    {
        return Target::privateServer(place, roblox.addPrivateServer(place, "Hangar", mainId).linkCode);
    }

    // Members are built in this order and destroyed in reverse. `ids` has to come before
    // `processes`, and the loop last, as it refers to the services above it.
    ReusableIds ids{*platform.processes};
    RobloxProcesses processes{paths.logsDir(), *platform.workspace, ids, clock};
    std::unique_ptr<RobloxAntiAFK> antiAFK = openAntiAFK();
    std::unique_ptr<RobloxRejoiner> rejoiner = openRejoiner();
    RobloxLauncher launcher{{app, web, *accounts, platform, settings, clock}, game};
    RejoinLoop loop{{*rejoiner, *antiAFK, launcher, processes, *accounts, swarms, web.lookups, clock}};
};

} // namespace

class RejoinLoopTest : public QObject {
    Q_OBJECT

private slots:
    void aLostConnectionEndsInANewClientInTheSameServer()
    {
        Rig rig;
        rig.roblox.addServer(Rig::place, 1);
        // With two servers in the same place, a successor that finds the right place but the wrong
        // server fails the check of its jobId.
        const Target server = Target::server(Rig::place, rig.roblox.addServer(Rig::place, 9));
        const Pid old = rig.clients.start(Rig::altId, server);
        // The loop makes its own passes here, where the other tests make them by hand.
        rig.loop.start();

        rig.clients.disconnect(old, 277);
        const SeenClient successor = rig.successorOf(old);
        QCOMPARE(successor.target, server);
        QCOMPARE(successor.jobId, server.code);
        QCOMPARE(rig.rejoiner->lastEvent(), "Comet was disconnected (277); rejoining the server.");
        QVERIFY(messagesIn(rig.log).contains("Rejoin: " + *rig.rejoiner->lastEvent()));
    }

    void aPrivateServerIsRejoinedByItsLinkAndNeverSwappedForAPublicOne()
    {
        Rig rig;
        const Target server = rig.privateServer();
        const SeenClient successor = rig.disconnectAndRejoin(rig.clients.start(Rig::altId, server));
        QCOMPARE(successor.target, server);
        QCOMPARE(rig.rejoiner->lastEvent(), "Comet was disconnected (277); rejoining the private server.");

        rig.clients.leave(successor.pid);
        // Past the check that follows a rejoin after 90s, which finds the alt not back in the
        // game.
        rig.passAfter(91s);
        QCOMPARE(rig.rejoiner->lastEvent(), "Comet couldn't get back in.");
        // The client that failed to get in is neither closed nor replaced.
        QVERIFY(rig.processes.startTime(successor.pid));
    }

    void aModeratorsKickATeleportAndAClosedWindowAreLeftAlone()
    {
        Rig rig;
        const Pid closed = rig.startClient(Rig::mainId).pid;
        const Pid pid = rig.startClient(Rig::altId).pid;
        const QString next = rig.roblox.addServer(Rig::place, 1);
        rig.clients.disconnect(closed, 277);
        // Closed after the disconnect, so the log alone would call for a rejoin; the missing
        // process is what rules it out.
        rig.clients.quit(closed);
        rig.clients.teleport(pid, Target::server(Rig::place, next));
        // The pass must not run before the client has arrived, or it would judge a teleport that
        // is still under way.
        QVERIFY(eventually([&] { return rig.clients.client(pid).jobId == next; }));
        rig.passAfter(9s);
        // Nine seconds are enough for a kick to be due, so no event means that both were left
        // alone, not that they still wait.
        QVERIFY(!rig.rejoiner->lastEvent());

        rig.clients.kick(pid, "You were kicked by a moderator.");
        rig.passAfter(9s);
        QCOMPARE(rig.rejoiner->lastEvent(),
                 "Comet was disconnected (“You were kicked by a moderator.”); not rejoining for this kind of kick.");
        QVERIFY(rig.wasLeftAlone(pid));
    }

    void theFourthKickInAQuarterOfAnHourIsTheLast()
    {
        Rig rig;
        Pid pid = rig.startClient(Rig::altId).pid;
        // Three rejoins use up the limit, and the 9s a round takes keep them well within the
        // quarter of an hour.
        for (int kick = 0; kick < 3; ++kick) {
            pid = rig.disconnectAndRejoin(pid).pid;
            QVERIFY(pid != 0);
        }
        rig.clients.disconnect(pid, 277);
        rig.passAfter(9s);
        QCOMPARE(rig.rejoiner->lastEvent(), "Comet keeps getting disconnected; gave up rejoining for now.");
        // The latest launch is still the third one, so the fourth kick started nothing, and its
        // window stays open.
        QCOMPARE(rig.launcher.lastPid()[rig.alt.id].client.pid, pid);
        QVERIFY(rig.processes.startTime(pid));
    }

    void withEitherSwitchOffTheLogsAreOnlyRead()
    {
        Rig rig;
        const Pid pid = rig.clients.start(Rig::altId, rig.privateServer());
        rig.clients.disconnect(pid, 277);
        // First Anti-AFK is off with the rejoiner on, then the other way round.
        for (const bool antiAFK : {false, true}) {
            rig.antiAFK->setEnabled(antiAFK);
            rig.rejoiner->setEnabled(!antiAFK);
            rig.passAfter(9s);
            QVERIFY(rig.wasLeftAlone(pid));
            QVERIFY(!rig.rejoiner->lastEvent());
            // The link can only come from the log, which shows that it was read although nothing
            // was done.
            QVERIFY(rig.rejoiner->privateLinks().contains("2002"));
        }
        rig.rejoiner->setEnabled(true);
        // No further wait is needed: the kick is at least 18s old by now, and the idle passes
        // didn't use it up.
        rig.passAfter(0s);
        QVERIFY(rig.successorOf(pid).running);
    }

    void aTakenOverWindowIsClosedAndItsAltComesBackThoughNoOtherRuns()
    {
        Rig rig;
        const Pid pid = rig.startClient(Rig::altId).pid;
        rig.clients.takeOver(pid, Rig::mainId, Target::place(Rig::place));
        QVERIFY(eventually([&] { return rig.clients.client(pid).userId == Rig::mainId; }));
        // Dated ahead, so that closing is over before the rejoin is due, however slow the machine.
        rig.clock.setNow(rig.clock.now() - 5min);
        rig.passAfter(0s);
        // With no client left, the next pass has to bring the alt back from what is remembered of
        // the closed window's log.
        QVERIFY(!rig.processes.anyRunning());

        // Five minutes make up for the step back, and 11s outlast the wait of a taken over window,
        // which is longer than a kick's.
        rig.passAfter(5min + 11s);
        QCOMPARE(rig.successorOf(pid).target, Target::place(Rig::place));
        QCOMPARE(rig.rejoiner->lastEvent(),
                 "Comet was disconnected (window signed in as another account); rejoining the server.");
    }

    void aRejoinIsCheckedAfterNinetySeconds_data()
    {
        QTest::addColumn<bool>("arrives");
        QTest::addColumn<bool>("idIsReused");
        QTest::addColumn<QString>("event");
        QTest::newRow("arrived") << true << false << "Comet was disconnected (277); rejoining the server.";
        QTest::newRow("server gone") << false << false << "Comet's old server is gone; joining another.";
        // The id now belongs to a process that wasn't launched for the alt, so it must not be
        // closed to make room for another try.
        QTest::newRow("another client has its id") << false << true << "Comet couldn't get back in.";
    }

    void aRejoinIsCheckedAfterNinetySeconds()
    {
        QFETCH(bool, arrives);
        QFETCH(bool, idIsReused);
        QFETCH(QString, event);
        Rig rig;
        const Pid pid = rig.disconnectAndRejoin(rig.startClient(Rig::altId).pid).pid;
        if (!arrives)
            rig.clients.leave(pid);
        if (idIsReused)
            rig.ids.reused = pid;
        StandInServer &presence = rig.roblox.server(Service::RobloxPresence);
        // The check asks for the alt's presence, so leaving has to show there before time moves
        // on.
        QVERIFY(eventually(
            [&] { return arrives || rig.roblox.user(Rig::altId).presence != RobloxState::Presence::InGame; }));

        // The clock ran on during the wait. Setting it back to the moment of the launch makes the
        // first pass surely too early to ask, and the second, 91s on, late enough.
        rig.clock.setNow(rig.launcher.lastPid()[rig.alt.id].at);
        rig.passAfter(0s);
        QVERIFY(presence.requests().isEmpty());
        rig.passAfter(91s);
        QCOMPARE(rig.rejoiner->lastEvent(), event);
        // The window is replaced only where the alt didn't arrive and the process is still the one
        // launched for it.
        if (arrives || idIsReused)
            QVERIFY(rig.processes.startTime(pid));
        else
            QCOMPARE(rig.successorOf(pid).target, Target::place(Rig::place));

        // A rejoin is checked once: another 91s bring no new request, not even after the move to
        // another server.
        const qsizetype asked = presence.requests().size();
        rig.passAfter(91s);
        QCOMPARE(presence.requests().size(), asked);
    }
};

QTEST_GUILESS_MAIN(RejoinLoopTest)
#include "RejoinLoopTest.moc"
