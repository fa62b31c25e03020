#pragma once

#include "accounts/AccountStore.h"
#include "roblox/home/MainStatus.h"
#include "roblox/web/RobloxWeb.h"

/// Keeps the last known status of the main account.
class RobloxMainStatus : public QObject {
    Q_OBJECT

public:
    RobloxMainStatus(RobloxWeb &web, AccountStore &store, Clock &clock);

    const std::optional<MainStatus> &mainStatus() const { return m_state.status; }
    /// The account that the status was taken for, which need no longer be the main.
    const std::optional<QUuid> &mainStatusFor() const { return m_state.accountId; }
    /// Nothing when it was taken for an account that is no longer the main.
    std::optional<MainStatus> current() const;

    /// `local` and `privateLink` are the account's own, as in `MainStatus::fillHiddenServer`. When Roblox gives no
    /// answer the account counts as offline, and is never marked expired.
    Task<> refreshMain(std::optional<Account> account, std::optional<RobloxSession> local,
                       std::optional<RobloxPrivateLink> privateLink, CancelToken cancel);

signals:
    void changed();

private:
    struct State {
        std::optional<MainStatus> status;
        std::optional<QUuid> accountId;

        bool operator==(const State &) const = default;
    };

    RobloxWeb &m_web;
    AccountStore &m_store;
    Clock &m_clock;
    State m_state;
    Latest m_refresh;
};
