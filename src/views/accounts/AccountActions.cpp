/*
 * Passes the account commands of the interface on to the store, and runs the sign-in flow.
 * signIn() creates a request and publishes the provider's view; the request's answer reaches
 * finishSignIn(), which closes the view and hands any account to add(). A non-empty m_signInView
 * marks a sign-in in progress. Work that takes time is detached with a token from m_lifetime.
 */
#include "views/accounts/AccountActions.h"

#include "core/Observable.h"
#include "platform/Wording.h"

AccountActions::AccountActions(AccountStore &store, ViewRegistry &registry, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_registry(&registry)
{
    connect(&store, &AccountStore::changed, this, &AccountActions::sortChanged);
}

QStringList AccountActions::sortOptions()
{
    QStringList labels;
    for (const AccountSort sort : allAccountSorts)
        labels << accountSortLabel(sort);
    return labels;
}

QString AccountActions::sort() const
{
    return accountSortLabel(m_store.sort());
}

void AccountActions::setSort(const QString &label)
{
    // An unknown label leaves the order as it is.
    m_store.setSort(accountSortLabelled(label).value_or(m_store.sort()));
}

QString AccountActions::removeMessage()
{
    return platform::wording().removeAccountMessage;
}

void AccountActions::toggleMain(const QString &accountId)
{
    // The main account is kept per game: toggling the current one clears it for its game, toggling
    // another replaces it. An unknown id does nothing.
    if (const auto account = m_store.account(QUuid(accountId)))
        m_store.setMain(m_store.isMain(*account) ? std::nullopt : std::optional(account->id), account->gameId);
}

void AccountActions::rename(const QString &accountId, const QString &alias)
{
    m_store.rename(QUuid(accountId), alias);
}

void AccountActions::checkSession(const QString &accountId)
{
    detach(m_store.refresh(QUuid(accountId), m_lifetime.token()));
}

void AccountActions::move(const QString &accountId, int offset)
{
    m_store.move(QUuid(accountId), offset);
}

void AccountActions::remove(const QString &accountId)
{
    const QUuid id(accountId);
    // Announced before the store drops the account, so directly connected listeners can still look
    // it up.
    emit removing(id);
    m_store.remove(id);
}

void AccountActions::signIn(const QString &gameId)
{
    const AccountProvider *provider = m_store.provider(gameId);
    // A second call is ignored while a view is open, so a running request isn't replaced.
    if (!provider || !m_signInView.isEmpty())
        return;
    // Kept until now, because the view that answered it went only after it had answered.
    if (m_request)
        m_request->deleteLater();
    m_request = new SignInRequest(this);
    connect(m_request, &SignInRequest::finished, this, &AccountActions::finishSignIn);
    // Published last, so the request already exists when listeners hear of the view.
    publish(this, m_signInView, provider->signInView(), &AccountActions::signInChanged);
}

void AccountActions::finishSignIn(const std::optional<SignIn> &signIn)
{
    // Closed before the account is added, and also when the user gave none, so a new sign-in can
    // start at once.
    publish(this, m_signInView, {}, &AccountActions::signInChanged);
    if (signIn)
        detach(add(*signIn, m_lifetime.token()));
}

// Takes its arguments by value because it runs detached and can outlive the signal's reference to
// the sign-in.
Task<> AccountActions::add(SignIn signIn, CancelToken cancel)
{
    try {
        emit added(co_await m_store.add(signIn.account, signIn.secret, cancel));
    } catch (const std::exception &error) {
        // Nobody awaits this task, so a failure has to reach the interface through m_addError.
        publish(this, m_addError, errorText(error), &AccountActions::addErrorChanged);
    }
}
