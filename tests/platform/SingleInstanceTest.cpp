#include "platform/SingleInstance.h"

#include "support/Await.h"

#include <QProcess>
#include <QSignalSpy>
#include <array>

using platform::SingleInstance;

namespace {

/// Another Oryn: the first stays and prints what it is handed, a later one exits.
int runInstance(const QString &dataFolder, const QStringList &arguments)
{
    const auto print = [](const QString &line) { QTextStream(stdout) << line << Qt::endl; };
    SingleInstance instance(dataFolder);
    if (!instance.claimOrHandOver(arguments))
        return 0;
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
    process.kill();
    process.waitForFinished();
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondStartHandsOverItsArguments()
    {
        SingleInstance first("/data/one");
        QVERIFY(first.claimOrHandOver({}));
        const QSignalSpy received(&first, &SingleInstance::argumentsReceived);

        const QStringList arguments{"roblox-player:1+a:%2Fb ü\n", "", QString(100'000, 'x')};
        QProcess second;
        startInstance(second, "/data/other/../one/", arguments);
        QVERIFY(eventually([&] { return second.state() == QProcess::NotRunning; }));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0][0].toStringList(), arguments);

        QVERIFY(SingleInstance("/data/other").claimOrHandOver({}));
    }

    void onlyThisUserCanReachIt()
    {
        SingleInstance first("/data/private");
        QVERIFY(first.claimOrHandOver({}));
        const auto entries =
            QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).entryInfoList({".oryn-*"}, QDir::System | QDir::Hidden);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].permissions().toInt() & 0x77, 0);
    }

    void ofStartsAtOnceOneWinsAndNoArgumentIsLost()
    {
        std::array<QProcess, 6> starts;
        for (int number = 0; QProcess & start : starts)
            startInstance(start, "/data/race", {QString::number(number++)});

        QByteArray output;
        QVERIFY(eventually([&] {
            for (QProcess &start : starts)
                output += start.readAllStandardOutput();
            return output.count('\n') == qsizetype(starts.size());
        }));
        std::ranges::for_each(starts, stop);
        QCOMPARE(output.count("first"), 1);
        for (size_t number = 0; number < starts.size(); ++number)
            QCOMPARE(output.count(QByteArray::number(number)), 1);
    }

    void aCrashLeavesNothingInTheWay()
    {
        QProcess crashed;
        startInstance(crashed, "/data/crash");
        QVERIFY(crashed.waitForReadyRead(60'000));
        stop(crashed);

        SingleInstance next("/data/crash");
        QVERIFY(next.claimOrHandOver({}));
        const QSignalSpy received(&next, &SingleInstance::argumentsReceived);
        QProcess third;
        startInstance(third, "/data/crash");
        QVERIFY(eventually([&] { return third.state() == QProcess::NotRunning; }));
        QCOMPARE(received.size(), 1);
    }
};

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    if (const QStringList arguments = QCoreApplication::arguments(); arguments.value(1) == "--instance")
        return runInstance(arguments[2], arguments.mid(3));
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SingleInstanceTest.moc"
