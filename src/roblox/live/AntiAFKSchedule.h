#pragma once

#include "core/Clock.h"
#include "platform/Pid.h"

#include <QHash>

/// When idle windows are nudged: while the user is away if possible, and in any case before Roblox's 20-minute kick.
namespace AntiAFKSchedule {

struct Window {
    platform::Pid pid = 0;
    std::optional<QDateTime> launched;
};

struct Plan {
    QList<platform::Pid> due;
    /// Whether to nudge them now.
    bool go = false;
};

/// `last` holds the moment from which each window has had no input; every window has an entry afterwards.
Plan schedule(const QList<Window> &windows, QHash<platform::Pid, QDateTime> &last, std::optional<platform::Pid> front,
              Duration userIdle, std::chrono::minutes interval, const QDateTime &now);

} // namespace AntiAFKSchedule
