#include "roblox/live/TrackedLogs.h"

#include "core/Clock.h"
#include "roblox/live/RejoinRules.h"

namespace {

constexpr Duration lookBack = 120s;
constexpr Duration kickDueAfter = 8s;
constexpr Duration hijackDueAfter = 10s;
constexpr Duration hijackCausesKickWithin = 120s;

bool isOneOf(const LogState &state, const QSet<QString> &users)
{
    return users.contains(state.userId.value_or(""));
}

} // namespace

TrackedLogs::TrackedLogs(const QDateTime &startedAt)
    : m_actsAfter(startedAt - lookBack)
{
}

QHash<QString, LogTail> TrackedLogs::tails() const
{
    QHash<QString, LogTail> tails;
    for (const auto &[log, state] : m_logs.asKeyValueRange())
        tails.insert(log, state.tail);
    return tails;
}

void TrackedLogs::keepOnly(const QStringList &logs)
{
    m_logs.removeIf([&](const auto &entry) { return !logs.contains(entry.key()); });
}

QSet<QString> TrackedLogs::liveJobs(const QSet<QString> &except) const
{
    QSet<QString> jobs;
    for (const LogState &state : m_logs) {
        if (state.server.jobId && !state.disconnect && !state.hijack && !isOneOf(state, except))
            jobs << *state.server.jobId;
    }
    return jobs;
}

std::optional<QString> TrackedLogs::oldServer(const LogState &state, bool spread) const
{
    const auto &job = state.server.jobId;
    if (!job || state.hijack || (spread && liveJobs({state.userId.value_or("")}).contains(*job)))
        return std::nullopt;
    return job;
}

bool TrackedLogs::kickedByHijack(const LogState &state) const
{
    if (!state.disconnect || state.disconnect->reason != RejoinRules::joinedElsewhere)
        return false;
    return std::ranges::any_of(m_logs, [&](const LogState &other) {
        return other.hijack && other.hijack->by == state.userId
            && abs(state.disconnect->at - other.hijack->at) < hijackCausesKickWithin;
    });
}

bool TrackedLogs::hasOpenHijack(const LogState &state) const
{
    return state.hijack && !state.handled && state.hijack->at > m_actsAfter;
}

QStringList TrackedLogs::hijackedToClose(const QSet<QString> &mains) const
{
    QStringList logs;
    for (const auto &[log, state] : m_logs.asKeyValueRange()) {
        if (hasOpenHijack(state) && !state.closed && !isOneOf(state, mains))
            logs << log;
    }
    return logs;
}

void TrackedLogs::markClosed(const QString &log)
{
    if (m_logs.contains(log))
        m_logs[log].closed = true;
}

bool TrackedLogs::awaitsRejoin() const
{
    return std::ranges::any_of(m_logs, [](const LogState &state) { return state.closed && !state.handled; });
}

bool TrackedLogs::mainWaiting(const QDateTime &now, const QSet<QString> &mains) const
{
    return std::ranges::any_of(m_logs, [&](const LogState &state) {
        return state.disconnect && !state.handled && isOneOf(state, mains)
            && now - state.disconnect->at <= kickDueAfter;
    });
}

QList<TrackedLogs::WorkItem> TrackedLogs::dueKicks(const QDateTime &now, const QSet<QString> &mains)
{
    const bool mainsOnly = mainWaiting(now, mains);
    QList<WorkItem> due;
    for (auto &&[log, state] : m_logs.asKeyValueRange()) {
        if (state.handled || state.hijack || !state.disconnect || now - state.disconnect->at <= kickDueAfter
            || (mainsOnly && !isOneOf(state, mains)))
            continue;
        if (state.disconnect->at > m_actsAfter)
            due.append({.log = log, .state = state, .reason = state.disconnect->reason});
        state.handled = true;
    }
    return due;
}

QList<TrackedLogs::WorkItem> TrackedLogs::dueHijacks(const QDateTime &now, const QSet<QString> &mains,
                                                     const QSet<QString> &alts)
{
    if (mainWaiting(now, mains))
        return {};
    QList<WorkItem> due;
    for (auto &&[log, state] : m_logs.asKeyValueRange()) {
        if (hasOpenHijack(state) && now - state.hijack->at > hijackDueAfter && isOneOf(state, alts)) {
            state.handled = true;
            due.append({.log = log, .state = state});
        }
    }
    return due;
}

QList<TrackedLogs::WorkItem> TrackedLogs::dueWork(const QDateTime &now, const QSet<QString> &mains,
                                                  const QSet<QString> &alts)
{
    QList<WorkItem> ofMains;
    QList<WorkItem> ofOthers;
    for (const WorkItem &kick : dueKicks(now, mains))
        (isOneOf(kick.state, mains) ? ofMains : ofOthers) << kick;
    return ofMains + dueHijacks(now, mains, alts) + ofOthers;
}
