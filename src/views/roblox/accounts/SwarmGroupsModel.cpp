/*
 * Carries out the actions of the group rows on the stored groups. An edit finds the group by its
 * id, changes a copy and hands that to the store; the rows change only when the store's signal
 * brings reload() about. A launch plans the group and runs the plan on the launcher. The ids
 * arrive from QML as text, and one that matches no group is ignored by launches and edits.
 */
#include "views/roblox/accounts/SwarmGroupsModel.h"

#include "core/Text.h"
#include "views/roblox/accounts/SwarmPlan.h"

using enum SwarmDestination::Kind;

SwarmGroupsModel::SwarmGroupsModel(const AccountsTabServices &services, const ChosenAccounts &chosen, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_chosen(chosen)
{
    connect(&chosen, &ChosenAccounts::changed, this, &SwarmGroupsModel::pickedChanged);
    connect(&services.launcher, &RobloxLauncher::statusChanged, this, &SwarmGroupsModel::queuesChanged);
    connect(&services.swarms, &RobloxSwarmStore::groupsChanged, this, &SwarmGroupsModel::reload);
    // The rows also show server names, avatars and problems that depend on the main, so a change
    // in any of these sources has to rebuild them, not just a change of the groups.
    connect(&services.swarms, &RobloxSwarmStore::serversChanged, this, &SwarmGroupsModel::reload);
    connect(&services.accounts, &AccountStore::changed, this, &SwarmGroupsModel::reload);
    connect(&services.main, &RobloxMainStatus::changed, this, &SwarmGroupsModel::reload);
    reload();
}

void SwarmGroupsModel::addGroup()
{
    // The chosen alts become the members, even when there are none.
    m_services.swarms.addGroup(m_services.swarms.nextGroupName(), m_chosen.altIds());
}

void SwarmGroupsModel::launch(const QString &groupId)
{
    const auto group = stored(groupId);
    if (!group)
        return;
    // Planned at the moment of the call and not taken from the row, so it goes by the current
    // accounts, servers and main. A problem ends here without a launch.
    const SwarmPlan::Plan plan = SwarmPlan::plan(*group, m_services);
    if (const auto *start = std::get_if<SwarmPlan::Launch>(&plan))
        (*start)(m_services.launcher);
}

void SwarmGroupsModel::rename(const QString &groupId, const QString &name)
{
    const QString trimmed = Text::withoutBlanks(name);
    if (!trimmed.isEmpty())
        edit(groupId, [&](SwarmGroup &group) { group.name = trimmed; });
}

void SwarmGroupsModel::setMembersToSelection(const QString &groupId)
{
    // Replaces the members, so those who aren't chosen now drop out; addSelection() keeps them.
    edit(groupId, [this](SwarmGroup &group) { group.accountIds = m_chosen.altIds(); });
}

void SwarmGroupsModel::addSelection(const QString &groupId)
{
    edit(groupId, [this](SwarmGroup &group) {
        for (const QUuid &id : m_chosen.altIds()) {
            // Keeps the stored order and puts new ids at the end: members A and B with B and C
            // chosen become A, B, C.
            if (!group.accountIds.contains(id))
                group.accountIds << id;
        }
    });
}

void SwarmGroupsModel::sendToMainServer(const QString &groupId)
{
    edit(groupId, [](SwarmGroup &group) { group.destination = {MainServer}; });
}

void SwarmGroupsModel::sendToPublicServer(const QString &groupId)
{
    edit(groupId, [](SwarmGroup &group) {
        // Overwriting the kind here would switch spreading off, which is left to toggleSpread().
        if (group.destination.kind != SpreadMainGame)
            group.destination = {MainGamePublic};
    });
}

void SwarmGroupsModel::sendToPrivateServer(const QString &groupId, const QString &serverId)
{
    // The id isn't checked here. If no saved server has it, the plan reports that the server was
    // removed.
    edit(groupId, [&](SwarmGroup &group) { group.destination = SwarmDestination::privateServer(QUuid(serverId)); });
}

void SwarmGroupsModel::toggleSpread(const QString &groupId)
{
    edit(groupId, [](SwarmGroup &group) {
        // Only a group that spreads goes back to MainGamePublic. Any other kind becomes
        // SpreadMainGame, including MainServer and PrivateServer, though canSpread is false for
        // the latter.
        group.destination = {group.destination.kind == SpreadMainGame ? MainGamePublic : SpreadMainGame};
    });
}

std::optional<SwarmGroup> SwarmGroupsModel::stored(const QString &groupId) const
{
    const QList<SwarmGroup> &groups = m_services.swarms.groups();
    const auto found = std::ranges::find(groups, QUuid(groupId), &SwarmGroup::id);
    // Returns a copy, so a change stays out of the store's own list until updateGroup() is called.
    return found == groups.end() ? std::nullopt : std::optional(*found);
}

void SwarmGroupsModel::edit(const QString &groupId, const std::function<void(SwarmGroup &)> &change)
{
    // The group may have been removed since its row was drawn; then the change is never run.
    if (auto group = stored(groupId)) {
        change(*group);
        m_services.swarms.updateGroup(*group);
    }
}

// Plans every group once more, since the problem in each row comes from its plan.
void SwarmGroupsModel::reload()
{
    QList<SwarmGroupEntry> entries;
    for (const SwarmGroup &group : m_services.swarms.groups())
        entries << SwarmGroupEntry::of(group, m_services);
    m_rows.setRows(entries);
}
