/*
 * Turns a stored group into the texts and flags of its row. The count and the avatars come from
 * SwarmPlan::members and the problem from SwarmPlan::plan, which a launch uses too, so the row and
 * the launch follow the same rules. An entry is a snapshot and must be built again when accounts,
 * servers or the main's status change.
 */
#include "views/roblox/accounts/SwarmGroupEntry.h"

#include "core/Stored.h"
#include "views/roblox/accounts/SwarmPlan.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype mostAvatars = 6;

} // namespace

SwarmGroupEntry SwarmGroupEntry::of(const SwarmGroup &group, const AccountsTabServices &services)
{
    using enum SwarmDestination::Kind;

    const QList<Account> members = SwarmPlan::members(group, services.accounts);
    // Counts the members that can go, not the stored ids: 5 ids of which 2 have expired give "3
    // alts".
    SwarmGroupEntry entry{
        .groupId = Stored::uuidText(group.id),
        .name = group.name,
        .memberText = members.size() == 1 ? "1 alt" : u"%1 alts"_s.arg(members.size()),
        .canSpread = group.destination.kind != PrivateServer,
        .spreads = group.destination.kind == SpreadMainGame,
    };
    // Shows the first 6 at most, while memberText still counts them all.
    for (const Account &member : members.mid(0, mostAvatars))
        entry.avatars << QVariantMap{{"url", member.avatarURL.value_or(QUrl())}, {"title", member.title()}};

    switch (group.destination.kind) {
    case MainServer:
        entry.destinationSymbol = "person.fill";
        entry.destinationText = "Main's server";
        break;
    // Both kinds look the same here; only the flag spreads tells them apart.
    case MainGamePublic:
    case SpreadMainGame:
        entry.destinationSymbol = "person.3.sequence.fill";
        entry.destinationText = "Main's game · public";
        break;
    case PrivateServer:
        // A group keeps the id of its server after that server is removed, so the lookup can come
        // back empty.
        const auto server = services.swarms.server(group.destination.serverId);
        entry.destinationSymbol = "lock.fill";
        entry.destinationText = server ? server->name : "Removed server";
        break;
    }

    const SwarmPlan::Plan plan = SwarmPlan::plan(group, services);
    // A plan that holds a launch leaves the problem empty and is dropped here, since
    // SwarmGroupsModel::launch makes a new one.
    if (const auto *problem = std::get_if<SwarmPlan::Problem>(&plan))
        entry.problem = problem->text;
    return entry;
}
