#pragma once

#include "accounts/AccountStore.h"
#include "views/accounts/AccountSelection.h"

/// The Roblox accounts that are ticked in the tab's list, in the list's order.
class ChosenAccounts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by RobloxAccountsViews")
    Q_PROPERTY(AccountSelection *selection READ selection CONSTANT)
    Q_PROPERTY(QStringList altIds READ altIdTexts NOTIFY changed)

public:
    ChosenAccounts(const AccountStore &store, QObject *parent);

    AccountSelection *selection() { return &m_selection; }
    QList<Account> accounts() const;
    /// Without the main.
    QList<QUuid> altIds() const;
    QStringList altIdTexts() const;

signals:
    /// Also when any account has changed.
    void changed();

private:
    const AccountStore &m_store;
    AccountSelection m_selection{this};
};
