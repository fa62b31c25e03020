#include "roblox/live/VisitHistory.h"

#include "core/Clock.h"
#include "roblox/client/RobloxLog.h"

#include <QDir>

namespace {

constexpr qsizetype mostVisits = 60;
constexpr Duration sameVisitWithin = 1s;
constexpr Duration sameJoinWithin = 2s;
constexpr Duration swarmWithin = 60s;

std::optional<QString> ownerOf(const RobloxSession &visit, const QList<VisitHistory::Join> &joins)
{
    for (const VisitHistory::Join &join : joins) {
        if (join.job == visit.jobId && abs(join.at - visit.joinedAt) < sameJoinWithin)
            return join.user;
    }
    return std::nullopt;
}

std::optional<QString> joinedJob(const QString &line)
{
    for (const RobloxLog::Event &event : RobloxLog::events(line)) {
        if (const auto *join = std::get_if<RobloxLog::Join>(&event))
            return join->jobId;
    }
    return std::nullopt;
}

} // namespace

bool VisitHistory::record(QList<RobloxSession> &history, const RobloxSession &visit)
{
    const auto isSame = [&](const RobloxSession &known) {
        return known.jobId == visit.jobId && abs(known.joinedAt - visit.joinedAt) < sameVisitWithin;
    };
    if (std::ranges::any_of(history, isSame))
        return false;
    history.prepend(visit);
    history = history.mid(0, mostVisits);
    return true;
}

QList<VisitHistory::Join> VisitHistory::joinsIn(const QString &logsDir)
{
    QList<Join> joins;
    const QDir folder(logsDir);
    for (const QString &name : folder.entryList({"*_Player_*"}, QDir::Files | QDir::Hidden | QDir::CaseSensitive)) {
        if (name.contains("CrashHandler"))
            continue;
        std::optional<Join> pending;
        RobloxLog::forEachLine(folder.filePath(name), [&](const QString &line) {
            if (const auto job = joinedJob(line)) {
                const auto at = RobloxLog::stamp(line);
                pending = at ? std::optional(Join{.job = *job, .at = *at}) : std::nullopt;
            } else if (const auto user = RobloxLog::user(line); user && pending) {
                joins << Join{.job = pending->job, .at = pending->at, .user = *user};
                pending.reset();
            }
        });
    }
    return joins;
}

QList<RobloxSession> VisitHistory::withoutAlts(const QList<RobloxSession> &history, const QList<Join> &joins,
                                               const QSet<QString> &altIds)
{
    QList<RobloxSession> kept;
    QHash<QString, QDateTime> lastJoins;
    for (auto older = history.crbegin(); older != history.crend(); ++older) {
        RobloxSession visit = *older;
        const QDateTime previous = std::exchange(lastJoins[visit.jobId], visit.joinedAt);
        if (!visit.userId)
            visit.userId = ownerOf(visit, joins);

        const bool isAlt = visit.userId ? altIds.contains(*visit.userId)
                                        : previous.isValid() && visit.joinedAt - previous < swarmWithin;
        visit.userId = visit.userId.value_or("");
        if (!isAlt)
            kept.prepend(visit);
    }
    return kept;
}
