/*
 * Writes the text lines of made-up player logs, with times counted from `joinedAt`. lines() adds
 * the optional parts of a visit in time order, and textKick() appends a disconnect told in words
 * to a plain visit. The job id, place and user id in the text are what the scenarios expect to
 * find again in the rejoiner's decisions.
 */
#include "selftest/SampleLog.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace SelfTest {
namespace {

// Differs from `server`, so the join that follows a disconnect leads to another server.
constexpr char teleportServer[] = "bbbbbbbb-1111-2222-3333-444444444444";

// UTC whatever the zone of `time`, with milliseconds and a closing Z.
QString stamp(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QString joining(const QString &jobId, qint64 placeId, const QString &address)
{
    return u"[FLog::Output] ! Joining game '%1' place %2 at %3"_s.arg(jobId, QString::number(placeId), address);
}

} // namespace

QStringList SampleLog::lines(const Visit &visit) const
{
    const QString place = QString::number(visit.placeId);
    QStringList log;
    if (visit.linkCode) {
        log << stamp(joinedAt) + ",1.0,a,6,Info [FLog::GameJoinUtil] GameJoinUtil::joinGamePostPrivateServer: URL: x "
                   + uR"(BODY: {"placeId":%1,"gameJoinAttemptId":"g","linkCode":"%2"})"_s.arg(place, *visit.linkCode);
    }
    log << stamp(joinedAt) + ",1.5,a,6 " + joining(server, visit.placeId, "10.0.0.1");
    log << stamp(joinedAt) + ",1.5,a,6 [FLog::GameJoinLoadTime] Report game_join_loadtime: "
               + u"sid:x, placeid:%1, userid:%2, universeid:1, "_s.arg(place, userId);
    if (visit.reason) {
        log << stamp(joinedAt + 10s) + ",1202.1,b,6,Info [DFLog::NetworkClient] "
                   + u"Client:Disconnect setting replicator disconnect reason to %1"_s.arg(*visit.reason);
    }
    // Two seconds after the disconnect, so the last event in the log is a join and not the end of
    // the visit.
    if (visit.teleportAfter)
        log << stamp(joinedAt + 12s) + ",1203,a,6 " + joining(teleportServer, visit.placeId, "10.0.0.2");
    return log;
}

QStringList SampleLog::textKick(const std::optional<QString> &message, const QString &reason) const
{
    QStringList log = lines({});
    // A missing message writes no line, while an empty one still would. The message comes a second
    // before the disconnect lines, which carry only the general reason.
    if (message) {
        log << stamp(joinedAt + 9s)
                   + u",1,b,6,Error [FLog::CreatorError] Error: Server Kick Message: %1; Metadata: "_s.arg(*message);
    }
    log << stamp(joinedAt + 10s) + ",1,b,7 [FLog::Network] Client has been disconnected with reason: " + reason;
    log << stamp(joinedAt + 10s) + ",1,c,7,Warning [FLog::Network] Lost connection with reason : " + reason;
    return log;
}

QStringList SampleLog::groupmate() const
{
    // Place 1 and `server` match a default Visit, which puts both users in one server. No
    // disconnect follows, so this user is still there.
    return {stamp(joinedAt) + ",1,a,6 " + joining(server, 1, "10.0.0.9"),
            stamp(joinedAt) + ",1,a,6 [FLog::GameJoinLoadTime] Report game_join_loadtime: userid:999, "};
}

} // namespace SelfTest
