#pragma once

#include "accounts/AccountStore.h"

#include <QtQml/qqmlregistration.h>

/// An account as a row of either list shows it.
struct AccountEntry {
    Q_GADGET
    QML_VALUE_TYPE(accountEntry)
    Q_PROPERTY(QString accountId MEMBER accountId)
    Q_PROPERTY(QString gameId MEMBER gameId)
    Q_PROPERTY(QString gameName MEMBER gameName)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString initial MEMBER initial)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString alias MEMBER alias)
    Q_PROPERTY(QUrl avatarURL MEMBER avatarURL)
    Q_PROPERTY(QString lastUsed MEMBER lastUsed)
    Q_PROPERTY(QString manageView MEMBER manageView)
    Q_PROPERTY(bool isMain MEMBER isMain)
    Q_PROPERTY(bool valid MEMBER valid)
    Q_PROPERTY(bool expired MEMBER expired)
    Q_PROPERTY(bool refreshing MEMBER refreshing)
    Q_PROPERTY(bool hasSession MEMBER hasSession)
    Q_PROPERTY(bool canMoveUp MEMBER canMoveUp)
    Q_PROPERTY(bool canMoveDown MEMBER canMoveDown)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    static AccountEntry of(const Account &account, const AccountStore &store, const QDateTime &now);

    QString accountId;
    QString gameId;
    QString gameName;
    QString title;
    /// Stands in for a missing avatar.
    QString initial;
    QString username;
    QString displayName;
    QString alias;
    QUrl avatarURL;
    /// Empty for an account that was never used.
    QString lastUsed;
    /// Empty for a game without one.
    QString manageView;
    bool isMain = false;
    /// Neither is set while the session is unchecked.
    bool valid = false;
    bool expired = false;
    bool refreshing = false;
    /// Whether there is a session to check.
    bool hasSession = false;
    /// In the game's stored order, the one that Move up and Move down change.
    bool canMoveUp = false;
    bool canMoveDown = false;
    bool selected = false;
};
