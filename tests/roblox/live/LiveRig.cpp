/*
 * Builds the live services on demand from the parts the rig holds, and makes up the log text that
 * tests feed to them. An open call returns a new object over the same folders, settings and clock,
 * so a second one starts from what the first left on disk. Log text is made in two steps: the
 * Logged functions give the bare message, and line() puts the time stamp in front.
 */
#include "roblox/live/LiveRig.h"

using namespace Qt::StringLiterals;

LiveRig::LiveRig()
{
    accounts->setMain(main.id, main.gameId);
}

std::unique_ptr<ActivityWatcher> LiveRig::openWatcher()
{
    return std::make_unique<ActivityWatcher>(
        ActivityWatcher::Dependencies{paths.support(), paths.logsDir(), settings, clock, *platform.workspace, web.api});
}

std::unique_ptr<RobloxAntiAFK> LiveRig::openAntiAFK()
{
    return std::make_unique<RobloxAntiAFK>(RobloxAntiAFK::Dependencies{
        paths.support(), settings, clock, *platform.workspace, *platform.windows, *platform.input, app.processes});
}

std::unique_ptr<RobloxRejoiner> LiveRig::openRejoiner()
{
    return std::make_unique<RobloxRejoiner>(
        RobloxRejoiner::Dependencies{paths.support(), paths.logsDir(), settings, clock, web, *accounts, swarms});
}

void LiveRig::writeLog(const QString &name, const QStringList &lines, Duration age)
{
    // Earlier lines are read back and written again, so repeated calls extend a log.
    writeFile(logFile(name), contentOf(logFile(name)) + lines.join('\n').toUtf8() + '\n');
    QFile file(logFile(name));
    // Dated last, since a write would reset the file time, and by the rig's clock rather than the
    // machine's.
    if (!file.open(QIODevice::Append) || !file.setFileTime(clock.now() - age, QFile::FileModificationTime))
        qFatal("Couldn't date a log.");
}

QString LiveRig::line(const QString &text, Duration age) const
{
    return (clock.now() - age).toString(Qt::ISODateWithMs) + ",1.5,a,6 " + text;
}

QString Logged::join(const QString &job, qint64 place)
{
    return u"[FLog::Output] ! Joining game '%1' place %2 at 10.0.0.1"_s.arg(job).arg(place);
}

QString Logged::loaded(qint64 userId)
{
    return u"[FLog::GameJoinLoadTime] Report game_join_loadtime: sid:x, userid:%1, universeid:1, "_s.arg(userId);
}

QString Logged::privateRequest(const QString &key, const QString &code)
{
    return u"[FLog::GameJoinUtil] GameJoinUtil::joinGamePostPrivateServer: BODY: {\"placeId\":%1,\"%2\":\"%3\"}"_s.arg(
        QString::number(LiveRig::place), key, code);
}

QString Logged::disconnect(int reason)
{
    return u"[DFLog::NetworkClient] Client:Disconnect setting replicator disconnect reason to %1"_s.arg(reason);
}
