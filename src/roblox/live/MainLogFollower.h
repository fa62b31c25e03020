#pragma once

#include "roblox/live/LogTail.h"

#include <QHash>
#include <QSet>

/// Follows the newest player log whose user is no alt. A plain value, so that a copy can work on a worker thread.
class MainLogFollower {
public:
    struct News {
        /// Another log, or none, is followed from now on, and `lines` start at its beginning.
        bool switched = false;
        QStringList lines;
    };

    explicit MainLogFollower(QString logsDir);

    /// Nothing when there is no such log and the one followed so far may still be the main's.
    std::optional<News> advance(const QSet<QString> &altIds, const QDateTime &now);

private:
    /// The first user whom a log names, and the search for them.
    struct Owner {
        std::optional<QString> userId;
        LogTail searched;
    };

    std::optional<RobloxLog::File> newestLog(const QSet<QString> &altIds, const QDateTime &now);
    std::optional<QString> ownerOf(const RobloxLog::File &log);

    QString m_logsDir;
    QHash<QString, Owner> m_owners;
    QString m_log;
    LogTail m_tail;
};
