#pragma once

#include "accounts/AccountStore.h"
#include "platform/Desktop.h"
#include "roblox/web/RobloxWeb.h"

struct ManageServices {
    AccountStore &accounts;
    RobloxWeb &web;
    platform::Desktop &desktop;
    Clock &clock;
};

/// What the tabs of one management sheet share: the account, the way to its cookie and the status line. It outlives
/// the sheet for as long as a tab still works.
class ManageSession : public QObject {
    Q_OBJECT

    template <typename T>
    static std::optional<T> answerOf(Task<T>);

public:
    /// What the task that a call makes from a cookie yields, when it does.
    template <typename Call>
    using Answer = decltype(answerOf(std::declval<Call>()(QString())));

    /// An answer, or the text that says why there is none.
    template <typename Call>
    struct Attempt {
        Answer<Call> answer;
        QString failure;
    };

    ManageSession(const ManageServices &services, const QUuid &accountId);

    /// As it was last stored, if it has been removed since.
    const Account &account() const { return m_account; }
    bool isRemoved() const { return !services.accounts.account(m_account.id); }
    /// The user's other Roblox accounts, the main first.
    QList<Account> others() const;
    /// The user ids of all the user's Roblox accounts.
    QSet<qint64> ownUserIds() const;
    void openProfile(const QString &userId) const;

    const QString &note() const { return m_note; }
    void setNote(const QString &note);

    /// The result of the task that `call` makes from the cookie of `account`. When there is none, the note says why.
    template <typename Call>
    Task<Answer<Call>> withCookie(Account account, Call call, CancelToken cancel)
    {
        Attempt<Call> attempt = co_await attemptWithCookie(std::move(account), std::move(call), std::move(cancel));
        if (!attempt.answer)
            setNote(attempt.failure);
        co_return attempt.answer;
    }

    /// Like `withCookie`, but the text that says why there is no answer is given back, and the note is left alone. An
    /// expired session still marks the account expired.
    template <typename Call>
    Task<Attempt<Call>> attemptWithCookie(Account account, Call call, CancelToken cancel)
    {
        const std::optional<QByteArray> secret = co_await services.accounts.secret(account.id, cancel);
        if (!secret)
            co_return Attempt<Call>{.failure = "Couldn't read this account's saved sign-in."};
        QString failure;
        try {
            co_return Attempt<Call>{.answer = co_await call(QString::fromUtf8(*secret))};
        } catch (const std::exception &error) {
            failure = failureOf(error, account);
        }
        co_return Attempt<Call>{.failure = failure};
    }

    const ManageServices services;

signals:
    void accountsChanged();
    void noteChanged();

private:
    QString failureOf(const std::exception &error, const Account &account);

    Account m_account;
    QString m_note;
};
