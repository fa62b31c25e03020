#pragma once

#include "views/accounts/AccountsListModel.h"
#include "views/accounts/AccountsPageModel.h"
#include "views/accounts/GamePickerModel.h"

/// Makes the view-models of the accounts pages. Each belongs to the `owner` it is made for.
class AccountsViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppViews owns the factory")

public:
    /// `registry` holds the sign-in and manage views that the providers name.
    AccountsViews(AccountStore &store, GameLibrary &library, Clock &clock, ViewRegistry &registry);

    /// `selection` may be null.
    Q_INVOKABLE AccountsListModel *list(QObject *owner, const QString &gameId, AccountSelection *selection) const;
    Q_INVOKABLE AccountsPageModel *page(QObject *owner) const;
    Q_INVOKABLE GamePickerModel *picker(QObject *owner) const;

private:
    AccountStore &m_store;
    GameLibrary &m_library;
    Clock &m_clock;
    ViewRegistry &m_registry;
};
