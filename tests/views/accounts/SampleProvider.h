#pragma once

#include "core/Async.h"
#include "views/theme/SignInRequest.h"

/// A game's accounts without a service behind them. It is also the view-model of its own sign-in sheet.
class SampleProvider : public QObject, public AccountProvider {
    Q_OBJECT
    Q_PROPERTY(QString name READ gameName CONSTANT)

public:
    SampleProvider(QString name, std::optional<QString> manageView);

    QString gameId() const override { return m_name.toLower(); }
    QString gameName() const override { return m_name; }
    QColor accent() const override { return Qt::cyan; }
    QString signInView() const override { return m_name + " sign-in"; }
    std::optional<QString> manageView() const override { return m_manageView; }
    /// Waits for `answer`, then finds the session expired.
    Task<Account> refresh(Account account, QByteArray secret, CancelToken cancel) override;

    Q_INVOKABLE void signIn(SignInRequest *request, const QString &username) const;

    /// The user names of the sessions that were checked, in order.
    QStringList checked;
    Event answer;

private:
    QString m_name;
    std::optional<QString> m_manageView;
};
