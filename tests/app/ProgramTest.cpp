#include "core/Files.h"
#include "standins/world/DemoSeed.h"
#include "standins/world/World.h"
#include "support/Await.h"
#include "support/Scratch.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Output {
    /// -1 after a crash, or when it never ended.
    int status = -1;
    QStringList lines;
    QByteArray errors;

    QStringList starting(const QString &start) const { return lines.filter(QRegularExpression('^' + start)); }
};

QString built(const QString &program)
{
    return QCoreApplication::applicationDirPath() + '/' + program;
}

/// Keeps the event loop running meanwhile, because the stand-ins answer from it.
Output outputOf(QProcess &process)
{
    if (!eventually([&] { return process.state() == QProcess::NotRunning; }, 120s))
        return {};
    return {.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            .lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
            .errors = process.readAllStandardError()};
}

Output run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return outputOf(process);
}

bool showsWindow(const QProcess &process)
{
    const QRegularExpression listed(QString(" %1 .* Oryn$").arg(process.processId()));
    return eventually([&] { return !run("wmctrl", {"-lp"}).lines.filter(listed).isEmpty(); });
}

void backdate(const QString &path, Duration age)
{
    QFile file(path);
    const QDateTime then = QDateTime::currentDateTimeUtc().addMSecs(-std::chrono::milliseconds(age).count());
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Append) && file.setFileTime(then, QFile::FileModificationTime));
}

/// Each entry below the folders, with its content and the time it was last written.
QStringList stateBelow(const QStringList &folders)
{
    QStringList state;
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString &folder : folders)
        for (QDirIterator entries(folder, everything, QDirIterator::Subdirectories); entries.hasNext();) {
            const QFileInfo entry = entries.nextFileInfo();
            state << u"%1 %2 %3"_s.arg(entry.filePath())
                         .arg(entry.lastModified().toMSecsSinceEpoch())
                         .arg(entry.isFile()
                                  ? QCryptographicHash::hash(contentOf(entry.filePath()), QCryptographicHash::Sha1)
                                        .toHex()
                                  : "-");
        }
    state.sort();
    return state;
}

} // namespace

/// The built program, from outside.
class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void inAnEmptyHomeOnlyTheMainAccountIsMissing()
    {
        const World world(World::Keychain::Real);
        const Output test = run("env", {"-u", "DISPLAY", built("oryn"), "--private-servers", "word", "--self-test"});
        QCOMPARE(test.starting("FAIL"), QStringList{"FAIL main account set"});
        QCOMPARE(test.starting("SKIP").size(), 3);
        QCOMPARE(test.lines.last(), "1 FAILED");
        QCOMPARE(test.status, 1);
        QCOMPARE(test.errors, "");

        const Output probe = run(built("oryn"), {"--self-test", "--private-servers", "+123"});
        QCOMPARE(probe.lines, QStringList{"no main account"});
        QCOMPARE(probe.status, 0);
    }

    void aMalformedCommandLineGetsTheUsageWithoutADisplay()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("logo.png");
        const QList<QStringList> malformed{
            {"--render-mark", "purple", path},
            {"--render-mark", "white"},
            {"--render-icon"},
            {"--private-servers", "word"},
            {"--frobnicate"},
            {"-platform", "xcb", "-x"},
            {"-platform"},
            {"--platform"},
            {"-geometry"},
            {"-display"},
            {"roblox://experiences/start?placeId=1", "-session"},
            {"-platform", "--bogus"},
            {"roblox://experiences/start?placeId=1", "--reverse", "--render"},
        };
        for (const QStringList &arguments : malformed) {
            const Output oryn =
                run("env", QStringList{"-u", "DISPLAY", "QT_QPA_PLATFORM=xcb", built("oryn")} + arguments);
            QCOMPARE(oryn.status, 2);
            QCOMPARE(oryn.lines, QStringList());
            QVERIFY2(oryn.errors.startsWith("oryn: ") && oryn.errors.contains("\nusage: oryn [roblox://…]\n"),
                     oryn.errors.constData());
            for (const char *mode : {"--self-test", "--private-servers PLACE", "--render-icon FILE",
                                     "--render-mark color|white|black|auto FILE"})
                QVERIFY(oryn.errors.contains(mode));
        }
        QVERIFY(!QFile::exists(path));
    }

    void askingForHelpGetsTheUsage()
    {
        for (const QStringList &arguments : QList<QStringList>{{"--help"}, {"-h"}, {"--frobnicate", "-h"}}) {
            const Output oryn =
                run("env", QStringList{"-u", "DISPLAY", "QT_QPA_PLATFORM=xcb", built("oryn")} + arguments);
            QCOMPARE(oryn.errors, "");
            QCOMPARE(oryn.lines, (QStringList{"usage: oryn [roblox://…]", "       oryn --self-test",
                                              "       oryn --private-servers PLACE", "       oryn --render-icon FILE",
                                              "       oryn --render-mark color|white|black|auto FILE"}));
            QCOMPARE(oryn.status, 0);
        }
    }

    void loadsTheOpenGLDriverOnlyToDrawWithIt_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("openGL");
        QTest::newRow("software, as without a graphics card") << "" << false;
        QTest::newRow("OpenGL") << "rhi" << true;
    }

    void loadsTheOpenGLDriverOnlyToDrawWithIt()
    {
        QFETCH(QString, backend);
        QFETCH(bool, openGL);
        World world(World::Keychain::Real);
        QProcess oryn;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QUICK_BACKEND", backend);
        // The OpenGL driver is unloaded at exit, and what it leaves behind can't be named by a suppression any more.
        if (openGL)
            environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        oryn.setProcessEnvironment(environment);
        oryn.start(built("oryn"), {});
        QVERIFY(showsWindow(oryn));
        const QString maps = contentOf(QString("/proc/%1/maps").arg(oryn.processId()));
        QCOMPARE(maps.contains("_dri.so") || maps.contains("libGLX_") || maps.contains("libEGL_"), openGL);
        QCOMPARE(run("wmctrl", {"-F", "-c", "Oryn"}).status, 0);
        const Output output = outputOf(oryn);
        QCOMPARE(output.status, 0);
        QCOMPARE(output.errors, "");
        // The driver keeps compiled shaders, and a test keeps them in its own home.
        if (openGL)
            QVERIFY(QFileInfo(QDir::homePath() + "/.cache/mesa_shader_cache").isDir());
    }

    void theDemoPassesEveryCheck()
    {
        const Output test = run(built("oryn-demo"), {built("oryn"), "--self-test"});
        QCOMPARE(test.starting("(FAIL|SKIP)").join('\n'), "");
        QCOMPARE(test.starting("PASS activity: current session is the main's").size(), 1);
        QCOMPARE(test.lines.last(), "ALL PASSED");
        QCOMPARE(test.status, 0);
    }

    void theSelfTestChangesNoDataAndShowsNoLinkCode()
    {
        World world(World::Keychain::Real);
        world.seedDemo();
        const QString data = world.services().paths.support();
        const RobloxPrivateLink link{.placeId = 7, .linkCode = "987654321098", .savedAt = world.clock.now()};
        const QString main = QString::number(DemoSeed::robloxMain);
        writeFile(world.services().robloxPaths.support() + "/rejoin.json",
                  QJsonDocument(QJsonObject{{main, link.toJson()}}).toJson());
        world.quit();
        const auto before = filesBelow(data);

        const Output test = run(built("oryn"), {"--self-test"});
        QVERIFY(test.lines.contains("PASS rejoin: idle kick in private server → back via link"));
        QVERIFY(test.starting("INFO private links saved:").join("").contains(main));
        QVERIFY(test.lines.filter(link.linkCode).isEmpty());
        QCOMPARE(filesBelow(data), before);
    }

    void theProbeReportsWhatRobloxAnswers()
    {
        World world(World::Keychain::Real);
        world.seedDemo();
        StandInServer &games = world.roblox.server(Service::RobloxGames);
        const QString place = QString::number(DemoSeed::robloxPlace(0));
        const Output usual = run(built("oryn"), {"--private-servers", place});
        QVERIFY(usual.lines.value(0).startsWith("game page would show: ") && usual.lines[0].contains(place));
        QVERIFY(!usual.starting("  place: .* accessCode: yes parsed: true$").isEmpty());
        QCOMPARE(usual.status, 0);

        QJsonArray entries;
        while (entries.size() < 25)
            entries << QJsonObject{{"universeId", 5'000'000'000LL}, {"accessCode", 1}};
        games.interfere("/v1/games/-5/", Reply::json(QJsonObject{{"data", entries}}));
        games.interfere("/v1/private-servers/", {.status = 401});
        const Output odd = run(built("oryn"), {"--private-servers", "-5"});
        QCOMPARE(odd.lines.value(0), games.base() + "/v1/games/-5/private-servers → 200 items: 25");
        QCOMPARE(odd.lines.count("  place: - universe: 5000000000 accessCode: no parsed: false"), 20);
        QCOMPARE(odd.lines.last(), "request failed");
        QCOMPARE(odd.status, 0);
    }

    void aSecondStartTouchesNothingOfTheFirst_data()
    {
        QTest::addColumn<QString>("lockFile");
        QTest::newRow("as the first left it") << "";
        // As cleaning tools and file-sync programs do.
        QTest::newRow("its lock file removed") << "removed";
        QTest::newRow("another file renamed over its lock file") << "replaced";
    }

    void aSecondStartTouchesNothingOfTheFirst()
    {
        QFETCH(QString, lockFile);
        const World world(World::Keychain::Real);
        const QString data = world.platform.system.applicationSupport + "/Oryn";
        // Gone once the first start has looked through the data folder.
        const QString cutOff = Files::temporaryFor(data + "/accounts.json");
        writeFile(cutOff, "[");
        backdate(cutOff, 1h);
        QProcess first;
        first.start(built("oryn"), {});
        QVERIFY(showsWindow(first));
        QVERIFY(eventually([&] { return !QFile::exists(cutOff); }));
        // What the first is still writing, as a later start's sweep would see it.
        const QString writing = Files::temporaryFor(data + "/accounts.json");
        writeFile(writing, "[]");
        backdate(writing, 30s);
        const QString lock = data + "/.lock";
        if (!lockFile.isEmpty())
            QFile::remove(lock);
        if (lockFile == "replaced") {
            writeFile(lock + ".new", "");
            QVERIFY(QFile::rename(lock + ".new", lock));
        }
        const QStringList oryns{data,
                                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Oryn"};
        const QStringList before = stateBelow(oryns);

        // In the same session the first takes the start over; from another it can't be reached.
        QProcess same;
        same.start(built("oryn"), {});
        QVERIFY2(eventually([&] { return same.state() == QProcess::NotRunning; }), "The second start runs on.");
        const Output handedOver = outputOf(same);
        QCOMPARE(stateBelow(oryns), before);
        QCOMPARE(handedOver.errors, "");
        QCOMPARE(handedOver.status, 0);
        const QTemporaryDir runtime;
        for (const bool ownRuntimeFolder : {true, false}) {
            QProcess second;
            second.setProcessEnvironment(fromAnotherSession(ownRuntimeFolder ? runtime.path() : QString()));
            second.start(built("oryn"), {RobloxJoinTarget::place(1).deepLink()});
            const Output output = outputOf(second);
            QCOMPARE(stateBelow(oryns), before);
            QVERIFY2(output.errors.endsWith("oryn: Oryn is already running on the data folder " + data.toUtf8()
                                            + ", in a session that this start can't reach.\n"),
                     output.errors.constData());
            QCOMPARE(output.status, 1);
        }

        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(run("wmctrl", {"-F", "-c", "Oryn"}).status, 0);
        QCOMPARE(outputOf(first).status, 0);
    }

    /// As after `sudo oryn`, which keeps the user's home, or `sudo -E oryn`, which also keeps the runtime folder.
    void aStartAsRootLeavesTheUserTheirOryn_data()
    {
        QTest::addColumn<bool>("ranBefore");
        QTest::newRow("after the user's own start") << true;
        QTest::newRow("in a home where Oryn never ran") << false;
    }

    void aStartAsRootLeavesTheUserTheirOryn()
    {
        QFETCH(bool, ranBefore);
        if (geteuid() != 0)
            QSKIP("Only root can start Oryn as root and then as another user.");
        if (QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("There is no setpriv to start Oryn as another user.");
        const World world(World::Keychain::Real);
        const uid_t user = 65534;
        // Where the user can reach it, as the test's own folders are root's alone.
        QTemporaryDir scratch(QDir::rootPath() + "tmp/oryn-user-XXXXXX");
        const QString home = scratch.filePath("home");
        const QString runtime = scratch.filePath("run");
        const QString endpoints = scratch.filePath("endpoints.json");
        QVERIFY(QDir().mkpath(home) && QDir().mkpath(runtime) && QDir().mkpath(scratch.filePath("tmp")));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::copy(qEnvironmentVariable("ORYN_ENDPOINTS"), endpoints));
        const auto giveToUser = [&](const QString &path) {
            return chown(QFile::encodeName(path).constData(), user, user) == 0;
        };
        QVERIFY(giveToUser(scratch.path()) && giveToUser(home) && giveToUser(runtime)
                && giveToUser(scratch.filePath("tmp")) && giveToUser(endpoints));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", home);
        environment.insert("XDG_RUNTIME_DIR", runtime);
        environment.insert("XDG_CACHE_HOME", home + "/.cache");
        environment.insert("TMPDIR", scratch.filePath("tmp"));
        environment.insert("ORYN_ENDPOINTS", endpoints);
        const QString data = home + "/.local/share/Oryn";

        const auto ownerOf = [](const QString &path) -> std::optional<uid_t> {
            struct stat status{};
            if (lstat(QFile::encodeName(path).constData(), &status) != 0)
                return std::nullopt;
            return status.st_uid;
        };
        // The Minecraft folder is the last that a start makes. Until it has the owner of the folder that holds it, a
        // start as root is still at it, and a stop would leave it root's.
        const auto madeItsFolders = [&] {
            const auto minecraft = ownerOf(data + "/Minecraft");
            return minecraft && minecraft == ownerOf(data);
        };
        const QString settings = home + "/.config/Oryn/Oryn.conf";
        // Clicks Oryn's settings, then the Discord switch, until the settings file holds it.
        const QString switchDiscord =
            "search --onlyvisible --name ^Oryn$ mousemove --window %1 32 646 click 1 sleep 0.5 "
            "mousemove --window %1 1059 220 click 1 sleep 0.5";
        const auto savedASetting = [&] {
            if (contentOf(settings).contains("discordRPC"))
                return true;
            QProcess::execute("xdotool", switchDiscord.split(' '));
            return false;
        };
        // Whether the start got past the lock: only then does it sweep what a cut-off write left, and make its
        // folders. The start as root also saves a setting in its window, and quits when that is closed, as a stop
        // could come between the file's save and its change of owner.
        const auto runs = [&](bool asUser) {
            const QString cutOff = Files::temporaryFor(data + "/accounts.json");
            if (QFileInfo(data).isDir()) {
                writeFile(cutOff, "[");
                backdate(cutOff, 1h);
                giveToUser(cutOff);
            }
            QProcess oryn;
            QProcessEnvironment own = environment;
            if (!asUser) {
                own.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
                own.insert("QT_QPA_PLATFORM", "xcb");
            }
            oryn.setProcessEnvironment(own);
            oryn.setWorkingDirectory(home);
            if (asUser)
                oryn.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", built("oryn")});
            else
                oryn.start(built("oryn"), {});
            const bool ran = eventually([&] {
                return oryn.state() == QProcess::NotRunning
                    || (!QFile::exists(cutOff) && madeItsFolders() && (asUser || savedASetting()));
            });
            const bool running = oryn.state() == QProcess::Running;
            if (!asUser && running)
                run("wmctrl", {"-F", "-c", "Oryn"});
            else
                oryn.terminate();
            oryn.waitForFinished();
            if (!ran || !running)
                qWarning("%s", oryn.readAllStandardError().constData());
            return ran && running;
        };
        // Qt's caches and the graphics driver's are not Oryn's, and no start of the user's needs them.
        const auto rootsBelow = [&](const QStringList &folders) {
            QStringList roots;
            const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
            for (const QString &folder : folders)
                for (QDirIterator entries(folder, everything, QDirIterator::Subdirectories); entries.hasNext();) {
                    const QString path = entries.next();
                    struct stat status{};
                    if (!path.startsWith(home + "/.cache") && lstat(QFile::encodeName(path).constData(), &status) == 0
                        && status.st_uid == 0)
                        roots << path.mid(scratch.path().size() + 1);
                }
            return roots;
        };

        if (ranBefore) {
            QVERIFY(runs(true));
            // As an older release left it, and with a setting that the user saved.
            QFile::remove(data + "/.lock");
            QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
            writeFile(settings, "[General]\nautoRejoin=true\n");
            QVERIFY(giveToUser(home + "/.config") && giveToUser(QFileInfo(settings).path()) && giveToUser(settings));
        }
        QVERIFY(runs(false));
        QVERIFY(runs(true));
        QCOMPARE(rootsBelow({home, runtime}).join(", "), "");
    }

    void closingTheWindowQuitsAndLeavesTheGameRunning()
    {
        World world(World::Keychain::Real);
        world.seedDemo();
        QProcess oryn;
        // Qt's own options are no fault, nor a value that starts with a minus.
        oryn.start(built("oryn"), {"-platform", "xcb", "--reverse", "-geometry", "-0+0",
                                   RobloxJoinTarget::place(DemoSeed::robloxPlace(0)).deepLink()});
        QVERIFY(showsWindow(oryn));
        QVERIFY(eventually([&] { return !world.robloxClients.running().isEmpty(); }));
        const platform::Pid game = world.robloxClients.running().first().pid;

        QCOMPARE(run("wmctrl", {"-F", "-c", "Oryn"}).status, 0);
        QCOMPARE(outputOf(oryn).status, 0);
        world.robloxClients.writeLog(game, "still playing");
        QVERIFY(contentOf(world.robloxClients.client(game).log).contains("still playing"));
    }
};

QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"
