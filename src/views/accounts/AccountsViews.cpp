/*
 * Each call makes a new view-model for the `owner` from the services given to the constructor,
 * which are held by reference and must outlive the factory. No model is kept, so two calls never
 * share one.
 */
#include "views/accounts/AccountsViews.h"

AccountsViews::AccountsViews(AccountStore &store, GameLibrary &library, Clock &clock, ViewRegistry &registry)
    : m_store(store)
    , m_library(library)
    , m_clock(clock)
    , m_registry(registry)
{
}

AccountsListModel *AccountsViews::list(QObject *owner, const QString &gameId, AccountSelection *selection) const
{
    return new AccountsListModel(m_store, m_clock, m_registry, gameId, selection, owner);
}

AccountsPageModel *AccountsViews::page(QObject *owner) const
{
    return new AccountsPageModel(m_store, m_library, m_clock, m_registry, owner);
}

GamePickerModel *AccountsViews::picker(QObject *owner) const
{
    return new GamePickerModel(m_store, m_library, owner);
}
