#include "roblox/client/RobloxProcesses.h"

#include "core/Async.h"
#include "roblox/client/RobloxLog.h"
#include "roblox/web/Roblox.h"

#include <QFileInfo>

namespace {

constexpr Duration oldestLog = 24h;
constexpr int quitPolls = 15;
constexpr Duration quitPollInterval = 200ms;
constexpr Duration pauseAfterClose = 1s;

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

std::optional<ClientPid> holderOf(const QString &path, const QHash<QString, ClientPid> &holders)
{
    const auto holder = holders.find(canonical(path));
    return holder == holders.end() ? std::nullopt : std::optional(*holder);
}

} // namespace

RobloxProcesses::RobloxProcesses(QString logsDir, platform::Workspace &workspace, platform::Processes &processes,
                                 Clock &clock)
    : m_logsDir(std::move(logsDir))
    , m_workspace(workspace)
    , m_processes(processes)
    , m_clock(clock)
{
}

Task<std::optional<ClientPid>> RobloxProcesses::pidForUser(QString userId, CancelToken cancel)
{
    return inBackground([this, userId, now = m_clock.now()] { return findForUser(userId, now); }, cancel, &m_lookups);
}

Task<std::optional<ClientPid>> RobloxProcesses::pidHolding(QString log, CancelToken cancel)
{
    return inBackground([this, log] { return holderOf(log, holders()); }, cancel, &m_lookups);
}

Task<std::optional<QString>> RobloxProcesses::logOf(platform::Pid pid, CancelToken cancel)
{
    const auto find = [this, pid]() -> std::optional<QString> {
        const QString folder = canonical(m_logsDir);
        for (const QString &path : m_processes.openFiles(pid)) {
            const QFileInfo file(path);
            if (file.path() == folder && RobloxLog::isPlayerLog(file.fileName()))
                return m_logsDir + '/' + file.fileName();
        }
        return std::nullopt;
    };
    return inBackground(find, cancel, &m_lookups);
}

Task<> RobloxProcesses::close(ClientPid client, CancelToken cancel)
{
    const auto application = m_workspace.runningApplication(client.pid);
    if (!application || application->bundleId != Roblox::bundleId || !isRunning(client))
        co_return;
    m_workspace.terminate(client.pid);
    for (int poll = 0; poll < quitPolls && isRunning(client); ++poll)
        co_await m_clock.sleep(quitPollInterval, cancel);
    if (isRunning(client))
        m_workspace.forceTerminate(client.pid);
    co_await m_clock.sleep(pauseAfterClose, cancel);
}

ClientPid RobloxProcesses::identify(platform::Pid pid) const
{
    return {.pid = pid, .started = startTime(pid).value_or(QDateTime())};
}

bool RobloxProcesses::anyRunning() const
{
    return !m_workspace.running(Roblox::bundleId).isEmpty();
}

std::optional<ClientPid> RobloxProcesses::findForUser(const QString &userId, const QDateTime &now) const
{
    const auto held = holders();
    if (held.isEmpty())
        return std::nullopt;
    for (const RobloxLog::File &log : RobloxLog::playerLogs(m_logsDir, now - oldestLog)) {
        // Only the last user counts: a window that another account has taken over is that account's now.
        if (const auto client = holderOf(log.path, held); client && RobloxLog::lastUser(log.path) == userId)
            return client;
    }
    return std::nullopt;
}

QHash<QString, ClientPid> RobloxProcesses::holders() const
{
    QHash<QString, ClientPid> found;
    for (const platform::RunningApplication &application : m_workspace.running(Roblox::bundleId)) {
        const ClientPid client = identify(application.pid);
        for (const QString &path : m_processes.openFiles(application.pid)) {
            if (!found.contains(path))
                found.insert(path, client);
        }
    }
    return found;
}
