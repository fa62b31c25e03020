// What the watcher and the rejoiner cost when no log has grown, beside a bare listing of the log folder.

#include "roblox/live/LiveRig.h"
#include "support/Figures.h"

#include <QCoreApplication>
#include <dirent.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int oldLogs = 2'000;
constexpr int liveLogs = 10;
constexpr qint64 megabyte = 1'000'000;
constexpr int rounds = 201;

/// The main's log is the oldest of the live ones, so the watcher passes over all the alts' first.
QString makeLogs(LiveRig &rig, qint64 size)
{
    for (int index = 0; index < oldLogs; ++index)
        rig.writeLog(u"old%1"_s.arg(index), {rig.line(Logged::loaded(LiveRig::mainId))}, 48h + index * 1min);
    for (int index = 1; index <= liveLogs; ++index) {
        const QString name = u"live%1"_s.arg(index);
        const qint64 user = index == liveLogs ? LiveRig::mainId : LiveRig::altId;
        rig.writeLog(name, {rig.line(Logged::join("a")), rig.line(Logged::loaded(user))});
        // A hole takes as long to search as text does, and no room on the disk.
        QFile log(rig.logFile(name));
        if (!log.resize(size) || !log.open(QIODevice::Append) || log.write("\n") != 1 || !log.flush()
            || !log.setFileTime(rig.clock.now() - index * 1s, QFile::FileModificationTime))
            qFatal("Couldn't make a log.");
    }
    const QString folder = rig.folder.filePath(QString::number(size));
    QDir().rename(rig.paths.logsDir(), folder);
    return folder;
}

/// Both services over one folder, caught up on it.
struct Readers {
    Readers(LiveRig &rig, const QString &logs, const RobloxAntiAFK &antiAFK, RobloxLauncher &launcher)
        : watcher({rig.paths.support(), logs, rig.settings, rig.clock, *rig.platform.workspace, rig.web.api})
        , rejoiner({rig.paths.support(), logs, rig.settings, rig.clock, rig.web, *rig.accounts, rig.swarms})
        , loop({rejoiner, antiAFK, launcher, rig.app.processes, *rig.accounts, rig.swarms, rig.web.lookups, rig.clock})
    {
        watcher.start([&rig] { return altUserIds(*rig.accounts); });
        awaited(loop.tick({}));
        if (!eventually([&] { return watcher.current() && watcher.current()->name; }) || rejoiner.liveJobs().isEmpty())
            qFatal("The logs weren't followed.");
    }

    double watcherTick()
    {
        return secondsFor([this] { QCoro::waitFor(watcher.poll({})); });
    }
    double rejoinerTick()
    {
        return secondsFor([this] { QCoro::waitFor(loop.tick({})); });
    }

    ActivityWatcher watcher;
    RobloxRejoiner rejoiner;
    RejoinLoop loop;
};

void listAndStat(const QByteArray &folder)
{
    DIR *listing = opendir(folder.constData());
    while (const dirent *entry = readdir(listing)) {
        struct stat status{};
        fstatat(dirfd(listing), entry->d_name, &status, 0);
    }
    closedir(listing);
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    LiveRig rig;
    const QString smallLogs = makeLogs(rig, megabyte);
    const QString largeLogs = makeLogs(rig, 200 * megabyte);

    // Without a running client a tick wouldn't look at the logs at all.
    rig.startClient(LiveRig::mainId);
    const auto antiAFK = rig.openAntiAFK();
    antiAFK->setEnabled(true);
    RobloxLauncher launcher({rig.app, rig.web, *rig.accounts, rig.platform, rig.settings, rig.clock}, rig.game);
    Readers small(rig, smallLogs, *antiAFK, launcher);
    Readers large(rig, largeLogs, *antiAFK, launcher);

    const QList<double> seconds =
        medians(rounds, {
                            [&] { return secondsFor([&] { listAndStat(QFile::encodeName(smallLogs)); }); },
                            [&] { return small.watcherTick(); },
                            [&] { return small.rejoinerTick(); },
                            [&] { return large.watcherTick(); },
                            [&] { return large.rejoinerTick(); },
                        });
    Figures figures;
    figures.report("log-tick-watcher", seconds[1], seconds[0], 2);
    figures.report("log-tick-rejoiner", seconds[2], seconds[0], 2);
    figures.report("log-tick-watcher-200MB", seconds[3], seconds[1], 1.5);
    figures.report("log-tick-rejoiner-200MB", seconds[4], seconds[2], 1.5);
    return figures.exitCode();
}
