#include "minecraft/auth/MinecraftAccountProvider.h"

#include "core/Log.h"
#include "minecraft/meta/Minecraft.h"

using namespace Qt::StringLiterals;
using Kind = SignInFailure::Kind;

namespace {

constexpr std::chrono::seconds renewalMargin = 5min;

} // namespace

MinecraftAccountProvider::MinecraftAccountProvider(MinecraftAuth &auth, KeychainStore &keychain,
                                                   const Endpoints &endpoints, Clock &clock)
    : m_auth(auth)
    , m_keychain(keychain)
    , m_endpoints(endpoints)
    , m_clock(clock)
{
}

QString MinecraftAccountProvider::gameId() const
{
    return Minecraft::gameId;
}

QString MinecraftAccountProvider::gameName() const
{
    return "Minecraft";
}

QColor MinecraftAccountProvider::accent() const
{
    return minecraftAccent;
}

QString MinecraftAccountProvider::signInView() const
{
    return "MinecraftSignInView";
}

Account MinecraftAccountProvider::account(const MCSession &session) const
{
    Account account{.id = QUuid::createUuid(), .gameId = gameId(), .userId = session.uuid, .addedAt = m_clock.now()};
    if (session.kind == MCSession::Kind::Offline) {
        account.userId = "offline:" + session.name.toLower();
        account.alias = session.name + " (offline)";
    }
    describe(account, session);
    return account;
}

bool MinecraftAccountProvider::hasSession(const Account &account) const
{
    return !account.userId.startsWith("offline:");
}

Task<Account> MinecraftAccountProvider::refresh(Account account, QByteArray secret, CancelToken cancel)
{
    const auto stored = MCSession::fromSecret(secret);
    if (!stored) {
        account.status = Account::Status::Expired;
        co_return account;
    }
    try {
        describe(account, co_await renew(account.id, secret, *stored, cancel));
    } catch (const SignInFailure &failure) {
        // A service that can't be reached, or fails, says nothing about the session.
        if (failure.kind != Kind::NotOwned && failure.kind != Kind::Expired)
            throw;
        account.status = Account::Status::Expired;
        account.lastCheckedAt = m_clock.now();
    }
    co_return account;
}

Task<MCSession> MinecraftAccountProvider::freshSession(AccountStore &accounts, QUuid accountId, CancelToken cancel)
{
    const auto secret = co_await accounts.secretOrThrow(accountId, cancel);
    if (const auto stored = MCSession::fromSecret(secret.value_or(QByteArray()))) {
        if (stored->expiresAt >= m_clock.now().addSecs(renewalMargin.count()))
            co_return *stored;
        try {
            co_return co_await renew(accountId, *secret, *stored, cancel);
        } catch (const SignInFailure &failure) {
            if (failure.kind != Kind::Expired)
                throw;
        }
    }
    // The player may have signed in again meanwhile, and the new session is not the one that was refused.
    if (co_await accounts.secret(accountId, cancel) == secret)
        accounts.setStatus(accountId, Account::Status::Expired);
    throw SignInFailure(Kind::Expired);
}

Task<MCSession> MinecraftAccountProvider::renew(QUuid accountId, QByteArray secret, MCSession stored,
                                                CancelToken cancel)
{
    const MCSession renewed = co_await m_auth.refreshed(stored, cancel);
    try {
        if (renewed != stored)
            co_await m_keychain.replace(secret, renewed.toSecret(), accountId, cancel);
    } catch (const KeychainStore::Failure &failure) {
        Log::auth.error("Couldn't store the renewed Minecraft session: " + errorText(failure));
    }
    co_return renewed;
}

void MinecraftAccountProvider::describe(Account &account, const MCSession &session) const
{
    account.username = session.name;
    account.displayName = session.name;
    account.avatarURL = m_endpoints.url(Service::PlayerHeads, u"/avatar/%1/64"_s.arg(Urls::encode(session.uuid)));
    account.status = Account::Status::Valid;
    account.lastCheckedAt = m_clock.now();
}
