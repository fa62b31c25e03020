#pragma once

#include "accounts/AccountStore.h"
#include "minecraft/auth/MinecraftAuth.h"

/// Minecraft's accounts: makes them from sessions, and keeps their sessions in the vault renewed.
class MinecraftAccountProvider : public AccountProvider {
public:
    MinecraftAccountProvider(MinecraftAuth &auth, KeychainStore &keychain, const Endpoints &endpoints, Clock &clock);

    QString gameId() const override;
    QString gameName() const override;
    QColor accent() const override;
    QString signInView() const override;
    Task<Account> refresh(Account account, QByteArray secret, CancelToken cancel) override;
    bool hasSession(const Account &account) const override;

    /// A new record for the session's player.
    Account account(const MCSession &session) const;

    /// The session to launch with: the stored one, renewed first when it is about to expire. An account whose session
    /// is gone or refused is marked expired, and `MinecraftAuth::Failure` is thrown.
    Task<MCSession> freshSession(AccountStore &accounts, QUuid accountId, CancelToken cancel);

private:
    /// Renews `stored`, which was read from `secret`, and puts the result in that secret's place.
    Task<MCSession> renew(QUuid accountId, QByteArray secret, MCSession stored, CancelToken cancel);
    void describe(Account &account, const MCSession &session) const;

    MinecraftAuth &m_auth;
    KeychainStore &m_keychain;
    const Endpoints &m_endpoints;
    Clock &m_clock;
};
