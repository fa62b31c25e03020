#pragma once

#include "views/roblox/manage/PeopleTab.h"

/// The account's incoming friend requests.
class RequestsModel : public PeopleTab {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ManageAccountModel")
    Q_PROPERTY(bool busy MEMBER m_busy NOTIFY changed)
    /// How many come from the user's own accounts.
    Q_PROPERTY(int ownCount READ ownCount NOTIFY changed)

public:
    using PeopleTab::PeopleTab;

    int ownCount() const { return int(fromOwnAccounts().size()); }

    Q_INVOKABLE void accept(const QString &key);
    Q_INVOKABLE void acceptOwn() { start(whileBusy(runAccept(fromOwnAccounts()))); }
    Q_INVOKABLE void acceptAll() { start(whileBusy(runAccept(people()))); }
    Q_INVOKABLE void ignore(const QString &key);
    Q_INVOKABLE void ignoreAll() { start(whileBusy(runIgnoreAll())); }

private:
    Task<People> fetch(QString cookie, CancelToken cancel) override;
    People fromOwnAccounts() const;

    Task<> whileBusy(Task<> work);
    Task<> runAccept(People requests);
    Task<> runIgnore(RobloxFriends::Request request);
    Task<> runIgnoreAll();

    bool m_busy = false;
};
