#include "views/accounts/AccountEntry.h"

#include "core/Stored.h"
#include "views/accounts/AccountsOverview.h"
#include "views/theme/Format.h"

#include <QTextBoundaryFinder>

namespace {

/// Whole, also where it takes several code units as an emoji does.
QString firstCharacter(const QString &text)
{
    return text.left(QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text).toNextBoundary());
}

} // namespace

AccountEntry AccountEntry::of(const Account &account, const AccountStore &store, const QDateTime &now)
{
    const AccountProvider *provider = store.provider(account.gameId);
    return {.accountId = Stored::uuidText(account.id),
            .gameId = account.gameId,
            .gameName = AccountsOverview::gameName(store, account.gameId),
            .title = account.title(),
            .initial = firstCharacter(account.title()).toUpper(),
            .username = account.username,
            .displayName = account.displayName,
            .alias = account.alias.value_or(QString()),
            .avatarURL = account.avatarURL.value_or(QUrl()),
            .lastUsed = account.lastUsedAt ? Format::relative(*account.lastUsedAt, now) : QString(),
            .manageView = provider ? provider->manageView().value_or(QString()) : QString(),
            .isMain = store.isMain(account),
            .valid = account.status == Account::Status::Valid,
            .expired = account.status == Account::Status::Expired,
            .refreshing = store.refreshing().contains(account.id),
            .hasSession = !provider || provider->hasSession(account),
            .canMoveUp = store.canMove(account.id, -1),
            .canMoveDown = store.canMove(account.id, 1)};
}
