#pragma once

#include "core/DataFile.h"
#include "roblox/live/Swarms.h"
#include "roblox/web/RobloxAPI.h"
#include "roblox/web/RobloxJoinTarget.h"

/// The user's swarm groups and saved private servers, each in the order of creation.
class RobloxSwarmStore : public QObject {
    Q_OBJECT

public:
    /// `folder` holds swarms.json.
    RobloxSwarmStore(QString folder, RobloxAPI &api, Clock &clock, SaveFailures *failures = nullptr);

    const QList<SwarmGroup> &groups() const { return m_groups; }
    QString nextGroupName() const;
    /// Whether the account is in a group that spreads over public servers.
    bool spreads(const QUuid &accountId) const;
    SwarmGroup addGroup(const QString &name, const QList<QUuid> &accountIds);
    void updateGroup(const SwarmGroup &group);
    void removeGroup(const QUuid &id);

    const QList<SavedServer> &servers() const { return m_servers; }
    std::optional<SavedServer> server(const QUuid &id) const;
    bool isSaved(const RobloxJoinTarget &target) const;
    /// Saves a private-server link under its game's name; any other target, or one that is saved, changes nothing.
    /// `cancel` ends only the caller's wait.
    Task<> saveServer(QString link, RobloxJoinTarget target, CancelToken cancel);
    /// A blank name is ignored.
    void renameServer(const QUuid &id, const QString &name);
    /// Groups that went there go to the main account's server from now on.
    void removeServer(const QUuid &id);

signals:
    void groupsChanged();
    void serversChanged();

private:
    Task<> lookUpAndSave(QString link, RobloxJoinTarget target);
    void save(QList<SwarmGroup> groups, QList<SavedServer> servers);

    QString m_folder;
    RobloxAPI &m_api;
    Clock &m_clock;
    DataFile m_file;
    QList<SwarmGroup> m_groups;
    QList<SavedServer> m_servers;
    CancelSource m_lifetime;
};
