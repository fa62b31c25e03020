#include "roblox/live/AntiAFKSchedule.h"

namespace {

constexpr Duration inUseWithin = 60s;
constexpr Duration userAwayAfter = 8s;
/// How long a due window waits for the user to pause.
constexpr Duration patience = 3min;
constexpr Duration latestNudge = 17min;

} // namespace

AntiAFKSchedule::Plan AntiAFKSchedule::schedule(const QList<Window> &windows, QHash<platform::Pid, QDateTime> &last,
                                                std::optional<platform::Pid> front, Duration userIdle,
                                                std::chrono::minutes interval, const QDateTime &now)
{
    const Duration urgentAfter = std::min<Duration>(interval + patience, latestNudge);
    Plan plan;
    for (const auto &[pid, launched] : windows) {
        if (front == pid && userIdle < inUseWithin) {
            last[pid] = now;
            continue;
        }
        if (!last.contains(pid))
            last[pid] = launched.value_or(now);
        if (const Duration idle = now - last[pid]; idle >= interval) {
            plan.due << pid;
            plan.go = plan.go || idle >= urgentAfter || userIdle >= userAwayAfter;
        }
    }
    return plan;
}
