/*
 * Derives the switcher's texts, marks and rows from the account store. The getters ask the store
 * at each call, and only the alt rows are kept, rebuilt by update() whenever the store changes.
 * With a main account and alts B and C, of which B is active, B gets the checkmark, C the person
 * and the main entry the star.
 */
#include "views/shell/AccountSwitcherModel.h"

AccountSwitcherModel::AccountSwitcherModel(AccountStore &store, QString gameId, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_gameId(std::move(gameId))
{
    connect(&store, &AccountStore::changed, this, &AccountSwitcherModel::update);
    update();
}

QString AccountSwitcherModel::title() const
{
    const auto account = current();
    return account ? account->title() : "Roblox app";
}

QUrl AccountSwitcherModel::avatar() const
{
    // No account and an account without a picture both give an empty URL.
    return current().value_or(Account()).avatarURL.value_or(QUrl());
}

QString AccountSwitcherModel::mainTitle() const
{
    const auto main = m_store.mainAccount(m_gameId);
    return main ? "Main · " + main->title() : QString("Roblox app sign-in");
}

QString AccountSwitcherModel::mainMark() const
{
    // With no alt chosen the main entry is the current one, even if no main account is stored.
    if (!chosenAlt())
        return "checkmark";
    return m_store.mainAccount(m_gameId) ? "star" : "app";
}

std::optional<Account> AccountSwitcherModel::chosenAlt() const
{
    const auto active = m_store.activeAccount(m_gameId);
    // An active account that is the main one counts as no alt, so the checkmark stays on the main
    // entry.
    return active && !m_store.isMain(*active) ? active : std::nullopt;
}

std::optional<Account> AccountSwitcherModel::current() const
{
    const auto alt = chosenAlt();
    return alt ? alt : m_store.mainAccount(m_gameId);
}

void AccountSwitcherModel::update()
{
    const auto chosen = chosenAlt();
    QList<SwitcherEntry> entries;
    for (const Account &account : m_store.accounts(m_gameId)) {
        // Compared by id, since both are separate copies of the account.
        const bool isChosen = chosen && chosen->id == account.id;
        if (!m_store.isMain(account))
            entries.append({account.id.toString(), account.title(), isChosen ? "checkmark" : "person"});
    }
    m_alts.setRows(entries);
    emit changed();
}
