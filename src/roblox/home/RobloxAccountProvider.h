#pragma once

#include "accounts/AccountProvider.h"
#include "roblox/web/RobloxAuth.h"

/// Roblox accounts. An account's secret is its session cookie.
class RobloxAccountProvider : public AccountProvider {
public:
    static constexpr char signInViewName[] = "RobloxSignInView";
    static constexpr char manageViewName[] = "ManageAccountView";

    RobloxAccountProvider(RobloxAuth &auth, Clock &clock);

    QString gameId() const override;
    QString gameName() const override;
    QColor accent() const override;
    QString signInView() const override { return signInViewName; }
    std::optional<QString> manageView() const override { return manageViewName; }
    Task<Account> refresh(Account account, QByteArray secret, CancelToken cancel) override;

private:
    RobloxAuth &m_auth;
    Clock &m_clock;
};
