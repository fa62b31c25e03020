#pragma once

#include "roblox/launch/ClientStarter.h"

/// Chooses the public servers for several accounts that go into one place. Like `ClientStarter::spawn`, each way yields
/// the lines that tell the user what didn't work out.
class GroupLaunch {
public:
    GroupLaunch(const LaunchContext &context, ClientStarter &starter);

    /// All into one server. There must be at least one account.
    Task<QStringList> together(QList<Account> accounts, qint64 placeId, QString app, CancelToken cancel);
    /// Each into a server of its own, and none into those to `avoid`.
    Task<QStringList> spread(QList<Account> accounts, qint64 placeId, QSet<QString> avoid, QString app,
                             CancelToken cancel);

private:
    /// The job id of the server that the account's presence shows, once it does.
    Task<std::optional<QString>> waitForServer(Account account, qint64 placeId, CancelToken cancel);

    const LaunchContext &m_use;
    ClientStarter &m_starter;
};
