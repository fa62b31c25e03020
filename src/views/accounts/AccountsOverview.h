#pragma once

#include "accounts/AccountStore.h"

/// What the Accounts page lists.
struct AccountFilter {
    enum class Kind { All, Mains, NeedsSignIn, Game };

    Kind kind = Kind::All;
    /// Only for `Game`.
    QString gameId;

    bool operator==(const AccountFilter &) const = default;
};

/// The counts, orders and names that the accounts pages derive from the store.
namespace AccountsOverview {

/// By game id; a game without accounts has no entry.
QHash<QString, int> counts(const AccountStore &store);
/// Whether the account belongs under the filter.
bool includes(const AccountStore &store, const AccountFilter &filter, const Account &account);
/// One game's accounts in the store's order. Across games, those of the games with the most accounts come first,
/// unless the store's sort says otherwise.
QList<Account> rows(const AccountStore &store, const AccountFilter &filter, const QString &search);

/// The games with accounts, most first. A search, or `showEmptyGames`, brings in those without.
QList<AccountProvider *> sidebarGames(const AccountStore &store, const QString &search, bool showEmptyGames);
/// By name.
QList<AccountProvider *> pickerGames(const AccountStore &store, const QString &search);

/// The id itself for a game without a provider.
QString gameName(const AccountStore &store, const QString &gameId);
/// What an empty list says when a search is the reason.
QString noMatchText(const QString &search);

} // namespace AccountsOverview
