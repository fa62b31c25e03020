/*
 * Collects the user ids of the stored Roblox alts, each id once.
 */
#include "roblox/client/AltUserIds.h"

#include "roblox/web/Roblox.h"

QSet<QString> altUserIds(const AccountStore &accounts)
{
    QSet<QString> ids;
    for (const Account &alt : accounts.alts(Roblox::gameId))
        ids << alt.userId;
    return ids;
}
