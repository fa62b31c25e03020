/*
 * Decides whether a group can launch and how. It checks the members first, then the destination,
 * and for all but a private server also the main and its game; the first check that fails becomes
 * the problem. Otherwise the plan is a function that carries its own copies of the alts and the
 * destination, and nothing starts until it is called with a launcher.
 */
#include "views/roblox/accounts/SwarmPlan.h"

#include "roblox/web/Roblox.h"

namespace {

SwarmPlan::Launch into(const RobloxJoinTarget &target, const QList<Account> &alts)
{
    // Must capture by value: both parameters refer to objects that are gone once plan() has
    // returned, while the launch runs later.
    return [=](RobloxLauncher &launcher) { launcher.launch(alts, target); };
}

/// The main's server, and those where clients other than the group's own are.
QSet<QString> occupiedServers(const MainStatus &main, const QList<Account> &alts, const RobloxRejoiner &rejoiner)
{
    QSet<QString> userIds;
    for (const Account &alt : alts)
        userIds << alt.userId;
    QSet<QString> jobs = rejoiner.liveJobs(userIds);
    if (main.jobId)
        jobs << *main.jobId;
    return jobs;
}

} // namespace

QList<Account> SwarmPlan::members(const SwarmGroup &group, const AccountStore &accounts)
{
    QList<Account> alts;
    for (const QUuid &id : group.accountIds) {
        const auto account = accounts.account(id);
        // Filters on each call and leaves the stored ids alone, so an account that is signed in
        // again returns to its old position.
        if (account && account->status != Account::Status::Expired && !accounts.isMain(*account))
            alts << *account;
    }
    return alts;
}

SwarmPlan::Plan SwarmPlan::plan(const SwarmGroup &group, const AccountsTabServices &services)
{
    using enum SwarmDestination::Kind;

    const QList<Account> alts = members(group, services.accounts);
    if (alts.isEmpty())
        return Problem{"No accounts in group"};
    // Settled before the main is looked at, so a group with a private server can launch without a
    // main account.
    if (group.destination.kind == PrivateServer) {
        const auto server = services.swarms.server(group.destination.serverId);
        if (!server)
            return Problem{"Server was removed"};
        return into(server->target(), alts);
    }

    if (!services.accounts.mainAccount(Roblox::gameId))
        return Problem{"Set a main account"};
    const auto status = services.main.current();
    const auto target = status ? status->swarmTarget() : std::nullopt;
    // No status at all and a status without a target end in the same problem.
    if (!target)
        return Problem{"Main isn't in a game"};

    // Only this kind uses the whole target. The two below take just its place.
    if (group.destination.kind == MainServer)
        return into(*target, alts);
    const qint64 placeId = target->placeId;
    if (group.destination.kind == MainGamePublic)
        return [=](RobloxLauncher &launcher) { launcher.launchTogether(alts, placeId); };
    // The status is set here, since the target could only come from it. The servers to avoid are
    // fixed when the plan is made and not when it runs, so a plan that is kept for later can be
    // out of date.
    const QSet<QString> avoid = occupiedServers(*status, alts, services.rejoiner);
    return [=](RobloxLauncher &launcher) { launcher.launchSpread(alts, placeId, avoid); };
}
