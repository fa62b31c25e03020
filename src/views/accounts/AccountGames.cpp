#include "views/accounts/AccountGames.h"

#include "views/theme/GameInfo.h"

AccountGames::AccountGames(const AccountStore &store, const GameLibrary &library, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_library(library)
{
}

void AccountGames::show(const QList<AccountProvider *> &providers)
{
    QList<AccountGameEntry> entries;
    for (const AccountProvider *provider : providers) {
        const QList<Account> accounts = m_store.accounts(provider->gameId());
        entries.append({.gameId = provider->gameId(),
                        .gameName = provider->gameName(),
                        .accountCount = int(accounts.size()),
                        .hasExpired = std::ranges::count(accounts, Account::Status::Expired, &Account::status) > 0});
    }
    m_rows.setRows(entries);
}

QVariant AccountGames::info(const QString &gameId)
{
    if (const Game *game = m_library.game(gameId); game && !m_infos.contains(gameId))
        m_infos.insert(gameId, QVariant::fromValue(GameInfo::of(*game)));
    return m_infos.value(gameId);
}
