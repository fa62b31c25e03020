#pragma once

#include "views/roblox/accounts/AccountsTabServices.h"

#include <variant>

/// Who of a swarm group can go, and whether and how they can be launched right now.
namespace SwarmPlan {

/// Why the group can't launch.
struct Problem {
    QString text;
};
using Launch = std::function<void(RobloxLauncher &)>;
using Plan = std::variant<Problem, Launch>;

/// In the stored order, without the accounts that are gone, have expired or have become the main.
QList<Account> members(const SwarmGroup &group, const AccountStore &accounts);

Plan plan(const SwarmGroup &group, const AccountsTabServices &services);

} // namespace SwarmPlan
