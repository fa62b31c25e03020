/*
 * Runs the built programs as separate processes and judges them by exit status, output, windows
 * and the files they leave. Tests that need accounts or Roblox answers set up a World first, and
 * waiting goes through eventually or outputOf so that this process can go on answering meanwhile.
 * Snapshots of folders from before and after a start show whether it changed anything. Windows are
 * found and closed with wmctrl, so those tests need a display and a window manager.
 */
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

// What a process left behind when it ended. The default value, returned after a timeout, has
// status -1 and no text, so a check for a particular exit code fails on it.
struct Output {
    /// -1 after a crash, or when it never ended.
    int status = -1;
    // Standard output without its blank lines, so that the first and last entries are real lines.
    QStringList lines;
    QByteArray errors;

    // The argument is a regular expression, not plain text. "(FAIL|SKIP)" needs its parentheses,
    // or the anchor would apply to FAIL alone and SKIP would match anywhere in a line.
    QStringList starting(const QString &start) const { return lines.filter(QRegularExpression('^' + start)); }
};

// Looks beside the test's own executable, so neither the working directory nor PATH decides which
// build is tested.
QString built(const QString &program)
{
    return QCoreApplication::applicationDirPath() + '/' + program;
}

/// Keeps the event loop running meanwhile, because the stand-ins answer from it.
Output outputOf(QProcess &process)
{
    // After a timeout the process is still running; it is killed when the caller's QProcess is
    // destroyed.
    if (!eventually([&] { return process.state() == QProcess::NotRunning; }, 120s))
        return {};
    // An exit code means nothing after a crash. On Unix a regular exit gives 0 to 255, so -1 can't
    // be mistaken for one. Reading also empties the buffers, so a second call for the same process
    // would return no text.
    return {.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            .lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
            .errors = process.readAllStandardError()};
}

// For programs that can run to their end in this process's environment. A test that has to act
// while the program runs keeps its own QProcess and calls outputOf later.
Output run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return outputOf(process);
}

// Waits for a window titled Oryn that belongs to this very process, since several may be open at
// once. For pid 4242 the pattern finds a line such as "0x01e00003 0 4242 host Oryn".
bool showsWindow(const QProcess &process)
{
    const QRegularExpression listed(QString(" %1 .* Oryn$").arg(process.processId()));
    return eventually([&] { return !run("wmctrl", {"-lp"}).lines.filter(listed).isEmpty(); });
}

// Moves the modification time back by the age, so 30s becomes 30,000 ms before now, and leaves the
// content alone. A failed QVERIFY in a helper like this one normally returns from the helper only:
// the failure is recorded, but the test goes on.
void backdate(const QString &path, Duration age)
{
    QFile file(path);
    const QDateTime then = QDateTime::currentDateTimeUtc().addMSecs(-std::chrono::milliseconds(age).count());
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Append) && file.setFileTime(then, QFile::FileModificationTime));
}

// Picks the window by process, where a close by title couldn't tell two Oryns apart. From
// "0x01e00003 0 4242 host Oryn" it captures the id 0x01e00003, which -i tells wmctrl to expect
// instead of a title. This just asks the window to close; the caller still has to wait for the
// process.
void closeWindowOf(const QProcess &process)
{
    const QRegularExpression listed(QString("^(\\S+) +\\S+ +%1 ").arg(process.processId()));
    for (const QString &line : run("wmctrl", {"-lp"}).lines)
        if (const auto match = listed.match(line); match.hasMatch())
            QProcess::execute("wmctrl", {"-i", "-c", match.captured(1)});
}

/// Each entry below the folders, with its content and the time it was last written.
QStringList stateBelow(const QStringList &folders)
{
    QStringList state;
    // Hidden brings in dotfiles such as .lock, and System brings in sockets and broken links. A
    // folder that doesn't exist adds no entries.
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString &folder : folders)
        for (QDirIterator entries(folder, everything, QDirIterator::Subdirectories); entries.hasNext();) {
            const QFileInfo entry = entries.nextFileInfo();
            // A folder has no hash, but its time changes when something is created, renamed or
            // removed directly in it. A temporary file that came and went in a subfolder therefore
            // still shows. The folders passed in aren't listed themselves, so their own times
            // don't count.
            state << u"%1 %2 %3"_s.arg(entry.filePath())
                         .arg(entry.lastModified().toMSecsSinceEpoch())
                         .arg(entry.isFile()
                                  ? QCryptographicHash::hash(contentOf(entry.filePath()), QCryptographicHash::Sha1)
                                        .toHex()
                                  : "-");
        }
    // The iterator promises no order, so two snapshots can be compared only once they are sorted.
    state.sort();
    return state;
}

/// Each entry below the folders, or in them alone, with its owner, mode, size and time, as `lstat` tells them.
QStringList listing(const QStringList &folders, bool below = true)
{
    QStringList state;
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString &folder : folders)
        for (QDirIterator entries(folder, everything,
                                  below ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
             entries.hasNext();) {
            const QString path = entries.next();
            struct stat status{};
            // Describes a link itself rather than its target, so a link that was replaced or given
            // to another owner shows up. The octal mode includes the file type: a folder with mode
            // 755 appears as 40755.
            if (lstat(QFile::encodeName(path).constData(), &status) == 0)
                state << u"%1 %2 %3 %4 %5.%6"_s.arg(path)
                             .arg(status.st_uid)
                             .arg(status.st_mode, 0, 8)
                             .arg(status.st_size)
                             .arg(status.st_mtim.tv_sec)
                             .arg(status.st_mtim.tv_nsec);
        }
    state.sort();
    return state;
}

/// Makes what each line of `layout` describes in `folder`: "d PATH OWNER MODE", "f PATH OWNER MODE",
/// "l PATH TARGET OWNER" or "a PATH OWNER", the Roblox app, with "root" or "user" as the owner and the mode in octal.
void lay(const QString &folder, const QStringList &layout)
{
    // The refusals expected below call this owner "nobody", so the id has to carry that name on
    // the machine that runs the tests.
    constexpr uid_t user = 65534;
    // Lines are carried out in order, and mkdir makes one level only, so a folder has to come
    // after its parent. Words are split at single spaces, so a path can't contain one.
    for (const QString &line : layout) {
        const QStringList words = line.split(' ');
        const QByteArray path = QFile::encodeName(folder + '/' + words[1]);
        const bool link = words[0] == "l";
        // A link names its target before its owner, which makes the owner its fourth word: "l
        // root/.local @/home/.local root" belongs to root, while "d home user 755" has its owner
        // third. Any word other than "user" counts as root.
        const uid_t owner = words[link ? 3 : 2] == "user" ? user : 0;
        if (link) {
            QVERIFY(symlink(QFile::encodeName(QString(words[2]).replace('@', folder)).constData(), path.constData())
                    == 0);
            // Changes the link's own owner, where chown would follow it and change the target's.
            QVERIFY(lchown(path.constData(), owner, owner) == 0);
            continue;
        }
        if (words[0] == "a") {
            writeFile(QFile::decodeName(path) + "/Contents/Info.plist",
                      R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
                      "<key>CFBundleIdentifier</key><string>com.roblox.RobloxPlayer</string></dict></plist>");
            // Hands over each level of the bundle, because what root has just written belongs to
            // root: the app folder, Contents and Info.plist.
            for (const QString &made : {"", "/Contents", "/Contents/Info.plist"})
                QVERIFY(chown(path + QFile::encodeName(made), owner, owner) == 0);
            continue;
        }
        if (words[0] == "d")
            QVERIFY(mkdir(path.constData(), 0700) == 0);
        else
            writeFile(QFile::decodeName(path), "[General]\nautoRejoin=true\n");
        QVERIFY(chown(path.constData(), owner, owner) == 0);
        // Set separately because the umask cuts down the mode given at creation: with umask 022, a
        // folder asked for as 777 would end up as 755, and the row about a folder others can write
        // would lose its point. The word is read as octal.
        QVERIFY(chmod(path.constData(), mode_t(words[3].toUInt(nullptr, 8))) == 0);
    }
}

} // namespace

/// The built program, from outside.
class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void inAnEmptyHomeOnlyTheMainAccountIsMissing()
    {
        const World world(World::Keychain::Real);
        // Runs without DISPLAY, so the self-test can't depend on one. Two modes are given, and the
        // lines that come back show that the self-test ran in spite of the place that is no
        // number.
        const Output test = run("env", {"-u", "DISPLAY", built("oryn"), "--private-servers", "word", "--self-test"});
        QCOMPARE(test.starting("FAIL"), QStringList{"FAIL main account set"});
        // Skipped checks don't count as failures: with three of them the total is still 1, and it
        // is the missing main account that makes the exit status 1.
        QCOMPARE(test.starting("SKIP").size(), 3);
        QCOMPARE(test.lines.last(), "1 FAILED");
        QCOMPARE(test.status, 1);
        QCOMPARE(test.errors, "");

        // The same two modes, now with a valid place at the end, give the probe's answer instead.
        // Having no main account is a result it reports, so the status is 0.
        const Output probe = run(built("oryn"), {"--self-test", "--private-servers", "+123"});
        QCOMPARE(probe.lines, QStringList{"no main account"});
        QCOMPARE(probe.status, 0);
    }

    void aMalformedCommandLineGetsTheUsageWithoutADisplay()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("logo.png");
        // The rows cover an unknown colour, a value left out, a place that is no number, unknown
        // options, and Qt options at the end of the line or followed by another option. Some mix a
        // valid part with a faulty one, which must be refused all the same.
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
            // With xcb demanded and no DISPLAY, Qt would abort as soon as the application object
            // was made. Status 2 therefore shows that the arguments are checked before that.
            const Output oryn =
                run("env", QStringList{"-u", "DISPLAY", "QT_QPA_PLATFORM=xcb", built("oryn")} + arguments);
            QCOMPARE(oryn.status, 2);
            // The complaint and the usage go to standard error, so whoever reads standard output
            // gets nothing that could pass for a result.
            QCOMPARE(oryn.lines, QStringList());
            QVERIFY2(oryn.errors.startsWith("oryn: ") && oryn.errors.contains("\nusage: oryn [roblox://…]\n"),
                     oryn.errors.constData());
            for (const char *mode : {"--self-test", "--private-servers PLACE", "--render-icon FILE",
                                     "--render-mark color|white|black|auto FILE"})
                QVERIFY(oryn.errors.contains(mode));
        }
        // The first row names this path with a colour that doesn't exist; the refusal must come
        // before anything is written.
        QVERIFY(!QFile::exists(path));
    }

    void askingForHelpGetsTheUsage()
    {
        // The last row pairs help with an unknown option. Alone that option gives status 2, but
        // help wins, and its usage goes to standard output with status 0.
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
        // Set for the child alone; this process keeps its own environment.
        environment.insert("QT_QUICK_BACKEND", backend);
        // The OpenGL driver is unloaded at exit, and what it leaves behind can't be named by a suppression any more.
        if (openGL)
            environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        oryn.setProcessEnvironment(environment);
        oryn.start(built("oryn"), {});
        QVERIFY(showsWindow(oryn));
        // Lists the libraries mapped into the running process. It has to be read after the window
        // is up, when the drawing backend has been chosen, and before the process ends, because
        // the entry disappears with it.
        const QString maps = contentOf(QString("/proc/%1/maps").arg(oryn.processId()));
        // Compared in both directions: drawing with OpenGL must bring in one of these libraries,
        // and drawing in software must bring in none of them.
        QCOMPARE(maps.contains("_dri.so") || maps.contains("libGLX_") || maps.contains("libEGL_"), openGL);
        // With -F the title has to be exactly Oryn, so a window that merely contains the word
        // stays open.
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
        // The demo program is given the program to run followed by that program's own arguments.
        const Output test = run(built("oryn-demo"), {built("oryn"), "--self-test"});
        // Stricter than in the empty home, where three skips are expected: here neither a failure
        // nor a skip may appear. Joining the lines puts the names of the offending checks into the
        // failure message.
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
        // The code is long and distinctive, so finding it anywhere in the output can only mean
        // that it was printed.
        const RobloxPrivateLink link{.placeId = 7, .linkCode = "987654321098", .savedAt = world.clock.now()};
        const QString main = QString::number(DemoSeed::robloxMain);
        writeFile(world.services().robloxPaths.support() + "/rejoin.json",
                  QJsonDocument(QJsonObject{{main, link.toJson()}}).toJson());
        // Stops this process's own services before the snapshot. A late save of theirs would
        // otherwise look like a change made by the self-test.
        world.quit();
        const auto before = filesBelow(data);

        const Output test = run(built("oryn"), {"--self-test"});
        QVERIFY(test.lines.contains("PASS rejoin: idle kick in private server → back via link"));
        // Shows that the saved link was really read. Without this, the absence of its code on the
        // next line would prove little.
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
        // value(0) gives an empty string when nothing was printed, so the check fails there and
        // lines[0] isn't reached.
        QVERIFY(usual.lines.value(0).startsWith("game page would show: ") && usual.lines[0].contains(place));
        QVERIFY(!usual.starting("  place: .* accessCode: yes parsed: true$").isEmpty());
        QCOMPARE(usual.status, 0);

        // Entries that are odd in several ways: they have no place, their access code is a number
        // instead of a string, and their universe id of 5,000,000,000 doesn't fit into 32 bits.
        // There are 25 of them because the report counts them all but prints 20.
        QJsonArray entries;
        while (entries.size() < 25)
            entries << QJsonObject{{"universeId", 5'000'000'000LL}, {"accessCode", 1}};
        games.interfere("/v1/games/-5/", Reply::json(QJsonObject{{"data", entries}}));
        // Makes the other request fail while the first one succeeds. The probe reports that as its
        // last line and still ends with status 0.
        games.interfere("/v1/private-servers/", {.status = 401});
        // The place starts with a minus, yet it must be read as a number and not as an option.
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
        // Worked out from the folders alone, because calling world.services() would set up
        // services in this process too.
        const QString data = world.platform.system.folders.applicationSupport + "/Oryn";
        // Gone once the first start has looked through the data folder.
        const QString cutOff = Files::temporaryFor(data + "/accounts.json");
        writeFile(cutOff, "[");
        // An hour is old enough for a start to clear the file away. The other one below is 30
        // seconds old and has to survive the later starts, as its owner may still be writing it.
        backdate(cutOff, 1h);
        QProcess first;
        first.start(built("oryn"), {});
        QVERIFY(showsWindow(first));
        // The first start's clearing has to be over before the snapshot, or it would look like a
        // change made by a later start.
        QVERIFY(eventually([&] { return !QFile::exists(cutOff); }));
        // What the first is still writing, as a later start's sweep would see it.
        const QString writing = Files::temporaryFor(data + "/accounts.json");
        writeFile(writing, "[]");
        backdate(writing, 30s);
        const QString lock = data + "/.lock";
        // Needed for "replaced" as well, because QFile::rename refuses to overwrite an existing
        // file. From here on the file at the path can't tell a later start that the first is
        // running.
        if (!lockFile.isEmpty())
            QFile::remove(lock);
        if (lockFile == "replaced") {
            writeFile(lock + ".new", "");
            QVERIFY(QFile::rename(lock + ".new", lock));
        }
        // Data and settings live in separate folders, and a later start may touch neither.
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
            // Even a start that has a link to hand over must refuse here: the link can't be
            // delivered, and opening it alone would put two Oryns on the same data.
            second.start(built("oryn"), {RobloxJoinTarget::place(1).deepLink()});
            const Output output = outputOf(second);
            QCOMPARE(stateBelow(oryns), before);
            QVERIFY2(output.errors.endsWith("oryn: Oryn is already running on the data folder " + data.toUtf8()
                                            + ", in a session that this start can't reach.\n"),
                     output.errors.constData());
            QCOMPARE(output.status, 1);
        }

        // Neither the handover nor the refusals may have ended the first, and it must still close
        // normally.
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(run("wmctrl", {"-F", "-c", "Oryn"}).status, 0);
        QCOMPARE(outputOf(first).status, 0);
    }

    void aDataFolderReplacedWhileOrynRunsGoesToTheNextStart_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::newRow("moved away") << true;
        QTest::newRow("removed") << false;
    }

    /// As a user who puts back a copy from a backup in its place does.
    void aDataFolderReplacedWhileOrynRunsGoesToTheNextStart()
    {
        QFETCH(bool, moved);
        World world(World::Keychain::Real);
        world.seedDemo();
        const QString data = world.services().paths.support();
        world.quit();
        QProcess first;
        first.start(built("oryn"), {});
        QVERIFY(showsWindow(first));
        if (moved)
            QVERIFY(QDir().rename(data, data + "-moved"));
        else
            Files::remove(data);
        // Empty in the "removed" row. The comparison at the end then also shows that no such
        // folder has appeared.
        const QStringList movedBefore = stateBelow({data + "-moved"});
        // Each read empties the process's buffer, and a message may arrive in pieces or together
        // with another. Collecting everything lets a later search find text that an earlier wait
        // had already taken in.
        QByteArray told;
        const auto tells = [&](const QByteArray &line) {
            return eventually(
                [&] {
                    told += first.readAllStandardError();
                    return told.contains(line);
                },
                10s);
        };
        QVERIFY(
            tells("[data] error: Oryn's data folder was moved or replaced while it ran. Restart Oryn to use it.\n"));
        // The first start has noticed the change by now, and it must not have made a new folder at
        // the old path.
        QVERIFY(!QFileInfo::exists(data));
        writeFile(data + "/Roblox/history.json", "[]");
        const QStringList restored = stateBelow({data});

        // A game of the main's, which the first records when it ends.
        const platform::Pid game =
            world.robloxClients.start(DemoSeed::robloxMain, RobloxJoinTarget::place(DemoSeed::robloxPlace(0)));
        world.robloxClients.leave(game);
        QVERIFY(tells("Couldn't save history.json: its folder was moved or replaced while Oryn ran."));
        // The message above proves that a save was tried, so an unchanged folder means the save
        // was held back and not merely late.
        QCOMPARE(stateBelow({data}), restored);

        // The next start is the one Oryn of the folder now at the path, and takes a later start's link.
        QProcess next;
        next.start(built("oryn"), {});
        QVERIFY(showsWindow(next));
        QProcess later;
        later.start(built("oryn"), {RobloxJoinTarget::place(1).deepLink()});
        // Status 0 means that the start passed its link on and ended. Had it become an Oryn of its
        // own, it would have stayed open until outputOf gave up with -1.
        QCOMPARE(outputOf(later).status, 0);
        QCOMPARE(first.state(), QProcess::Running);
        closeWindowOf(first);
        QCOMPARE(outputOf(first).status, 0);
        // Compared after the first has ended, so that whatever it saves on the way out is covered
        // too.
        QCOMPARE(stateBelow({data + "-moved"}), movedBefore);
        closeWindowOf(next);
        QCOMPARE(outputOf(next).status, 0);
    }

    /// As after `sudo oryn` or `sudo -E oryn`, which keep the user's home, or `su -m`. Each row lays out files in a
    /// folder of the test's, "@", with "d PATH OWNER MODE", "f PATH OWNER MODE" or "l PATH TARGET OWNER", where the
    /// owner is "root" or "user", and starts Oryn as root with the environment's folders there.
    void aStartAsRootRunsOnlyOnRootsGround_data()
    {
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("display");

        const QString userHome = "d home user 755";
        const QString rootHome = "d root root 700";
        // The "@" stays in the text here, because the scratch folder doesn't exist yet; the test
        // fills in its path. The folder named is the one whose owner is at fault, which may lie
        // above the one Oryn would use.
        const auto belongs = [](const QString &folder) {
            return u"Oryn doesn't run as root in a folder that belongs to nobody: @/%1. Start Oryn as nobody."_s.arg(
                folder);
        };
        const QStringList ranBefore{"d home/.local user 755",
                                    "d home/.local/share user 755",
                                    "d home/.local/share/Oryn user 755",
                                    "f home/.local/share/Oryn/accounts.json user 644",
                                    "d home/.local/share/Oryn/Roblox user 755",
                                    "d home/.config user 755",
                                    "d home/.config/Oryn user 755",
                                    "f home/.config/Oryn/Oryn.conf user 644"};
        QTest::newRow("a user's home where Oryn never ran")
            << QStringList{userHome} << QStringList{"HOME=@/home"} << belongs("home") << false;
        QTest::newRow("a user's home where Oryn ran")
            << QStringList{userHome} + ranBefore << QStringList{"HOME=@/home"} << belongs("home") << false;
        // Same files and same refusal as the row before, but here the message also has to appear
        // in a window.
        QTest::newRow("the same, with a display open")
            << QStringList{userHome} + ranBefore << QStringList{"HOME=@/home"} << belongs("home") << true;
        QTest::newRow("the settings in a user's folder, the home root's")
            << QStringList{rootHome, userHome, "d home/.config user 755"}
            << QStringList{"HOME=@/root", "XDG_CONFIG_HOME=@/home/.config"} << belongs("home") << false;
        QTest::newRow("the data in a user's folder, the home root's")
            << QStringList{rootHome, "d data user 700"} << QStringList{"HOME=@/root", "XDG_DATA_HOME=@/data"}
            << belongs("data") << false;
        QTest::newRow("the runtime folder a user's")
            << QStringList{rootHome, "d run user 700"} << QStringList{"HOME=@/root", "XDG_RUNTIME_DIR=@/run"}
            << belongs("run") << false;
        // Both folders belong to root, but mode 777 on the upper one lets others exchange what
        // lies in it. The refusal therefore names shared and not shared/root.
        QTest::newRow("a folder above that another user can write")
            << QStringList{"d shared root 777", "d shared/root root 700"} << QStringList{"HOME=@/shared/root"}
            << u"Oryn doesn't run as root in a folder that other users can write: @/shared. Start Oryn as the user "
               "whose folder that is, or where only root can write."_s
            << false;
        // The path begins in root's home and the link belongs to root too, so only following it
        // reveals the user's folder. The refusal names home, the topmost folder there that isn't
        // root's.
        QTest::newRow("a link on the way to a user's folder")
            << QStringList{rootHome, userHome, "d home/.local user 755", "l root/.local @/home/.local root"}
            << QStringList{"HOME=@/root"} << belongs("home") << false;
        QTest::newRow("a user's Roblox app in root's home")
            << QStringList{rootHome, "d root/Applications root 755", "a root/Applications/Roblox.app user"}
            << QStringList{"HOME=@/root"} << belongs("root/Applications/Roblox.app") << false;
        // The reverse case: the target is root's own file, and the owner of the link is what
        // counts.
        QTest::newRow("a user's link in place of the settings")
            << QStringList{rootHome, "d root/.config root 700", "d root/.config/Oryn root 700", "f shadow root 640",
                           "l root/.config/Oryn/Oryn.conf @/shadow user"}
            << QStringList{"HOME=@/root"}
            << u"Oryn doesn't run as root through a link that belongs to nobody: @/root/.config/Oryn/Oryn.conf. "
               "Start Oryn as nobody."_s
            << false;
    }

    void aStartAsRootRunsOnlyOnRootsGround()
    {
        QFETCH(QStringList, layout);
        QFETCH(QStringList, environment);
        QFETCH(QString, refusal);
        QFETCH(bool, display);
        // Comes before the layout is made, because giving files to another owner takes root as
        // well.
        if (geteuid() != 0)
            QSKIP("Only root can start Oryn as root.");
        const World world(World::Keychain::Real);
        const QTemporaryDir scratch(QDir::tempPath() + "/oryn-root-XXXXXX");
        // Takes its text by value, so the row's own strings keep their "@".
        const auto placed = [&](QString text) { return text.replace('@', scratch.path()); };
        lay(scratch.path(), layout);
        QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
        own.remove("DISPLAY");
        own.insert("QT_QPA_PLATFORM", display ? "xcb" : "offscreen");
        if (display)
            own.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
        // Splits at the first "=": "HOME=@/home" sets HOME to the home folder inside the scratch
        // folder.
        for (const QString &variable : environment)
            own.insert(variable.section('=', 0, 0), placed(variable.section('=', 1)));
        // Of these two, just the direct entries are compared. The scratch folder is one of them,
        // so a file made and removed directly in it would show through the folder's time.
        const QStringList outside{QDir::homePath(), QDir::tempPath()};
        const QStringList before = listing({scratch.path()}) + listing(outside, false);

        QProcess oryn;
        oryn.setProcessEnvironment(own);
        // Anything written to a relative path would land in the scratch folder and show up in the
        // comparison.
        oryn.setWorkingDirectory(scratch.path());
        oryn.start(built("oryn"), {});
        // With a display the refusal waits in a window, and the process ends once that is closed.
        if (display) {
            QVERIFY(showsWindow(oryn));
            QCOMPARE(run("wmctrl", {"-F", "-c", "Oryn"}).status, 0);
        }
        const Output output = outputOf(oryn);
        QCOMPARE(QString::fromUtf8(output.errors), "oryn: " + placed(refusal) + '\n');
        QCOMPARE(output.status, 1);
        QCOMPARE(listing({scratch.path()}) + listing(outside, false), before);
    }

    void aStartAsRootInItsOwnHomeSavesASetting()
    {
        if (geteuid() != 0)
            QSKIP("Only root can start Oryn as root.");
        const World world(World::Keychain::Real);
        const QTemporaryDir scratch(QDir::tempPath() + "/oryn-root-XXXXXX");
        lay(scratch.path(), {"d root root 700", "d run root 700"});
        const QString home = scratch.filePath("root");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these unset, the standard folders follow HOME, which leads to the .config and
        // .local/share paths checked below.
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            environment.remove(variable);
        environment.insert("HOME", home);
        environment.insert("XDG_RUNTIME_DIR", scratch.filePath("run"));
        const QString settings = home + "/.config/Oryn/Oryn.conf";
        // Clicks Oryn's settings, then the Discord switch, until the settings file holds it.
        const QString switchDiscord =
            "search --onlyvisible --name ^Oryn$ mousemove --window %1 32 646 click 1 sleep 0.5 "
            "mousemove --window %1 1059 220 click 1 sleep 0.5";
        QProcess oryn;
        oryn.setProcessEnvironment(environment);
        oryn.start(built("oryn"), {});
        QVERIFY(showsWindow(oryn));
        // Looks at the file before clicking, so the clicks stop once the key is saved, and repeats
        // them in case the window wasn't ready yet. The presence of the key is enough, so it
        // doesn't matter which way the switch ends up.
        QVERIFY(eventually([&] {
            if (contentOf(settings).contains("discordRPC"))
                return true;
            QProcess::execute("xdotool", switchDiscord.split(' '));
            return false;
        }));
        QVERIFY(QFileInfo(home + "/.local/share/Oryn/Roblox").isDir());
        QCOMPARE(run("wmctrl", {"-F", "-c", "Oryn"}).status, 0);
        const Output output = outputOf(oryn);
        QCOMPARE(output.status, 0);
        // Other messages are tolerated here; just the refusal to run as root must not appear.
        QVERIFY2(!output.errors.contains("run as root"), output.errors.constData());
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
        // Noted while Oryn is still open, so that the checks after it has quit concern the game
        // its link started.
        const platform::Pid game = world.robloxClients.running().first().pid;

        QCOMPARE(run("wmctrl", {"-F", "-c", "Oryn"}).status, 0);
        QCOMPARE(outputOf(oryn).status, 0);
        world.robloxClients.writeLog(game, "still playing");
        QVERIFY(contentOf(world.robloxClients.client(game).log).contains("still playing"));
    }
};

QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"
