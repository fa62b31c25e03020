#pragma once

#include "views/roblox/manage/ManageRows.h"
#include "views/roblox/manage/ManageTab.h"
#include "views/theme/Rows.h"

/// Makes the account friends with the user's other accounts, by acting for both sides.
class MyAccountsModel : public ManageTab {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ManageAccountModel")
    Q_PROPERTY(Rows *rows READ rows CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(int unlinkedCount READ unlinkedCount NOTIFY changed)

public:
    using ManageTab::ManageTab;

    Rows *rows() { return &m_rows; }
    bool loading() const { return !m_loaded && !others().isEmpty(); }
    bool busy() const { return !m_busy.isEmpty(); }
    int unlinkedCount() const { return int(unlinked().size()); }

    Q_INVOKABLE void link(const QString &key);
    Q_INVOKABLE void linkAll() { start(runLink(unlinked())); }

private:
    Task<> load(CancelToken cancel) override;
    void updateRows() override;

    /// Those whose user id is a number.
    QList<Account> others() const;
    QList<Account> unlinked() const;
    /// Nothing while no load has succeeded.
    std::optional<RobloxFriends::Status> statusWith(const Account &other) const;
    PersonEntry entry(const Account &other) const;

    Task<> runLink(QList<Account> accounts);
    Task<RobloxFriends::SendResult> befriend(Account other);
    Task<RobloxFriends::SendResult> accept(Account receiver, qint64 sender, QString failure);

    std::optional<QHash<qint64, RobloxFriends::Status>> m_statuses;
    bool m_loaded = false;
    QSet<QUuid> m_busy;
    RowModel<PersonEntry> m_rows{this};
};
