#pragma once

#include "roblox/launch/FlagSchedule.h"
#include "roblox/launch/LaunchContext.h"
#include "roblox/web/RobloxJoinTarget.h"

struct StartedClient {
    ClientPid client;
    QDateTime at;
};

/// Starts Roblox client processes.
class ClientStarter {
public:
    explicit ClientStarter(const LaunchContext &context);

    /// Starts one client for each account, in turn and at the pace unless there is a `spacing`. Never fails: it yields
    /// one line for each account that wasn't started.
    Task<QStringList> spawn(QList<Account> accounts, RobloxJoinTarget target, QString app,
                            std::optional<Spacing> spacing, CancelToken cancel);
    /// Opens the app, or a link with it, as the app's own signed-in user.
    Task<> open(std::optional<QString> link, QString app, bool newInstance, CancelToken cancel);

    /// The latest client of each account.
    const QHash<QUuid, StartedClient> &lastPid() const { return m_lastPid; }

private:
    Task<QString> fetchTicket(QUuid accountId, CancelToken cancel);
    Task<> closeOldWindow(Account account, CancelToken cancel);
    Task<> keepPace(QString title, std::optional<Spacing> spacing, CancelToken cancel);
    ClientPid startAs(const Account &account, const QString &ticket, const RobloxJoinTarget &target,
                      const QString &app);
    ClientPid spawnInstance(const QString &app, const std::optional<QString> &protocolString);
    Task<> activateLater(ClientPid client, CancelToken cancel);

    const LaunchContext &m_use;
    FlagSchedule m_flags;
    std::optional<Instant> m_lastSpawnAt;
    QHash<QUuid, StartedClient> m_lastPid;
    QThreadPool m_opening;
    CancelSource m_lifetime;
};
