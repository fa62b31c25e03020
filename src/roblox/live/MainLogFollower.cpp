#include "roblox/live/MainLogFollower.h"

#include "core/Clock.h"

namespace {

constexpr Duration oldestLog = 24h;
constexpr qsizetype mostLogs = 40;

} // namespace

MainLogFollower::MainLogFollower(QString logsDir)
    : m_logsDir(std::move(logsDir))
{
}

std::optional<MainLogFollower::News> MainLogFollower::advance(const QSet<QString> &altIds, const QDateTime &now)
{
    const auto log = newestLog(altIds, now);
    if (!log) {
        // Its user has become an alt, so what it tells is no longer about the main account. A log that merely can't be
        // listed may come back, and is kept.
        const auto followed = m_owners.constFind(m_log);
        if (followed == m_owners.cend() || !followed->userId || !altIds.contains(*followed->userId))
            return std::nullopt;
        m_log.clear();
        m_tail = {};
        return News{.switched = true};
    }
    const bool switched = std::exchange(m_log, log->path) != log->path;
    if (switched)
        m_tail = {};
    return News{.switched = switched, .lines = m_tail.readNew(*log)};
}

std::optional<RobloxLog::File> MainLogFollower::newestLog(const QSet<QString> &altIds, const QDateTime &now)
{
    const QList<RobloxLog::File> logs = RobloxLog::playerLogs(m_logsDir, now - oldestLog);
    QHash<QString, Owner> stillListed;
    for (const RobloxLog::File &log : logs)
        stillListed.insert(log.path, m_owners.value(log.path));
    m_owners = std::move(stillListed);

    for (const RobloxLog::File &log : logs.mid(0, mostLogs)) {
        if (const auto owner = ownerOf(log); owner && !altIds.contains(*owner))
            return log;
    }
    return std::nullopt;
}

std::optional<QString> MainLogFollower::ownerOf(const RobloxLog::File &log)
{
    Owner &owner = m_owners[log.path];
    if (owner.userId)
        return owner.userId;
    // Complete lines only: the first digits of an alt's id would pass for somebody else's.
    for (const QString &line : owner.searched.readNew(log)) {
        owner.userId = RobloxLog::user(line);
        if (owner.userId)
            break;
    }
    return owner.userId;
}
