#include "roblox/live/RobloxSwarmStore.h"

#include "core/Async.h"
#include "core/Observable.h"
#include "core/Stored.h"
#include "core/Text.h"

#include <QDir>

using namespace Qt::StringLiterals;

RobloxSwarmStore::RobloxSwarmStore(QString folder, RobloxAPI &api, Clock &clock, SaveFailures *failures)
    : m_folder(std::move(folder))
    , m_api(api)
    , m_clock(clock)
    , m_file(m_folder + "/swarms.json", DataFile::Style::PrettyEscapingSlashes, failures)
{
    const auto stored = m_file.load([](const StrictJson &json) {
        return std::pair(json["groups"].list(SwarmGroup::fromJson), json["servers"].list(SavedServer::fromJson));
    });
    if (stored)
        std::tie(m_groups, m_servers) = *stored;
}

QString RobloxSwarmStore::nextGroupName() const
{
    for (char16_t letter = 'A'; letter <= 'Z'; ++letter) {
        const QString name = u"Swarm %1"_s.arg(QChar(letter));
        if (std::ranges::count(m_groups, name, &SwarmGroup::name) == 0)
            return name;
    }
    return u"Swarm %1"_s.arg(m_groups.size() + 1);
}

bool RobloxSwarmStore::spreads(const QUuid &accountId) const
{
    return std::ranges::any_of(m_groups, [&](const SwarmGroup &group) {
        return group.destination.kind == SwarmDestination::Kind::SpreadMainGame && group.accountIds.contains(accountId);
    });
}

SwarmGroup RobloxSwarmStore::addGroup(const QString &name, const QList<QUuid> &accountIds)
{
    SwarmGroup group{.id = QUuid::createUuid(), .name = name, .accountIds = accountIds};
    save(m_groups + QList{group}, m_servers);
    return group;
}

void RobloxSwarmStore::updateGroup(const SwarmGroup &group)
{
    QList<SwarmGroup> groups = m_groups;
    const auto stored = std::ranges::find(groups, group.id, &SwarmGroup::id);
    if (stored == groups.end())
        return;
    *stored = group;
    save(std::move(groups), m_servers);
}

void RobloxSwarmStore::removeGroup(const QUuid &id)
{
    QList<SwarmGroup> groups = m_groups;
    groups.removeIf([&](const SwarmGroup &group) { return group.id == id; });
    save(std::move(groups), m_servers);
}

std::optional<SavedServer> RobloxSwarmStore::server(const QUuid &id) const
{
    const auto found = std::ranges::find(m_servers, id, &SavedServer::id);
    return found == m_servers.end() ? std::nullopt : std::optional(*found);
}

bool RobloxSwarmStore::isSaved(const RobloxJoinTarget &target) const
{
    return std::ranges::count(m_servers, target, &SavedServer::target) > 0;
}

Task<> RobloxSwarmStore::saveServer(QString link, RobloxJoinTarget target, CancelToken cancel)
{
    if (target.kind == RobloxJoinTarget::Kind::PrivateServer && !isSaved(target))
        co_await untilCancelled(lookUpAndSave(link, target), cancel);
}

Task<> RobloxSwarmStore::lookUpAndSave(QString link, RobloxJoinTarget target)
{
    const RobloxAPI::GameInfo game = co_await m_api.game(target.placeId, m_lifetime.token());
    if (isSaved(target))
        co_return;
    const SavedServer server{
        .id = QUuid::createUuid(),
        .name = game.name.value_or(u"Place %1"_s.arg(target.placeId)),
        .link = link.trimmed(),
        .placeId = target.placeId,
        .linkCode = target.code,
        .iconURL = game.icon,
        .addedAt = m_clock.now(),
    };
    save(m_groups, m_servers + QList{server});
}

void RobloxSwarmStore::renameServer(const QUuid &id, const QString &name)
{
    const QString trimmed = Text::withoutBlanks(name);
    QList<SavedServer> servers = m_servers;
    const auto stored = std::ranges::find(servers, id, &SavedServer::id);
    if (stored == servers.end() || trimmed.isEmpty())
        return;
    stored->name = trimmed;
    save(m_groups, std::move(servers));
}

void RobloxSwarmStore::removeServer(const QUuid &id)
{
    QList<SavedServer> servers = m_servers;
    servers.removeIf([&](const SavedServer &server) { return server.id == id; });
    QList<SwarmGroup> groups = m_groups;
    for (SwarmGroup &group : groups) {
        if (group.destination == SwarmDestination::privateServer(id))
            group.destination = {};
    }
    save(std::move(groups), std::move(servers));
}

void RobloxSwarmStore::save(QList<SwarmGroup> groups, QList<SavedServer> servers)
{
    QDir().mkpath(m_folder);
    m_file.save(QJsonObject{{"groups", Stored::array(groups, &SwarmGroup::toJson)},
                            {"servers", Stored::array(servers, &SavedServer::toJson)}});
    // Groups first, so that no observer meets one whose server is gone.
    publish(this, m_groups, std::move(groups), &RobloxSwarmStore::groupsChanged);
    publish(this, m_servers, std::move(servers), &RobloxSwarmStore::serversChanged);
}
