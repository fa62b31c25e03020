#include "standins/world/DemoSeed.h"
#include "standins/world/World.h"
#include "support/Await.h"
#include "support/Scratch.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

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
