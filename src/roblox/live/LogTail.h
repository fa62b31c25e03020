#pragma once

#include "roblox/client/RobloxLog.h"

/// How far a player log has been read.
struct LogTail {
    qint64 offset = 0;
    /// The unfinished last line.
    QByteArray remainder;

    /// The marked lines that were completed since the last call. A log that hasn't grown isn't even opened; one that
    /// has is read here, so this belongs on a worker thread.
    QStringList readNew(const RobloxLog::File &log);
};
