/*
 * Drops an account when a single launch has both its id and an equal destination; the same account
 * may still be queued for somewhere else.
 */
#include "roblox/launch/LaunchesUnderway.h"

QList<Account> notUnderway(const QList<Account> &accounts, const LaunchDestination &destination,
                           const QList<UnderwayLaunch> &underway)
{
    QList<Account> going = accounts;
    going.removeIf([&](const Account &account) {
        return std::ranges::any_of(underway, [&](const UnderwayLaunch &launch) {
            return launch.destination == destination && launch.accounts.contains(account.id);
        });
    });
    return going;
}
