#include "views/accounts/AccountsSidebarModel.h"

#include "views/accounts/AccountsOverview.h"

#include <algorithm>

using namespace Qt::StringLiterals;

AccountsSidebarModel::AccountsSidebarModel(AccountStore &store, GameLibrary &library, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_games(store, library, this)
{
    connect(&store, &AccountStore::changed, this, &AccountsSidebarModel::update);
    update();
}

void AccountsSidebarModel::setGameSearch(const QString &search)
{
    m_gameSearch = search;
    update();
}

int AccountsSidebarModel::accountCount() const
{
    return int(m_store.accounts().size());
}

int AccountsSidebarModel::mainCount() const
{
    return int(std::ranges::count_if(m_store.accounts(), [this](const Account &one) { return m_store.isMain(one); }));
}

int AccountsSidebarModel::expiredCount() const
{
    return int(std::ranges::count(m_store.accounts(), Account::Status::Expired, &Account::status));
}

int AccountsSidebarModel::emptyGameCount() const
{
    const QHash<QString, int> counts = AccountsOverview::counts(m_store);
    return int(std::ranges::count_if(m_store.providers(),
                                     [&](const AccountProvider *game) { return !counts.contains(game->gameId()); }));
}

QString AccountsSidebarModel::footer() const
{
    const int emptyGames = emptyGameCount();
    if (!m_gameSearch.isEmpty() || emptyGames == 0)
        return {};
    return m_showEmptyGames ? u"Hide games without accounts"_s : u"Show %1 more without accounts"_s.arg(emptyGames);
}

void AccountsSidebarModel::toggleEmptyGames()
{
    m_showEmptyGames = !m_showEmptyGames;
    update();
}

void AccountsSidebarModel::update()
{
    m_games.show(AccountsOverview::sidebarGames(m_store, m_gameSearch, m_showEmptyGames));
    emit changed();
}
