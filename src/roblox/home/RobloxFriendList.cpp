#include "roblox/home/RobloxFriendList.h"

#include "core/Observable.h"

#include <QScopeGuard>

RobloxFriendList::RobloxFriendList(RobloxFriends &web, AccountStore &store)
    : m_web(web)
    , m_store(store)
{
}

Task<> RobloxFriendList::loadFriends(std::optional<Account> account, bool force, CancelToken cancel)
{
    const auto id = account ? std::optional(account->id) : std::nullopt;
    if (!force && m_state.friendsFor == id && !m_state.friends.isEmpty() && !m_state.error)
        co_return;
    cancel = cancel | m_load.next();
    if (std::exchange(m_askedFor, id) != id)
        publish(this, m_state, {}, &RobloxFriendList::changed);
    if (!account)
        co_return;

    publish(this, m_loading, true, &RobloxFriendList::changed);
    const auto done = qScopeGuard([this] { publish(this, m_loading, false, &RobloxFriendList::changed); });
    co_await fetch(*account, cancel);
}

Task<> RobloxFriendList::fetch(Account account, CancelToken cancel)
{
    const auto secret = co_await m_store.secret(account.id, cancel);
    if (!secret)
        co_return;

    State next = m_state;
    bool hasExpired = false;
    try {
        next = {.friends = co_await m_web.friendsWithPresence(account.userId, QString::fromUtf8(*secret), cancel),
                .friendsFor = account.id};
    } catch (const std::exception &error) {
        hasExpired = RobloxAuth::isExpired(error);
        next.error = hasExpired ? "Session expired for " + account.title() + ". Sign in again in Accounts."
                                : "Couldn't load friends.";
    }
    publish(this, m_state, next, &RobloxFriendList::changed);
    if (hasExpired)
        m_store.setStatus(account.id, Account::Status::Expired);
}
