#include "views/accounts/AccountsOverview.h"

#include "core/Text.h"

#include <QCollator>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QList<AccountProvider *> gamesNamed(const AccountStore &store, const QString &search)
{
    const QString query = Text::withoutBlanks(search);
    QList<AccountProvider *> games = store.providers();
    games.removeIf([&](const AccountProvider *game) { return !game->gameName().contains(query, Qt::CaseInsensitive); });
    return games;
}

void sortByCount(QList<AccountProvider *> &games, const QHash<QString, int> &counts)
{
    std::ranges::stable_sort(games, std::greater(),
                             [&](const AccountProvider *game) { return counts.value(game->gameId()); });
}

} // namespace

QHash<QString, int> AccountsOverview::counts(const AccountStore &store)
{
    QHash<QString, int> counts;
    for (const Account &account : store.accounts())
        ++counts[account.gameId];
    return counts;
}

bool AccountsOverview::includes(const AccountStore &store, const AccountFilter &filter, const Account &account)
{
    switch (filter.kind) {
    case AccountFilter::Kind::All:
        return true;
    case AccountFilter::Kind::Mains:
        return store.isMain(account);
    case AccountFilter::Kind::NeedsSignIn:
        return account.status == Account::Status::Expired;
    case AccountFilter::Kind::Game:
        return account.gameId == filter.gameId;
    }
    Q_UNREACHABLE();
}

QList<Account> AccountsOverview::rows(const AccountStore &store, const AccountFilter &filter, const QString &search)
{
    if (filter.kind == AccountFilter::Kind::Game)
        return store.accounts(filter.gameId, search);

    QList<AccountProvider *> games = store.providers();
    sortByCount(games, counts(store));
    QList<Account> rows;
    for (const AccountProvider *game : std::as_const(games))
        rows += store.accounts(game->gameId(), search);
    rows.removeIf([&](const Account &account) { return !includes(store, filter, account); });
    sortAccounts(rows, store.sort());
    return rows;
}

QList<AccountProvider *> AccountsOverview::sidebarGames(const AccountStore &store, const QString &search,
                                                        bool showEmptyGames)
{
    const QHash<QString, int> byGame = counts(store);
    QList<AccountProvider *> games = gamesNamed(store, search);
    if (!showEmptyGames && Text::withoutBlanks(search).isEmpty())
        games.removeIf([&](const AccountProvider *game) { return !byGame.contains(game->gameId()); });
    std::ranges::stable_sort(games, {}, &AccountProvider::gameName);
    sortByCount(games, byGame);
    return games;
}

QList<AccountProvider *> AccountsOverview::pickerGames(const AccountStore &store, const QString &search)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<AccountProvider *> games = gamesNamed(store, search);
    std::ranges::stable_sort(games, collator, &AccountProvider::gameName);
    return games;
}

QString AccountsOverview::gameName(const AccountStore &store, const QString &gameId)
{
    const AccountProvider *provider = store.provider(gameId);
    return provider ? provider->gameName() : gameId;
}

QString AccountsOverview::noMatchText(const QString &search)
{
    return u"No accounts match “%1”."_s.arg(search);
}
