#pragma once

#include "views/accounts/AccountActions.h"
#include "views/accounts/AccountEntry.h"
#include "views/accounts/AccountSelection.h"
#include "views/theme/Retimer.h"
#include "views/theme/Rows.h"

#include <QPointer>

/// One game's accounts, for the list inside that game's page.
class AccountsListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AccountsViews")
    Q_PROPERTY(AccountActions *actions READ actions CONSTANT)
    Q_PROPERTY(Rows *rows READ rows CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(bool canAdd READ canAdd CONSTANT)
    Q_PROPERTY(QString search MEMBER m_search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(int count MEMBER m_count NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(bool showsSearch READ showsSearch NOTIFY changed)
    Q_PROPERTY(bool canReorder READ canReorder NOTIFY changed)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY changed)
    /// Which sessions the last check couldn't check, and why; empty once it has been read.
    Q_PROPERTY(QString checkFailure MEMBER m_checkFailure NOTIFY changed)

public:
    /// Without a `selection` nothing can be ticked.
    AccountsListModel(AccountStore &store, Clock &clock, ViewRegistry &registry, QString gameId,
                      AccountSelection *selection, QObject *parent);

    AccountActions *actions() { return &m_actions; }
    Rows *rows() { return &m_rows; }
    QColor accent() const;
    bool canAdd() const;
    void setSearch(const QString &search);
    QString caption() const;
    QString emptyText() const;
    bool showsSearch() const;
    bool canReorder() const;
    bool allSelected() const;

    Q_INVOKABLE void toggle(const QString &accountId);
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void checkAll();

signals:
    void changed();

private:
    void select(const QUuid &id, bool selected);
    Task<> check(CancelToken cancel);
    void update();

    AccountStore &m_store;
    Clock &m_clock;
    QString m_gameId;
    QPointer<AccountSelection> m_selection;
    QString m_search;
    /// Whatever the search.
    int m_count = 0;
    QString m_checkFailure;
    RowModel<AccountEntry> m_rows{this};
    AccountActions m_actions;
    Retimer m_retimer;
    CancelSource m_lifetime;
};
