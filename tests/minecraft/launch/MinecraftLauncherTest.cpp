/*
 * Launches games through the launcher, with accounts, instances, processes and the installer wired
 * together over the rig's servers. A typical test adds a player and an instance, calls play, and
 * judges by the launch log, the list of running games and the launcher's error message. Launching
 * and the end of a game are noticed asynchronously, so tests poll with eventually before they
 * compare. Installed files, the clock and the error message are shared by all launches of one rig,
 * which makes the order of steps matter.
 */
#include "minecraft/launch/MinecraftLauncher.h"

#include "minecraft/install/InstallRig.h"
#include "minecraft/meta/Minecraft.h"
#include "platform/Platform.h"
#include "standins/mojang/GameOutput.h"
#include "support/Await.h"
#include "support/Scratch.h"

namespace {

struct Rig : InstallRig {
    using InstallRig::InstallRig;
    // Games are processes of their own and would outlive the test. This body runs while the
    // members it needs still exist.
    ~Rig() { game.terminate(); }

    // Hands the account and its secret to the store separately and returns the id under which the
    // account was added.
    QUuid addPlayer(const MCSession &session)
    {
        return awaited(accounts->add(provider.account(session), session.toSecret(), {})).id;
    }

    // Every instance is named World, which is the name that the expected error messages quote. The
    // loader and the limits are set on a copy, so they take effect only through update.
    QUuid addInstance(const QString &version, const std::optional<MCLoader> &loader = {}, const QString &jvmArgs = {})
    {
        MCInstance instance = store.add("World", version);
        instance.loader = loader;
        // Reappears in the command line as -Xmx256M.
        instance.memoryMB = 256;
        instance.jvmArgs = jvmArgs;
        store.update(instance);
        return instance.id;
    }

    /// Launches, and waits until the game is ready or it is clear that it won't be.
    GameOutput play(const QUuid &id)
    {
        launcher.launch(id);
        // Looks at the log anew on each poll, because the game is still writing it.
        const auto output = [&] { return GameOutput(paths.launchLog(id)); };
        // launching() has to be asked first: until the game has started, the running list is empty
        // and would pass for a launch that ended. A timeout aborts, since the QVERIFY macros can't
        // leave a function that returns a value.
        if (!eventually([&] { return !launcher.launching() && (output().isReady() || launcher.running().isEmpty()); }))
            qFatal("The launch never ended.");
        return output();
    }

    // Gives false when the time runs out, so callers have to check the result.
    bool allHaveEnded()
    {
        return eventually([&] { return launcher.running().isEmpty(); });
    }

    // No error reads as an empty string, which keeps the comparisons short.
    QString error() const { return launcher.errorMessage().value_or(""); }

    // Members are built in the order of their declaration, and those below take references to
    // those above: processes needs platform, and uses collects nearly everything for the launcher.
    // Moving one up would hand out a reference to something not yet built.
    platform::Platform platform = platform::makeNative();
    MinecraftProcesses processes{*platform.processes, paths};
    Minecraft game{paths, processes, endpoints, *platform.workspace};
    GameLibrary library{{&game}, *platform.workspace, *platform.desktop};
    MinecraftAuth auth{http, endpoints, settings, clock};
    MinecraftAccountProvider provider{auth, keychain, endpoints, clock};
    std::unique_ptr<AccountStore> accounts = openAccounts({&provider});
    MinecraftInstanceStore store{paths, clock, *platform.desktop, processes};
    // Kept as a member so that a test can build a second launcher on the same store, accounts and
    // processes.
    MinecraftLauncher::Dependencies uses{installer, store, processes, *accounts, provider, auth, library, clock};
    MinecraftLauncher launcher{uses};
};

} // namespace

class MinecraftLauncherTest : public QObject {
    Q_OBJECT

private slots:
    // Gives eight rows: two hosts, each with a newer version, an older one, Fabric and Forge.
    void aRealJavaStartsTheGameAndAgainWithEveryServiceDown_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("version");
        QTest::addColumn<std::optional<MCLoader>>("loader");
        const std::optional<MCLoader> none;
        for (const char *host : {"linux", "mac"}) {
            QTest::addRow("%s, newer", host) << host << "1.21.4" << none;
            QTest::addRow("%s, older", host) << host << "1.5.2" << none;
            QTest::addRow("%s, Fabric", host)
                << host << "1.20.1" << std::optional(MCLoader{MCLoader::Kind::Fabric, "0.16.10"});
            QTest::addRow("%s, Forge", host)
                << host << "1.20.1" << std::optional(MCLoader{MCLoader::Kind::Forge, "47.3.0"});
        }
    }

    void aRealJavaStartsTheGameAndAgainWithEveryServiceDown()
    {
        QFETCH(QString, host);
        QFETCH(QString, version);
        QFETCH(std::optional<MCLoader>, loader);
        Rig rig(host);
        rig.addPlayer(MCSession::offline("Alex"));
        // The uneven spaces are deliberate: they must separate the two arguments without producing
        // empty ones.
        const QUuid id = rig.addInstance(version, loader, "  -Done   -Dtwo=2 ");

        const GameOutput game = rig.play(id);
        QVERIFY2(game.isReady(), qPrintable(rig.error() + game.text));
        QCOMPARE(game.folder(), rig.paths.gameFolder(id));
        QCOMPARE(game.option("--username"), "Alex");
        QCOMPARE(game.loader(), loader ? MCLoader::key(loader->kind) : "");
        QCOMPARE(game.classpath().last(), rig.paths.clientJar(version));
        // The filter also matches -Xms, so this allows one heap argument in all.
        QCOMPARE(game.jvm().filter("-Xm"), QStringList{"-Xmx256M"});
        QVERIFY(game.jvm().join('|').contains("|-Done|-Dtwo=2"));
        // The older version opens its window through AWT, which the first thread would block.
        QCOMPARE(game.jvm().count("-Xdock:name=Minecraft"), host == "mac");
        QCOMPARE(game.jvm().count("-XstartOnFirstThread"), host == "mac" && version != "1.5.2");

        // A second game would share the folder and the player.
        rig.launcher.launch(id);
        // Needs no waiting, because the refusal happens within launch() itself.
        QVERIFY(!rig.launcher.launching());
        QCOMPARE(rig.launcher.running().size(), 1);
        QCOMPARE(rig.error(), "World is already running. Quit that game first.");
        // Cleared here so that the check at the end speaks only of the launches to come.
        rig.launcher.setErrorMessage(std::nullopt);
        // Stops the game and waits for its end before playing again, as a launch during the run
        // would be refused. On a timeout the empty text fails the comparison.
        const auto replay = [&] {
            rig.launcher.stop(id);
            return rig.allHaveEnded() ? rig.play(id).text : QString();
        };

        // Empties the records of the first launch, so what is found below belongs to the second.
        rig.takeFetched();
        rig.fabric.server.forgetRequests();
        rig.forge.server.forgetRequests();
        // Equal text means the same command line, and also that the log starts afresh with each
        // launch, as appended output would be longer.
        QCOMPARE(replay(), game.text);
        QCOMPARE(rig.takeFetched(), QStringList());
        // Forge's installer would have called its server.
        QVERIFY(rig.fabric.server.requests().isEmpty() && rig.forge.server.requests().isEmpty());

        // The launch before this showed that nothing is fetched while the servers answer. This one
        // shows that the launcher doesn't depend on their answering at all.
        rig.mojang.setDown(true);
        rig.fabric.server.setDown(true);
        rig.forge.server.setDown(true);
        QCOMPARE(replay(), game.text);
        QCOMPARE(rig.launcher.running().size(), 1);
        QCOMPARE(rig.error(), "");
    }

    void aLaunchShowsItsStepsAndLetsNoOtherIn()
    {
        Rig rig;
        rig.addPlayer(MCSession::offline("Alex"));
        const QUuid first = rig.addInstance("1.20.1", MCLoader{MCLoader::Kind::Fabric, "0.16.9"});
        const QUuid second = rig.addInstance("1.21.4");
        QStringList steps;
        // Connected before the launch so that the first step isn't missed. A cleared status is
        // recorded as a dash.
        connect(&rig.launcher, &MinecraftLauncher::statusChanged,
                [&] { steps << rig.launcher.status().value_or("-"); });

        // Holding back the client jar stops the count one file short, at 45 of 46, and keeps the
        // launch in progress for as long as the checks need.
        rig.mojang.files.hold("/clients");
        rig.launcher.launch(first);
        QVERIFY(eventually([&] { return rig.launcher.status() == "Downloading game files… 45/46"; }));
        QVERIFY(rig.launcher.progress() > 0.5 && rig.launcher.progress() < 1);
        rig.launcher.launch(second);
        QCOMPARE(rig.launcher.launching(), first);

        rig.mojang.files.release();
        QVERIFY(eventually([&] { return !rig.launcher.launching(); }));
        // One running game also shows that the second launch was dropped and not queued.
        QCOMPARE(rig.launcher.running().size(), 1);
        QVERIFY(!rig.launcher.progress());
        // Counted steps such as 45/46 depend on how the downloads happen to finish, so only the
        // steps without a count are compared.
        steps.removeIf([](const QString &step) { return step.contains('/'); });
        QCOMPARE(steps, (QStringList{"Signing in as Alex (offline)…", "Installing Fabric 0.16.9…",
                                     "Reading version fabric-loader-0.16.9-1.20.1…", "Downloading asset index…",
                                     "Downloading game files…", "Getting Java 17.0.15…", "Downloading Java…",
                                     "Starting Minecraft…", "-"}));
    }

    void stoppingIsNoErrorAndRecordsThePlayTime()
    {
        Rig rig;
        const QUuid player = rig.addPlayer(MCSession::offline("Alex"));
        const QUuid id = rig.addInstance("1.20.1");
        const QUuid other = rig.addInstance("1.20.1");
        QCOMPARE(rig.library.state("minecraft"), GameState());
        QVERIFY(rig.play(id).isReady() && rig.play(other).isReady());
        QCOMPARE(rig.library.state("minecraft"), (GameState{.installed = true, .running = true}));
        // Exact equality works because the rig's clock moves only when a test advances it.
        QCOMPARE(rig.store.instance(id)->lastPlayedAt, rig.clock.now());
        QVERIFY(rig.accounts->account(player)->lastUsedAt);

        rig.clock.advance(45s);
        // Changes the instance during the game. Recording the play time must add to the current
        // instance, as writing back a copy from the launch would undo the new name.
        rig.store.edit(id, [](MCInstance &instance) { instance.name = "Renamed meanwhile"; });
        rig.launcher.stop(id);
        QVERIFY(eventually([&] { return rig.launcher.running().size() == 1; }));
        QCOMPARE(rig.launcher.running().first().instanceId, other);
        QCOMPARE(rig.store.instance(id)->playSeconds, 45);
        QCOMPARE(rig.store.instance(id)->name, "Renamed meanwhile");

        // Ends the other game without going through the launcher, which must notice it all the
        // same.
        rig.game.terminate();
        QVERIFY(rig.allHaveEnded());
        QCOMPARE(rig.library.state("minecraft"), GameState{.installed = true});
        QCOMPARE(rig.error(), "");
    }

    void anInstanceStaysWhileItsGameRuns()
    {
        Rig rig;
        rig.addPlayer(MCSession::offline("Alex"));
        const QUuid id = rig.addInstance("1.20.1");
        const QUuid idle = rig.addInstance("1.20.1");
        QVERIFY(rig.play(id).isReady());
        try {
            rig.store.remove(id);
            QFAIL("A running instance was deleted.");
        } catch (const Error &error) {
            QCOMPARE(errorText(error), "Couldn't delete World while its game is running. Quit the game first.");
        }
        // The refusal has to come before anything is touched, so both the record and the folder
        // are still there.
        QVERIFY(rig.store.instance(id) && QFileInfo::exists(rig.paths.gameFolder(id)));
        // Shares its version with the running game, so the refusal must go by instance and not by
        // version.
        rig.store.remove(idle);
        QVERIFY(!rig.store.instance(idle));

        rig.launcher.stop(id);
        QVERIFY(rig.allHaveEnded());
        rig.store.remove(id);
        QVERIFY(rig.store.instances().isEmpty());
    }

    void onlyAFailureInTheFirstMinuteIsReported()
    {
        Rig rig;
        rig.addPlayer(MCSession::offline("Alex"));
        // This game ends at once with code 0. The first check in the loop below confirms that this
        // counts as no failure, however early.
        rig.play(rig.addInstance("1.20.1", {}, "-Dstandin.exit=0"));
        QVERIFY(rig.allHaveEnded());

        const QUuid id = rig.addInstance("1.20.1");
        // The two sides of the limit. After 60 seconds a crash stays silent, which the check at
        // the start of the second round confirms; after 59 it is reported.
        for (const Duration played : {60s, 59s}) {
            QCOMPARE(rig.error(), "");
            QVERIFY(rig.play(id).isReady());
            rig.clock.advance(played);
            // Kills the process directly, because an end through stop() is wanted and reports
            // nothing. Signal 9 gives the code 137, which is 128 + 9.
            rig.platform.processes->kill(rig.launcher.running().first().pid);
            QVERIFY(rig.allHaveEnded());
        }
        QCOMPARE(rig.error(), "Minecraft quit right away (code 137). See " + rig.paths.launchLog(id) + '.');
        // Both runs count, the reported one too: 60 + 59.
        QCOMPARE(rig.store.instance(id)->playSeconds, 119);
    }

    void aMicrosoftPlayersTokenReachesOnlyTheGame()
    {
        Rig rig;
        rig.settings.set(MicrosoftIdentity::clientIDKey, "my-client");
        rig.addPlayer({MCSession::Kind::Msa, "f00d", "Steve", "secret-token", rig.clock.now().addDays(1), {}, "2535"});
        const GameOutput game = rig.play(rig.addInstance("1.20.1"));
        // Three options are joined into one comparison: msa, 2535 and my-client.
        QCOMPARE(game.option("--userType") + game.option("--xuid") + game.option("--clientId"), "msa2535my-client");

        // Linux shows the arguments of a process here, with a zero byte between them.
        const QByteArray arguments = contentOf(QString("/proc/%1/cmdline").arg(rig.launcher.running().first().pid));
        QVERIFY(arguments.split('\0').join(' ').contains("--uuid f00d --accessToken secret-token"));
        QVERIFY(messagesIn(rig.log).contains("Launching 1.20.1 (x86_64) as Steve"));
        QVERIFY(!messagesIn(rig.log).join(' ').contains("secret-token"));
        // Searches the contents of all files below the rig's folder, the launch log among them,
        // and not just the launcher's own messages.
        QVERIFY(!filesBelow(rig.folder.path()).values().join().contains("secret-token"));
    }

    void theAccountIsTheGivenThenTheActiveThenTheMainThenTheFirst()
    {
        Rig rig;
        // Filled from the lowest precedence to the highest, so the last id is the account that
        // should be chosen.
        QList<QUuid> ids;
        for (const char *name : {"First", "Main", "Active", "Given"})
            ids << rig.addPlayer(MCSession::offline(name));
        rig.accounts->setMain(ids[1], "minecraft");
        rig.accounts->setActive(ids[2], "minecraft");

        // Each round removes the account that was just chosen, and the next in line must take
        // over. The given id stays the same, so from the second round on it names an account that
        // no longer exists and has to be passed over.
        for (const QUuid given = ids.last(); !ids.isEmpty(); rig.accounts->remove(ids.takeLast()))
            QCOMPARE(playingAccount(*rig.accounts, given)->id, ids.last());
    }

    void aFailedLaunchSaysWhyAndFreesTheLauncher()
    {
        Rig rig;
        // An id that no instance has ends the launch quietly.
        rig.play(QUuid::createUuid());
        QCOMPARE(rig.error(), "");

        const QUuid id = rig.addInstance("1.20.1");
        rig.play(id);
        QCOMPARE(rig.error(), "Add a Minecraft account first (Accounts tab).");

        rig.addPlayer(MCSession::offline("Alex"));
        rig.mojang.files.interfere("/clients", {.status = 403});
        rig.play(id);
        QCOMPARE(rig.error(), "Couldn't install Minecraft 1.20.1 for World: Download of 1.20.1.jar failed (HTTP 403).");
        QVERIFY(!rig.launcher.status() && !rig.launcher.progress());

        // The installation is completed first, so the next launch gets as far as starting Java,
        // which is then a text file that the system can't execute.
        writeFile(awaited(rig.prepare("1.20.1")).javaPath, "not a program");
        rig.play(id);
        QCOMPARE(rig.error(), "Couldn't start the game (Exec format error).");
        // The time of play is recorded only for a game that really started.
        QVERIFY(!rig.game.isRunning() && !rig.store.instance(id)->lastPlayedAt);
    }

    void theVersionListFailsAloudOnlyWhileNoneIsKnown()
    {
        Rig rig;
        rig.mojang.setDown(true);
        awaited(rig.launcher.loadManifest({}));
        QCOMPARE(rig.error(), "Couldn't load Minecraft versions: Couldn't connect to the server.");
        rig.mojang.setDown(false);
        awaited(rig.launcher.loadManifest({}));

        MinecraftLauncher restarted(rig.uses);
        // Read straight after construction, before any load, so the list must come from what the
        // first launcher left on disk.
        QCOMPARE(restarted.manifest()->latest.release, "1.21.4");
        rig.mojang.setDown(true);
        // With both the file and the server gone, a load can find nothing. The list already in
        // memory must survive that without an error.
        QFile::remove(rig.path("version_manifest_v2.json"));
        awaited(restarted.loadManifest({}));
        QVERIFY(restarted.manifest() && !restarted.errorMessage());
    }

    void anInstanceDeletedInMidLaunchStaysDeleted()
    {
        Rig rig;
        rig.addPlayer(MCSession::offline("Alex"));
        // The instance is deleted once before the downloads and once during them. The held client
        // jar keeps the launch from finishing before the deletion.
        for (const char *step : {"Signing in", "Downloading game files"}) {
            rig.mojang.files.hold("/clients");
            const QUuid id = rig.addInstance("1.20.1");
            rig.launcher.launch(id);
            QVERIFY(eventually([&] { return rig.launcher.status().value_or("").startsWith(step); }));
            rig.store.remove(id);
            rig.mojang.files.release();

            QVERIFY(eventually([&] { return !rig.launcher.launching(); }));
            QVERIFY(!rig.game.isRunning());
            // Later steps of the launch must not create the folder again.
            QVERIFY(!QFileInfo::exists(rig.paths.instanceFolder(id)));
            QCOMPARE(rig.error(), "");
        }
    }

    void quittingInMidLaunchStartsNothingLater()
    {
        Rig rig;
        rig.addPlayer(MCSession::offline("Alex"));
        rig.mojang.files.hold("/clients");
        // A launcher apart from the rig's, so that it can be destroyed in mid-launch while
        // everything it uses lives on.
        auto launcher = std::make_unique<MinecraftLauncher>(rig.uses);
        launcher->launch(rig.addInstance("1.20.1"));
        // Makes sure that a download is under way, so the launcher is destroyed with work still
        // pending.
        QVERIFY(eventually([&] { return rig.mojang.files.heldCount() == 1; }));
        launcher.reset();

        rig.mojang.files.release();
        // Lets remaining background work finish, and the prepare after it completes the
        // installation. A leftover launch would then lack nothing to start the game, so the last
        // check means something.
        QThreadPool::globalInstance()->waitForDone();
        awaited(rig.prepare("1.20.1"));
        QVERIFY(!rig.game.isRunning());
    }
};

QTEST_GUILESS_MAIN(MinecraftLauncherTest)
#include "MinecraftLauncherTest.moc"
