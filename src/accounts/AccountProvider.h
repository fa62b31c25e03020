#pragma once

#include "accounts/Account.h"
#include "core/Task.h"

#include <QColor>

/// What a game's sign-in produces.
struct SignIn {
    Account account;
    QByteArray secret;
};

/// How a game plugs its accounts in. The store and the accounts pages know games only through this.
class AccountProvider {
public:
    virtual ~AccountProvider() = default;

    virtual QString gameId() const = 0;
    virtual QString gameName() const = 0;
    virtual QColor accent() const = 0;

    /// The name of the game's sign-in sheet, which the view layer resolves. The sheet ends with a `SignIn`, or with
    /// nothing when the user cancels.
    virtual QString signInView() const = 0;

    /// The account as the game's service now reports it: valid and freshly checked, or expired. Fails, saying why,
    /// when the service can't say.
    virtual Task<Account> refresh(Account account, QByteArray secret, CancelToken cancel) = 0;

    /// Whether the account has a session that a refresh can check, which a player who only plays offline has not.
    virtual bool hasSession(const Account &) const { return true; }

    /// The name of the sheet that manages one account, where the game has one.
    virtual std::optional<QString> manageView() const { return std::nullopt; }
};
