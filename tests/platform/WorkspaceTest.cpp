/*
 * Tests how the native workspace finds, opens, watches, replaces and ends applications, with
 * bundles on disk and real processes. Each test starts with the game's bundle installed anew, and
 * afterwards the processes counted to either game are killed, so that none reaches the next test.
 * The tests share one platform object, except the one about announcements, which needs a workspace
 * that hasn't looked yet. Signals and program starts take effect late, so most outcomes are polled
 * for.
 */
#include "platform/Bundle.h"
#include "platform/GameSpawn.h"
#include "platform/Platform.h"
#include "standins/desktop/AppBundle.h"
#include "support/Await.h"
#include "support/Scratch.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

class WorkspaceTest : public QObject {
    Q_OBJECT

    bool ends(Pid pid) const
    {
        return eventually([&] { return !m_processes.isAlive(pid); });
    }

    const AppBundle m_game{.name = "My Game", .bundleId = "org.example.game"};
    const QString m_noMansSky = "uk.co.hellogames.nms";
    // Read once at construction, because one test points HOME elsewhere for a moment.
    const QString m_home = QDir::homePath();
    // Owns the workspace and the processes that the references below point into, so it comes
    // first.
    Platform m_native = makeNative();
    Workspace &m_workspace = *m_native.workspace;
    Processes &m_processes = *m_native.processes;
    QString m_path;

private slots:
    void init() { m_path = m_game.install(); }

    void cleanup()
    {
        for (const auto &application : m_workspace.running(m_game.bundleId) + m_workspace.running(m_noMansSky)) {
            m_workspace.forceTerminate(application.pid);
            // Waits for the end, since the next test counts the game's running processes. A
            // process that won't end fails the test here.
            QVERIFY(ends(application.pid));
        }
    }

    void readsPropertyLists_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("identifier");
        const auto xml = [](const QByteArray &body) { return "<plist>" + body + "</plist>"; };
        // The escaped ampersand has to come out as a plain one: "a&amp;b" reads as "a&b".
        QTest::newRow("xml") << xml("<dict><key>CFBundleIdentifier</key><string>a&amp;b</string></dict>") << "a&b";
        QTest::newRow("binary") << QByteArray::fromHex(
            "62706c6973743030d101025f1012434642756e646c654964656e74696669657253612e62080b20"
            "0000000000000101000000000000000300000000000000000000000000000024")
                                << "a.b";
        QTest::newRow("not text") << xml("<dict><key>CFBundleIdentifier</key><integer>1</integer></dict>") << "none";
        QTest::newRow("no dictionary") << xml("<array/>") << "none";
        QTest::newRow("cut off") << QByteArray("bplist00\xd1") << "none";
        QTest::newRow("empty") << QByteArray() << "none";
        QTest::newRow("executable elsewhere")
            << xml("<dict><key>CFBundleExecutable</key><string>../../x</string></dict>") << "none";
    }

    void readsPropertyLists()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, identifier);
        // Overwrites the list of the bundle that init installed.
        writeFile(m_path + "/Contents/Info.plist", list);
        // "none" stands for a missing identifier, so a list that can't be read and one without a
        // usable identifier look alike here.
        QCOMPARE(Bundle::info(m_path).identifier.value_or("none"), identifier);
        // Holds for each row: the last one does name an executable, but "../../x" leads out of the
        // bundle and has to be refused.
        QVERIFY(!Bundle::info(m_path).executable);
    }

    void findsApplicationsAndTheirProcesses()
    {
        QCOMPARE(m_workspace.application(m_game.bundleId), m_path);
        // A mere prefix of the identifier finds nothing.
        QVERIFY(!m_workspace.application("org.example"));

        // A second program inside the bundle counts as the game's too, but with false in the last
        // field, since it isn't the bundle's main executable.
        const QString helperProgram = m_path + "/Contents/MacOS/CrashHandler";
        QVERIFY(QFile::copy(idlerProgram(), helperProgram));
        const Pid game = m_game.start();
        const Pid helper = GameSpawn::run({.executable = helperProgram});
        // A copy with the same identifier outside the home's applications, whose process mustn't
        // be taken for the game.
        const QTemporaryDir otherHome;
        const Pid stranger =
            GameSpawn::run({.executable = *Bundle::info(m_game.writeInto(otherHome.path())).executable});

        // Lists are compared, so the order counts as well: the game, started first, comes first.
        const QList<RunningApplication> expected{{game, m_game.bundleId, true}, {helper, m_game.bundleId, false}};
        QCOMPARE(m_workspace.running(m_game.bundleId), expected);

        // Has to do nothing, as the process isn't one of the workspace's. That is checked only
        // after the game has ended, which gives a wrongly sent signal time to act.
        m_workspace.forceTerminate(stranger);
        m_workspace.terminate(game);
        QVERIFY(ends(game));
        QVERIFY(!m_workspace.runningApplication(game));
        QVERIFY(m_processes.isAlive(stranger));
        m_processes.kill(stranger);
    }

    void aZombieHasEnded()
    {
        const QByteArray program = Bundle::info(m_path).executable->toUtf8();
        // In the child execl returns only on failure, and _exit then ends it without running the
        // test program's own exit handlers.
        const Pid pid = fork();
        if (pid == 0)
            _exit(execl(program.constData(), program.constData(), nullptr));
        // Until execl has taken effect the child is still a copy of the test program, so it isn't
        // recognised at once.
        QVERIFY(eventually([&] { return m_workspace.runningApplication(pid).has_value(); }));
        m_workspace.forceTerminate(pid);
        QVERIFY(ends(pid));
        QVERIFY(m_workspace.running(m_game.bundleId).isEmpty());
        // Until this call the killed child stays in the process table as a zombie, which the
        // checks above have to see as ended. So it has to come last.
        QCOMPARE(waitpid(pid, nullptr, 0), pid);
    }

    void replacesABundleUnderARunningProcess_data()
    {
        QTest::addColumn<QString>("staging");
        QTest::newRow("same volume") << QDir::tempPath();
        // Usually a file system of its own in memory, from which a rename into the home folder
        // can't work, so the files have to be copied.
        QTest::newRow("another volume") << "/dev/shm";
    }

    void replacesABundleUnderARunningProcess()
    {
        QFETCH(QString, staging);
        const QTemporaryDir folder(staging + "/oryn-");
        const Pid pid = m_game.start();
        const auto before = filesBelow(m_path);
        // A replacement that doesn't exist has to throw and leave the installed bundle as it was.
        QVERIFY_THROWS_EXCEPTION(std::system_error, Bundle::replace(m_path, folder.filePath("Missing.app"),
                                                                    m_home + "/Applications/.staged"));
        QCOMPARE(filesBelow(m_path), before);

        AppBundle update = m_game;
        update.version = "2.0";
        const QString replacement = update.writeInto(folder.path());
        QVERIFY(QFile::link("Contents", replacement + "/Current"));
        Bundle::replace(m_path, replacement, m_home + "/Applications/.staged");

        QCOMPARE(Bundle::info(m_path).version, "2.0");
        QVERIFY(QFileInfo(*Bundle::info(m_path).executable).isExecutable());
        // The link is relative, so after the move it has to lead into the installed bundle and not
        // back to the staging folder.
        QCOMPARE(QFile::symLinkTarget(m_path + "/Current"), m_path + "/Contents");
        QCOMPARE(QDir(m_home + "/Applications").entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 {"My Game.app"});
        QVERIFY(QDir(folder.path()).isEmpty());
        // The process still runs the program of the bundle that was replaced, and has to count as
        // the game all the same.
        QCOMPARE(m_workspace.runningApplication(pid), (RunningApplication{pid, m_game.bundleId, true}));
    }

    void opensAnApplicationOnceAndALinkExactly()
    {
        m_workspace.open(m_path, std::nullopt);
        m_workspace.open(m_path, std::nullopt);
        // Not polled, so open has to return only once the process can be found; otherwise the
        // second call would start another.
        QCOMPARE(m_workspace.running(m_game.bundleId).size(), 1);

        m_workspace.open(m_path, "game:1+url:a%2fb c");
        const QString commandLine = QString("/proc/%1/cmdline").arg(m_workspace.running(m_game.bundleId).last().pid);
        // The arguments are separated by NUL bytes, so item 1 is the first after the program's
        // name. Until it is there, value gives an empty array and the poll goes on.
        QVERIFY(eventually([&] { return contentOf(commandLine).split('\0').value(1) == "game:1+url:a%2fb c"; }));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, m_workspace.open(m_home + "/Missing.app", std::nullopt));
    }

    void announcesStartsAndEnds()
    {
        const Platform fresh = makeNative();
        QSignalSpy changed(fresh.workspace.get(), &Workspace::applicationsChanged);
        // Clears the signals once one has come, so that the next call waits for a new one.
        const auto announced = [&] {
            return eventually([&] { return !changed.isEmpty(); }) && (changed.clear(), true);
        };

        // Too short-lived for any look but ours.
        const Pid brief = m_game.start();
        QCOMPARE(fresh.workspace->running(m_game.bundleId).size(), 1);
        m_processes.kill(brief);
        QVERIFY(ends(brief) && announced());

        const Pid game = startWindowsProgram(R"(Z:\games\No Man's Sky\Binaries\NMS.exe)");
        QVERIFY(announced());
        QVERIFY(eventually([&] { return m_workspace.running(m_noMansSky).size() == 1; }));
        m_workspace.terminate(game);
        QVERIFY(ends(game) && announced());
    }

    void aProgramThatOnlyNamesTheGameIsNotTheGame()
    {
        const Pid wrapper = GameSpawn::run({.executable = idlerProgram(), .arguments = {"/games/NMS.exe"}});
        // The process started next inherits another home, while this one gets its own back before
        // it looks.
        qputenv("HOME", QFile::encodeName(m_home + "2"));
        const Pid elsewhere = startWindowsProgram("NMS.exe");
        qputenv("HOME", QFile::encodeName(m_home));
        // Without this wait the list below could be empty merely because the process hadn't become
        // NMS.exe yet.
        QVERIFY(
            eventually([&] { return contentOf(QString("/proc/%1/cmdline").arg(elsewhere)).startsWith("NMS.exe"); }));
        QVERIFY(m_workspace.running(m_noMansSky).isEmpty());
        // Neither counts as the game, so cleanup wouldn't find them.
        m_processes.kill(wrapper);
        m_processes.kill(elsewhere);
    }

    void findsASteamGameInAnyLibrary()
    {
        const QString roaming = "/compatdata/275850/pfx/drive_c/users/steamuser/AppData/Roaming";
        const QString main = m_home + "/.local/share/Steam/steamapps";
        // The quotes in the name have to be escaped in the library list, which tests that they are
        // read back.
        const QString second = m_home + "/My \"Games\"/steamapps";
        writeFile(main + "/libraryfolders.vdf", "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\""
                                                    + m_home.toUtf8() + "/My \\\"Games\\\"\"\n\t}\n}\n");
        QVERIFY(QDir().mkpath(main + roaming));
        QVERIFY(!m_workspace.application(m_noMansSky));
        // With no manifest there is no application, yet the data folder is found where it exists.
        QCOMPARE(m_workspace.applicationSupport(m_noMansSky), main + roaming);

        writeFile(second + "/appmanifest_275850.acf", "\"AppState\"\n{\n\t\"installdir\"\t\t\"No Man's Sky\"\n}\n");
        QVERIFY(QDir().mkpath(second + roaming));
        // The manifest alone decides: the game's folder isn't created here, and the data folder
        // now comes from this library although the main one still has its own.
        QCOMPARE(m_workspace.application(m_noMansSky), second + "/common/No Man's Sky");
        QCOMPARE(m_workspace.applicationSupport(m_noMansSky), second + roaming);
    }

    void describesAProcessAndLowersItsPriority()
    {
        // The process's name is written into the line that also holds its start time.
        const QString program = m_path + "/Contents/MacOS/a) Z 1 (b";
        const QString log = m_home + "/-my log.log";
        QVERIFY(QFile::copy(idlerProgram(), program));
        // Two seconds of leeway, so that a start time that was rounded down still lies after it.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
        // Needs no kill, because a program inside the game's bundle is found by cleanup.
        const Pid pid = GameSpawn::run({.executable = program, .output = log});

        const auto started = m_processes.startTime(pid);
        QVERIFY(started > before && started <= QDateTime::currentDateTimeUtc());
        QVERIFY(m_processes.openFiles(pid).contains(log));

        m_processes.setBackground(pid, true);
        QCOMPARE(sched_getscheduler(pid), SCHED_BATCH);
        m_processes.setBackground(pid, false);
        QCOMPARE(sched_getscheduler(pid), SCHED_OTHER);
        QCOMPARE(m_processes.startTime(pid), started);

        // Passed on as it is, this id would end our own process group.
        m_processes.kill(0);
    }
};

QTEST_GUILESS_MAIN(WorkspaceTest)
#include "WorkspaceTest.moc"
