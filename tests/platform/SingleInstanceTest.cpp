/*
 * Checks that one instance holds a data folder and that later starts hand it their arguments. The
 * program plays both parts: main runs the tests or, given --instance, becomes another instance,
 * which claims the folder and prints "first" and "handed" lines for the tests to read.
 * claimOrHandOver decides between the two outcomes, argumentsReceived shows what arrived, and
 * holdsItsFolder and letGo deal with a folder replaced underneath its holder. Where the holder
 * lives in the test process, the tests wait for the other start with eventually, not with a
 * blocking waitForFinished.
 */
#include "platform/SingleInstance.h"
#include "platform/System.h"

#include "support/Await.h"
#include "support/Scratch.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <array>

using platform::SingleInstance;

namespace {

/// The session's, as Oryn finds it.
QString runtimeFolder()
{
    return platform::System::current().folders.runtime;
}

/// Another Oryn: the first stays and prints what it is handed, a later one exits.
int runInstance(const QString &dataFolder, const QStringList &arguments)
{
    // Qt::endl also flushes, which the tests rely on: they wait for whole lines while this process
    // stays in its event loop.
    const auto print = [](const QString &line) { QTextStream(stdout) << line << Qt::endl; };
    SingleInstance instance(dataFolder, runtimeFolder());
    try {
        // False means that a running instance took the arguments, so this one ends with 0. An
        // exception means that it could neither claim nor hand over, and gives 1 with the reason
        // on standard error.
        if (!instance.claimOrHandOver(arguments))
            return 0;
    } catch (const std::exception &error) {
        QTextStream(stderr) << error.what() << Qt::endl;
        return 1;
    }
    print("first " + arguments.join(' '));
    QObject::connect(&instance, &SingleInstance::argumentsReceived,
                     [&](const QStringList &received) { print("handed " + received.join(' ')); });
    return QCoreApplication::exec();
}

void startInstance(QProcess &process, const QString &dataFolder, const QStringList &arguments = {})
{
    process.start(QCoreApplication::applicationFilePath(), QStringList{"--instance", dataFolder} + arguments);
}

void stop(QProcess &process)
{
    // kill() leaves the process no chance to clean up, so stopping an instance this way is also
    // how the tests stage a crash.
    process.kill();
    process.waitForFinished();
}

/// A data folder of its own for each test.
QString dataFolder(const QString &name)
{
    // Static, so the folders last for the whole run. A name asked for twice gives the same folder,
    // as the rows of one test may do.
    static const QTemporaryDir base;
    const QString folder = base.filePath(name);
    QDir().mkpath(folder);
    return folder;
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondStartHandsOverItsArguments()
    {
        SingleInstance first(dataFolder("one"), runtimeFolder());
        QVERIFY(first.claimOrHandOver({}));
        const QSignalSpy received(&first, &SingleInstance::argumentsReceived);

        // The same folder, through the link that a move of the folder leaves.
        const QString link = dataFolder("other") + "/older";
        // The target is relative to the folder of the link, so other/older leads to one.
        QVERIFY(QFile::link("../one", link));
        // A percent escape, a letter outside ASCII, a line break, an empty argument and a very
        // long one: text and boundaries must all survive the handover.
        const QStringList arguments{"roblox-player:1+a:%2Fb ü\n", "", QString(100'000, 'x')};
        QProcess second;
        startInstance(second, link + '/', arguments);
        QVERIFY(eventually([&] { return second.state() == QProcess::NotRunning; }));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0][0].toStringList(), arguments);

        // The folder that merely contains the link is another one and still free.
        QVERIFY(SingleInstance(dataFolder("other"), runtimeFolder()).claimOrHandOver({}));
    }

    void aStartThroughABindMountHandsOver()
    {
        const QString folder = dataFolder("mounted");
        const QString mount = dataFolder("mount");
        if (QProcess::execute("mount", {"--bind", folder, mount}) != 0)
            QSKIP("Bind mounts need root.");
        SingleInstance first(folder, runtimeFolder());
        QVERIFY(first.claimOrHandOver({}));
        const QSignalSpy received(&first, &SingleInstance::argumentsReceived);
        QProcess second;
        startInstance(second, mount, {"roblox-player:1"});
        QVERIFY(eventually([&] { return second.state() == QProcess::NotRunning; }));
        // Unmounted before the comparisons, since a failing one returns at once and would leave
        // the mount in place.
        QProcess::execute("umount", {mount});
        QCOMPARE(second.readAllStandardError(), "");
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(received.size(), 1);
    }

    void aFolderReplacedIsLetGoForTheNextStart_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::newRow("moved away") << true;
        // Its number may well go to the folder made next.
        QTest::newRow("removed") << false;
    }

    void aFolderReplacedIsLetGoForTheNextStart()
    {
        QFETCH(bool, moved);
        const QString folder = dataFolder(moved ? "moved" : "removed");
        // Of its own, as the next start is stopped as a crash would stop it.
        const QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        SingleInstance first(folder, runtime.path());
        QVERIFY(first.claimOrHandOver({}));
        QVERIFY(first.holdsItsFolder());
        // rmdir takes only an empty folder, so this also shows that a claim leaves no file in the
        // data folder.
        QVERIFY(moved ? QDir().rename(folder, folder + "-moved") : QDir().rmdir(folder));
        QVERIFY(!first.holdsItsFolder());
        QVERIFY(QDir().mkdir(folder));
        // A folder at the old path is not enough: it is not the one that was claimed, even if it
        // got the same number.
        QVERIFY(!first.holdsItsFolder());

        // The next start runs on the folder now at the path, before the first lets go and after.
        QProcess next;
        next.setProcessEnvironment(environment);
        startInstance(next, folder);
        QVERIFY(next.waitForReadyRead(60'000));
        // The start had no arguments, so nothing follows the space. The line also proves that it
        // claimed the new folder while the first instance still existed.
        QCOMPARE(next.readLine(), "first \n");
        // Letting go late must not disturb the claim that the next start has made on the same
        // path. The later start shows this by handing over to it.
        first.letGo();
        QProcess later;
        later.setProcessEnvironment(environment);
        startInstance(later, folder, {"roblox-player:2"});
        QVERIFY(eventually([&] { return later.state() == QProcess::NotRunning; }));
        QCOMPARE(later.exitCode(), 0);
        QVERIFY(eventually([&] { return next.canReadLine(); }));
        QCOMPARE(next.readLine(), "handed roblox-player:2\n");
        stop(next);
    }

    void aStartFromAnotherSessionLeavesTheFolderAlone_data()
    {
        QTest::addColumn<bool>("ownRuntimeFolder");
        QTest::newRow("a runtime folder of its own") << true;
        QTest::newRow("none") << false;
    }

    void aStartFromAnotherSessionLeavesTheFolderAlone()
    {
        QFETCH(bool, ownRuntimeFolder);
        const QString folder = dataFolder("sessions");
        SingleInstance first(folder, runtimeFolder());
        QVERIFY(first.claimOrHandOver({}));
        const QSignalSpy received(&first, &SingleInstance::argumentsReceived);

        const QTemporaryDir runtime;
        QProcess second;
        second.setProcessEnvironment(fromAnotherSession(ownRuntimeFolder ? runtime.path() : QString()));
        startInstance(second, folder, {"roblox-player:1"});
        QVERIFY(eventually([&] { return second.state() == QProcess::NotRunning; }));
        // A "first" line here would mean that the start had claimed a folder already in use.
        QCOMPARE(second.readAllStandardOutput(), "");
        const QByteArray errors = second.readAllStandardError();
        QVERIFY2(errors.contains("Oryn is already running on the data folder " + folder.toUtf8()
                                 + ", in a session that this start can't reach.\n"),
                 errors.constData());
        QCOMPARE(second.exitCode(), 1);
        QCOMPARE(received.size(), 0);
    }

    void onlyThisUserCanReachIt()
    {
        SingleInstance first(dataFolder("private"), runtimeFolder());
        QVERIFY(first.claimOrHandOver({}));
        const auto entries =
            QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).entryInfoList({".oryn-*"}, QDir::System | QDir::Hidden);
        // Counts whatever lies in the session's runtime folder, so a slot that runs before this
        // one and kills an instance should give it another, as
        // aFolderReplacedIsLetGoForTheNextStart does.
        QCOMPARE(entries.size(), 1);
        // Qt keeps permissions as hex digits, the last two for group and others. 0x6600 gives 0
        // and passes, while 0x6644 gives 0x44.
        QCOMPARE(entries[0].permissions().toInt() & 0x77, 0);
    }

    void ofStartsAtOnceOneWinsAndNoArgumentIsLost()
    {
        std::array<QProcess, 6> starts;
        const QString folder = dataFolder("race");
        for (int number = 0; QProcess & start : starts)
            startInstance(start, folder, {QString::number(number++)});

        QByteArray output;
        // Each start accounts for one line: the winner prints "first" with its own number, and a
        // "handed" line for each of the other five. Output is gathered from all six, as the winner
        // isn't known beforehand.
        QVERIFY(eventually([&] {
            for (QProcess &start : starts)
                output += start.readAllStandardOutput();
            return output.count('\n') == qsizetype(starts.size());
        }));
        std::ranges::for_each(starts, stop);
        QCOMPARE(output.count("first"), 1);
        // The numbers 0 to 5 are single digits and occur nowhere else in the lines, so a count of
        // 1 means neither lost nor delivered twice.
        for (size_t number = 0; number < starts.size(); ++number)
            QCOMPARE(output.count(QByteArray::number(number)), 1);
    }

    void aCrashLeavesNothingInTheWay()
    {
        const QString folder = dataFolder("crash");
        QProcess crashed;
        startInstance(crashed, folder);
        // Its first line shows that it held the folder before it was killed.
        QVERIFY(crashed.waitForReadyRead(60'000));
        stop(crashed);

        SingleInstance next(folder, runtimeFolder());
        QVERIFY(next.claimOrHandOver({}));
        const QSignalSpy received(&next, &SingleInstance::argumentsReceived);
        QProcess third;
        startInstance(third, folder);
        QVERIFY(eventually([&] { return third.state() == QProcess::NotRunning; }));
        // A start without arguments is still announced, once.
        QCOMPARE(received.size(), 1);
    }
};

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    // value(1) gives an empty string when there is no argument, so a plain test run falls through
    // to qExec.
    if (const QStringList arguments = QCoreApplication::arguments(); arguments.value(1) == "--instance")
        return runInstance(arguments[2], arguments.mid(3));
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SingleInstanceTest.moc"
