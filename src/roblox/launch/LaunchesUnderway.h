#pragma once

#include "accounts/Account.h"
#include "roblox/web/RobloxJoinTarget.h"

#include <QSet>

/// Where a launch sends its accounts: to a target, or into a place whose servers it picks itself.
struct LaunchDestination {
    enum class Way { Target, Together, Spread };

    Way way = Way::Target;
    /// For `Together` and `Spread`, a place.
    RobloxJoinTarget target;

    bool operator==(const LaunchDestination &) const = default;
};

/// A launch that waits in the queue or runs.
struct UnderwayLaunch {
    quint64 id = 0;
    QSet<QUuid> accounts;
    LaunchDestination destination;
};

/// Of `accounts`, in their order, those that no launch under way sends to `destination` already. A second session of
/// an account would throw the first out of its server, so a press that comes again, as a double click's second does,
/// starts nobody twice.
QList<Account> notUnderway(const QList<Account> &accounts, const LaunchDestination &destination,
                           const QList<UnderwayLaunch> &underway);
