#pragma once

#include "roblox/web/RobloxSession.h"

#include <QSet>

/// The rules of the list of finished visits, which is ordered newest first.
namespace VisitHistory {

/// A join in some player log, with the user whom it loaded.
struct Join {
    QString job;
    QDateTime at;
    QString user;
};

/// Puts a finished visit at the front. False when it is there already, as it is when a log is read a second time.
bool record(QList<RobloxSession> &history, const RobloxSession &visit);

/// Reads every player log whole, so it belongs on a worker thread.
QList<Join> joinsIn(const QString &logsDir);

/// Gives every visit an owner, from `joins` or else the empty one, and leaves out the visits of alts. An ownerless
/// visit within a minute of another to the same server counts as an alt's, since that is how a swarm arrives.
QList<RobloxSession> withoutAlts(const QList<RobloxSession> &history, const QList<Join> &joins,
                                 const QSet<QString> &altIds);

} // namespace VisitHistory
