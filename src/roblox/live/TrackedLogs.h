#pragma once

#include "roblox/live/LogState.h"

#include <QMap>
#include <QSet>

/// The states of the recent player logs, and which of their disconnects and takeovers are due.
/// Every `mains` and `alts` is a set of Roblox user ids.
class TrackedLogs {
public:
    struct WorkItem {
        QString log;
        LogState state;
        /// The disconnect code; 0 for a takeover.
        qint64 reason = 0;
    };

    /// Whatever happened more than two minutes before `startedAt` is never acted on.
    explicit TrackedLogs(const QDateTime &startedAt);

    /// Starts to track a log that is new.
    LogState &state(const QString &log) { return m_logs[log]; }
    QHash<QString, LogTail> tails() const;
    void keepOnly(const QStringList &logs);

    /// The servers that clients are in, but for those of the given users.
    QSet<QString> liveJobs(const QSet<QString> &except) const;
    /// The server to go back to. A spreading account never returns to one that another window has reached meanwhile.
    std::optional<QString> oldServer(const LogState &state, bool spread) const;
    /// Whether the "other device" that the user was thrown out for is a window of ours that they took over.
    bool kickedByHijack(const LogState &state) const;

    QStringList hijackedToClose(const QSet<QString> &mains) const;
    void markClosed(const QString &log);
    /// Whether a window that Oryn closed hasn't had its rejoin yet.
    bool awaitsRejoin() const;

    /// What is due, in the order to work it off: the mains' kicks, the takeovers, the other kicks.
    QList<WorkItem> dueWork(const QDateTime &now, const QSet<QString> &mains, const QSet<QString> &alts);
    /// Marks what it yields as handled. A kick waits eight seconds, in which a teleport would join its next server.
    QList<WorkItem> dueKicks(const QDateTime &now, const QSet<QString> &mains);

private:
    QList<WorkItem> dueHijacks(const QDateTime &now, const QSet<QString> &mains, const QSet<QString> &alts);
    /// A main's kick is about to be due, and the others queue up behind it.
    bool mainWaiting(const QDateTime &now, const QSet<QString> &mains) const;
    bool hasOpenHijack(const LogState &state) const;

    QDateTime m_actsAfter;
    QMap<QString, LogState> m_logs;
};
