#pragma once

#include "views/accounts/AccountActions.h"
#include "views/accounts/AccountEntry.h"
#include "views/accounts/AccountsOverview.h"
#include "views/accounts/AccountsSidebarModel.h"
#include "views/theme/Retimer.h"

/// The accounts of every game, narrowed by a filter and a search.
class AccountsPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AccountsViews")
    Q_PROPERTY(AccountActions *actions READ actions CONSTANT)
    Q_PROPERTY(AccountsSidebarModel *sidebar READ sidebar CONSTANT)
    Q_PROPERTY(Rows *rows READ rows CONSTANT)
    Q_PROPERTY(bool showsAll READ showsAll NOTIFY changed)
    Q_PROPERTY(bool showsMains READ showsMains NOTIFY changed)
    Q_PROPERTY(bool showsNeedsSignIn READ showsNeedsSignIn NOTIFY changed)
    /// Empty unless the filter is one game.
    Q_PROPERTY(QString gameId READ gameId NOTIFY changed)
    Q_PROPERTY(QString search MEMBER m_search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(bool canReorder READ canReorder NOTIFY changed)
    Q_PROPERTY(bool checking MEMBER m_checking NOTIFY changed)
    /// Which sessions the last check couldn't check, and why; empty once it has been read.
    Q_PROPERTY(QString checkFailure MEMBER m_checkFailure NOTIFY changed)

public:
    AccountsPageModel(AccountStore &store, GameLibrary &library, Clock &clock, ViewRegistry &registry, QObject *parent);

    AccountActions *actions() { return &m_actions; }
    AccountsSidebarModel *sidebar() { return &m_sidebar; }
    Rows *rows() { return &m_rows; }

    bool showsAll() const { return m_filter.kind == Kind::All; }
    bool showsMains() const { return m_filter.kind == Kind::Mains; }
    bool showsNeedsSignIn() const { return m_filter.kind == Kind::NeedsSignIn; }
    QString gameId() const { return m_filter.gameId; }
    Q_INVOKABLE void showAll() { setFilter({Kind::All}); }
    Q_INVOKABLE void showMains() { setFilter({Kind::Mains}); }
    Q_INVOKABLE void showNeedsSignIn() { setFilter({Kind::NeedsSignIn}); }
    Q_INVOKABLE void showGame(const QString &gameId) { setFilter({Kind::Game, gameId}); }
    void setSearch(const QString &search);

    QString title() const;
    QString subtitle() const;
    QString emptyText() const;
    QColor accent() const;
    bool canReorder() const;

    /// Exactly the accounts that are listed now.
    Q_INVOKABLE void checkSessions();
    /// Signs in to the filter's game, or else asks which game.
    Q_INVOKABLE void addAccount();
    Q_INVOKABLE void pick(const QString &gameId);

signals:
    void changed();
    void gameWanted();

private:
    using Kind = AccountFilter::Kind;

    void setFilter(const AccountFilter &filter);
    Task<> check(QList<Account> accounts, CancelToken cancel);
    Task<> signInShortly(QString gameId, CancelToken cancel);
    void update();

    AccountStore &m_store;
    Clock &m_clock;
    AccountFilter m_filter;
    QString m_search;
    bool m_checking = false;
    QString m_checkFailure;
    RowModel<AccountEntry> m_rows{this};
    AccountsSidebarModel m_sidebar;
    AccountActions m_actions;
    Retimer m_retimer;
    CancelSource m_lifetime;
};
