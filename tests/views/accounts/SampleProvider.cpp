/*
 * Plays a game's account service: a check waits until the test sets the event and then reports the
 * session expired, while a sign-in succeeds at once.
 */
#include "views/accounts/SampleProvider.h"

#include "support/CoreRig.h"

SampleProvider::SampleProvider(QString name, std::optional<QString> manageView)
    : m_name(std::move(name))
    , m_manageView(std::move(manageView))
{
}

Task<Account> SampleProvider::refresh(Account account, QByteArray /*secret*/, CancelToken cancel)
{
    // Noted before the wait, so a test can see that a check has begun while it is unanswered.
    checked << account.username;
    co_await answer.wait(cancel);
    account.status = Account::Status::Expired;
    co_return account;
}

void SampleProvider::signIn(SignInRequest *request, const QString &username) const
{
    request->complete({makeAccount(gameId(), username, username), "secret of " + username.toUtf8()});
}
