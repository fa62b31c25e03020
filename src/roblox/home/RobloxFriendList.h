#pragma once

#include "accounts/AccountStore.h"
#include "roblox/web/RobloxFriends.h"

/// The friends of one account, with what they are doing.
class RobloxFriendList : public QObject {
    Q_OBJECT

public:
    RobloxFriendList(RobloxFriends &web, AccountStore &store);

    const QList<RobloxFriend> &friends() const { return m_state.friends; }
    const std::optional<QUuid> &friendsFor() const { return m_state.friendsFor; }
    bool loadingFriends() const { return m_loading; }
    /// Why the last load failed. The list is then the one from before.
    const std::optional<QString> &friendsError() const { return m_state.error; }

    /// Without `force`, a list that is there for this account is kept. Another account's list and error go at once.
    /// An expired session marks the account.
    Task<> loadFriends(std::optional<Account> account, bool force, CancelToken cancel);

signals:
    void changed();

private:
    struct State {
        QList<RobloxFriend> friends;
        std::optional<QUuid> friendsFor;
        std::optional<QString> error;

        bool operator==(const State &) const = default;
    };

    Task<> fetch(Account account, CancelToken cancel);

    RobloxFriends &m_web;
    AccountStore &m_store;
    State m_state;
    bool m_loading = false;
    /// The account of the latest call, which the list and the error belong to.
    std::optional<QUuid> m_askedFor;
    Latest m_load;
};
