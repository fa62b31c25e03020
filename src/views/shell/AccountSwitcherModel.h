/*
 * Offers the main entry and a list of alts for one game, and writes the choice to the account
 * store. The choice itself isn't kept here: it comes back through the store's signal, which
 * updates the rows and emits changed().
 */
#pragma once

#include "accounts/AccountStore.h"
#include "views/theme/Rows.h"

// One alt in the list; the main account has its own properties instead of a row.
struct SwitcherEntry {
    Q_GADGET
    Q_PROPERTY(QString accountId MEMBER accountId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString mark MEMBER mark)

public:
    // The id as text, in the form that choose() parses back.
    QString accountId;
    QString title;
    QString mark;
};

/// The top bar's choice of the account to play as.
class AccountSwitcherModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ShellViews makes it")
    Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QUrl avatar READ avatar NOTIFY changed)
    Q_PROPERTY(QString mainTitle READ mainTitle NOTIFY changed)
    Q_PROPERTY(QString mainMark READ mainMark NOTIFY changed)
    Q_PROPERTY(Rows *alts READ alts CONSTANT)

public:
    AccountSwitcherModel(AccountStore &store, QString gameId, QObject *parent);

    bool hasAccount() const { return current().has_value(); }
    QString title() const;
    QUrl avatar() const;
    QString mainTitle() const;
    QString mainMark() const;
    Rows *alts() { return &m_alts; }

    // Clears the active account rather than naming the main one, so it also works when there is no
    // main account.
    Q_INVOKABLE void chooseMain() { m_store.setActive(std::nullopt, m_gameId); }
    // Text that is no UUID becomes a null one and is passed on as such, so give it only ids from
    // the rows.
    Q_INVOKABLE void choose(const QString &accountId) { m_store.setActive(QUuid::fromString(accountId), m_gameId); }

signals:
    void changed();

private:
    // Empty when nothing is active or the active account is the main one.
    std::optional<Account> chosenAlt() const;
    // The chosen alt, or else the main account; empty when there is neither.
    std::optional<Account> current() const;
    void update();

    // Must outlive the model, which reads from it in nearly every getter.
    AccountStore &m_store;
    QString m_gameId;
    RowModel<SwitcherEntry> m_alts;
};
