/*
 * Fills one lasting list of matching games, at the start and again on a new query or a changed
 * store; `changed` follows the list, so that firstMatch is read from the new entries.
 */
#include "views/accounts/GamePickerModel.h"

#include "views/accounts/AccountsOverview.h"

GamePickerModel::GamePickerModel(AccountStore &store, GameLibrary &library, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_matches(store, library, this)
{
    connect(&store, &AccountStore::changed, this, &GamePickerModel::update);
    update();
}

void GamePickerModel::setQuery(const QString &query)
{
    m_query = query;
    update();
}

void GamePickerModel::update()
{
    m_matches.show(AccountsOverview::pickerGames(m_store, m_query));
    emit changed();
}
