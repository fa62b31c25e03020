#pragma once

#include "accounts/AccountStore.h"
#include "views/theme/SignInRequest.h"
#include "views/theme/ViewRegistry.h"

/// What both account lists can do: sort, act on one account, and sign a new one in.
class AccountActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list's view-model owns its actions")
    Q_PROPERTY(QStringList sortOptions READ sortOptions CONSTANT)
    Q_PROPERTY(QString sort READ sort WRITE setSort NOTIFY sortChanged)
    Q_PROPERTY(QString removeMessage READ removeMessage CONSTANT)
    Q_PROPERTY(ViewRegistry *registry MEMBER m_registry CONSTANT)
    /// The view of the sign-in that is under way, else empty, and the request that it answers.
    Q_PROPERTY(QString signInView MEMBER m_signInView NOTIFY signInChanged)
    Q_PROPERTY(SignInRequest *request MEMBER m_request NOTIFY signInChanged)
    Q_PROPERTY(QString addError MEMBER m_addError NOTIFY addErrorChanged)

public:
    AccountActions(AccountStore &store, ViewRegistry &registry, QObject *parent);

    static QStringList sortOptions();
    QString sort() const;
    void setSort(const QString &label);
    static QString removeMessage();

    Q_INVOKABLE void toggleMain(const QString &accountId);
    Q_INVOKABLE void rename(const QString &accountId, const QString &alias);
    Q_INVOKABLE void checkSession(const QString &accountId);
    Q_INVOKABLE void move(const QString &accountId, int offset);
    Q_INVOKABLE void remove(const QString &accountId);

    /// Does nothing for a game without a provider.
    Q_INVOKABLE void signIn(const QString &gameId);

signals:
    void sortChanged();
    void signInChanged();
    void addErrorChanged();
    /// The account as it is stored, which for a known user is their earlier record.
    void added(const Account &account);
    void removing(const QUuid &id);

private:
    void finishSignIn(const std::optional<SignIn> &signIn);
    Task<> add(SignIn signIn, CancelToken cancel);

    AccountStore &m_store;
    ViewRegistry *m_registry;
    QString m_signInView;
    SignInRequest *m_request = nullptr;
    QString m_addError;
    CancelSource m_lifetime;
};
