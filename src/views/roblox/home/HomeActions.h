/*
 * Declares the object that QML calls for the actions on tiles and friends. Place, account and
 * friend ids arrive as text, and the methods return no sign of failure.
 */
#pragma once

#include "views/roblox/home/HomeRows.h"
#include "views/roblox/home/RobloxPageServices.h"

/// What the home tab's tiles and friends do when clicked, and offer in their menus.
class HomeActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by RobloxViews")
    Q_PROPERTY(Rows *accounts READ accounts CONSTANT)
    /// The alts that can be sent.
    Q_PROPERTY(int altCount MEMBER m_altCount NOTIFY altCountChanged)

public:
    HomeActions(const RobloxPageServices &services, QObject *parent);

    Rows *accounts() { return &m_accounts; }

    Q_INVOKABLE void play(const QString &placeId);
    // Does nothing if the account is not in the store.
    Q_INVOKABLE void playAs(const QString &placeId, const QString &accountId);
    // Launches without naming an account.
    Q_INVOKABLE void playAsAppUser(const QString &placeId);
    Q_INVOKABLE void sendAlts(const QString &placeId);
    Q_INVOKABLE void openOnSite(const QString &placeId);
    Q_INVOKABLE QString link(const QString &placeId) const;

    // Does nothing unless joinTarget() finds a place for the friend.
    Q_INVOKABLE void join(const QString &friendId);
    Q_INVOKABLE void openProfile(const QString &friendId);

signals:
    void altCountChanged();

private:
    void readAccounts();

    RobloxPageServices m_services;
    RowModel<AccountChoiceRow> m_accounts{this};
    // Written by readAccounts(), first from the constructor.
    int m_altCount = 0;
};
