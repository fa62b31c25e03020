/*
 * Picks who plays: the active account or else the main one, and for groups the alts whose status
 * isn't Expired.
 */
#include "roblox/launch/RobloxPlayers.h"

#include "roblox/web/Roblox.h"

std::optional<Account> playAccount(const AccountStore &accounts)
{
    const auto active = accounts.activeAccount(Roblox::gameId);
    return active ? active : accounts.mainAccount(Roblox::gameId);
}

QList<Account> signedInAlts(const AccountStore &accounts)
{
    QList<Account> alts = accounts.alts(Roblox::gameId);
    alts.removeIf([](const Account &alt) { return alt.status == Account::Status::Expired; });
    return alts;
}
