#pragma once

#include "views/accounts/AccountGames.h"

/// The counts and the games beside the Accounts page's table. No search of the table narrows them.
class AccountsSidebarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The page's view-model owns its sidebar")
    Q_PROPERTY(AccountGames *games READ games CONSTANT)
    Q_PROPERTY(QString gameSearch MEMBER m_gameSearch WRITE setGameSearch NOTIFY changed)
    Q_PROPERTY(int accountCount READ accountCount NOTIFY changed)
    Q_PROPERTY(int mainCount READ mainCount NOTIFY changed)
    Q_PROPERTY(int expiredCount READ expiredCount NOTIFY changed)
    /// The title of the button that shows or hides the games without accounts; empty when it isn't offered.
    Q_PROPERTY(QString footer READ footer NOTIFY changed)

public:
    AccountsSidebarModel(AccountStore &store, GameLibrary &library, QObject *parent);

    AccountGames *games() { return &m_games; }
    void setGameSearch(const QString &search);
    int accountCount() const;
    int mainCount() const;
    int expiredCount() const;
    int emptyGameCount() const;
    QString footer() const;

    Q_INVOKABLE void toggleEmptyGames();

signals:
    void changed();

private:
    void update();

    AccountStore &m_store;
    QString m_gameSearch;
    bool m_showEmptyGames = false;
    AccountGames m_games;
};
