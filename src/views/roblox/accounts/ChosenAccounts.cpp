#include "views/roblox/accounts/ChosenAccounts.h"

#include "core/Stored.h"
#include "roblox/web/Roblox.h"

ChosenAccounts::ChosenAccounts(const AccountStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    connect(&store, &AccountStore::changed, this, &ChosenAccounts::changed);
    connect(&m_selection, &AccountSelection::changed, this, &ChosenAccounts::changed);
}

QList<Account> ChosenAccounts::accounts() const
{
    QList<Account> accounts = m_store.accounts(Roblox::gameId);
    accounts.removeIf([this](const Account &account) { return !m_selection.contains(account.id); });
    return accounts;
}

QList<QUuid> ChosenAccounts::altIds() const
{
    QList<QUuid> ids;
    for (const Account &account : accounts()) {
        if (!m_store.isMain(account))
            ids << account.id;
    }
    return ids;
}

QStringList ChosenAccounts::altIdTexts() const
{
    QStringList texts;
    std::ranges::transform(altIds(), std::back_inserter(texts), Stored::uuidText);
    return texts;
}
