#pragma once

#include "core/Clock.h"
#include "platform/Processes.h"
#include "platform/Workspace.h"

#include <QThreadPool>

/// A process id together with its start time, which still names the same client after the system has reused the id.
struct ClientPid {
    platform::Pid pid = 0;
    QDateTime started;

    bool operator==(const ClientPid &) const = default;
};

/// Finds and closes running Roblox clients. It keeps no table: a client is tied to a user by the player log that it
/// holds open, so clients that an earlier run of Oryn started are found too. Nothing here fails.
class RobloxProcesses {
public:
    RobloxProcesses(QString logsDir, platform::Workspace &workspace, platform::Processes &processes, Clock &clock);

    /// The client whose player log, written to within a day, names this user last.
    Task<std::optional<ClientPid>> pidForUser(QString userId, CancelToken cancel);
    Task<std::optional<ClientPid>> pidHolding(QString log, CancelToken cancel);
    /// The player log that the process holds open.
    Task<std::optional<QString>> logOf(platform::Pid pid, CancelToken cancel);

    /// Asks the client to quit, forces it after three seconds, and gives the system one more to clean up. Returns at
    /// once when the client has already ended.
    Task<> close(ClientPid client, CancelToken cancel);

    std::optional<QDateTime> startTime(platform::Pid pid) const { return m_processes.startTime(pid); }
    /// The process that has this id now; for one that has ended, a value that is never running.
    ClientPid identify(platform::Pid pid) const;
    bool isRunning(const ClientPid &client) const { return startTime(client.pid) == client.started; }
    bool anyRunning() const;

private:
    std::optional<ClientPid> findForUser(const QString &userId, const QDateTime &now) const;
    /// By canonical path.
    QHash<QString, ClientPid> holders() const;

    QString m_logsDir;
    platform::Workspace &m_workspace;
    platform::Processes &m_processes;
    Clock &m_clock;
    /// Last, so that destruction waits for the look-ups that use the members above.
    QThreadPool m_lookups;
};
