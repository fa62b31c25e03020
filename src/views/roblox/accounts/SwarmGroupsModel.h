#pragma once

#include "views/roblox/accounts/ChosenAccounts.h"
#include "views/roblox/accounts/SwarmGroupEntry.h"
#include "views/theme/Rows.h"

/// The swarm groups: made of the chosen alts, pointed somewhere and launched.
class SwarmGroupsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by RobloxAccountsViews")
    Q_PROPERTY(Rows *rows READ rows CONSTANT)
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY pickedChanged)
    /// A launch would have to wait for the launcher's current work.
    Q_PROPERTY(bool queues READ queues NOTIFY queuesChanged)

public:
    SwarmGroupsModel(const AccountsTabServices &services, const ChosenAccounts &chosen, QObject *parent);

    Rows *rows() { return &m_rows; }
    int pickedCount() const { return int(m_chosen.altIds().size()); }
    bool queues() const { return m_services.launcher.status().has_value(); }

    Q_INVOKABLE void addGroup();
    Q_INVOKABLE void launch(const QString &groupId);
    Q_INVOKABLE void remove(const QString &groupId) { m_services.swarms.removeGroup(QUuid(groupId)); }
    /// A blank name is ignored.
    Q_INVOKABLE void rename(const QString &groupId, const QString &name);
    Q_INVOKABLE void setMembersToSelection(const QString &groupId);
    Q_INVOKABLE void addSelection(const QString &groupId);

    Q_INVOKABLE void sendToMainServer(const QString &groupId);
    /// A group that spreads goes on doing so.
    Q_INVOKABLE void sendToPublicServer(const QString &groupId);
    Q_INVOKABLE void sendToPrivateServer(const QString &groupId, const QString &serverId);
    Q_INVOKABLE void toggleSpread(const QString &groupId);

signals:
    void pickedChanged();
    void queuesChanged();

private:
    std::optional<SwarmGroup> stored(const QString &groupId) const;
    void edit(const QString &groupId, const std::function<void(SwarmGroup &)> &change);
    void reload();

    AccountsTabServices m_services;
    const ChosenAccounts &m_chosen;
    RowModel<SwarmGroupEntry> m_rows{this};
};
