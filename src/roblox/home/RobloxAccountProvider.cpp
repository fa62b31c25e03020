#include "roblox/home/RobloxAccountProvider.h"

#include "roblox/web/Roblox.h"

RobloxAccountProvider::RobloxAccountProvider(RobloxAuth &auth, Clock &clock)
    : m_auth(auth)
    , m_clock(clock)
{
}

QString RobloxAccountProvider::gameId() const
{
    return Roblox::gameId;
}

QString RobloxAccountProvider::gameName() const
{
    return Roblox::gameName;
}

QColor RobloxAccountProvider::accent() const
{
    // Oryn's own green, where the library card has Roblox's blue.
    return {0x1B, 0xD9, 0x6A};
}

Task<Account> RobloxAccountProvider::refresh(Account account, QByteArray secret, CancelToken cancel)
{
    try {
        const RobloxAuth::Profile profile = co_await m_auth.profile(QString::fromUtf8(secret), cancel);
        if (const auto headshot = co_await m_auth.avatar(QString::number(profile.id), cancel))
            account.avatarURL = headshot;
        account.username = profile.name;
        account.displayName = profile.displayName;
        account.status = Account::Status::Valid;
    } catch (const std::exception &error) {
        if (!RobloxAuth::isExpired(error))
            throw;
        account.status = Account::Status::Expired;
    }
    account.lastCheckedAt = m_clock.now();
    co_return account;
}
