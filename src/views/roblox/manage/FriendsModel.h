#pragma once

#include "views/roblox/manage/PeopleTab.h"

/// The account's friends.
class FriendsModel : public PeopleTab {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ManageAccountModel")
    Q_PROPERTY(QString search MEMBER m_search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(bool searchable READ searchable NOTIFY changed)
    /// What stands in the place of the list while that has no rows.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    using PeopleTab::PeopleTab;

    void setSearch(const QString &search);
    bool searchable() const;
    QString emptyText() const;

    Q_INVOKABLE void openProfile(const QString &key) const { session().openProfile(key); }
    Q_INVOKABLE void unfriend(const QString &key);

private:
    void beforeShowing() override { m_search.clear(); }
    Task<People> fetch(QString cookie, CancelToken cancel) override;
    People shown() const override;
    Task<> runUnfriend(RobloxFriends::Request user);

    QString m_search;
};
