/*
 * Runs the built Oryn program against a simulated Roblox world and checks that the first process
 * tunes a client that is already open, then launches a link passed on by a second process.
 */
#include "standins/world/World.h"
#include "support/Await.h"

#include <QProcess>
#include <sched.h>

namespace {

constexpr qint64 place = 7001;

QByteArray parentOf(platform::Pid pid)
{
    // The fourth space-separated field is the parent's pid, provided the program name before it
    // holds no space. An unreadable file gives an empty array, which toLongLong() turns into 0.
    QFile status("/proc/" + QString::number(pid) + "/stat");
    return status.open(QIODevice::ReadOnly) ? status.readAll().split(' ').value(3) : QByteArray();
}

} // namespace

class RobloxStartUpTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstStartTunesRunningAltsAndLaunchesTheLinkOfASecond()
    {
        World world;
        RobloxReleases::install();
        world.roblox.addGame(place, "Skyline Couriers");
        world.roblox.addUser(1, "own");
        world.addRobloxAccount(2, "alt");
        world.quit();
        RobloxClients &clients = world.robloxClients;
        const platform::Pid alt = clients.start(2, RobloxJoinTarget::place(place));
        clients.signInApp(1);

        QProcess first;
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(ORYN_PROGRAM, QStringList());
        // A failed QVERIFY returns early, so the guard is what ends the process on every path.
        const auto stop = qScopeGuard([&] {
            first.kill();
            first.waitForFinished();
        });
        QVERIFY(eventually([&] { return clients.client(alt).frame == QRect(76, 76, 800, 600); }));
        QCOMPARE(sched_getscheduler(alt), SCHED_BATCH);

        // The escapes must arrive untouched: decoding would turn %41 into A and fail the
        // comparison below.
        const QString link = "roblox://experiences/start?placeId=7001&launchData=a%2fb%41";
        QCOMPARE(QProcess::execute(ORYN_PROGRAM, {link}), 0);
        QVERIFY(eventually([&] { return clients.ofUser(1).has_value(); }));
        const SeenClient client = clients.ofUser(1).value();
        QCOMPARE(client.link, link);
        QCOMPARE(client.flags.value("FFlagDebugMacDisableUpdates"), "True");
        QCOMPARE(parentOf(client.pid).toLongLong(), first.processId());
    }
};

QTEST_MAIN(RobloxStartUpTest)
#include "RobloxStartUpTest.moc"
