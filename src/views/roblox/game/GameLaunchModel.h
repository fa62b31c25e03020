#pragma once

#include "views/roblox/game/GamePageServices.h"
#include "views/theme/Rows.h"

/// An account or a saved server that can be picked.
struct LaunchChoice {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)

public:
    QString key;
    QString title;
};

/// Who can be sent into one experience, and the ways to send them. Accounts are looked up at the moment of each call.
class GameLaunchModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RobloxGameViews makes it")
    Q_PROPERTY(QString playTitle READ playTitle NOTIFY accountsChanged)
    Q_PROPERTY(int altCount READ altCount NOTIFY accountsChanged)
    Q_PROPERTY(QString sendTitle READ sendTitle NOTIFY accountsChanged)
    Q_PROPERTY(Rows *accounts READ accounts CONSTANT)
    Q_PROPERTY(Rows *savedServers READ savedServers CONSTANT)

public:
    GameLaunchModel(const GamePageServices &services, qint64 placeId, QObject *parent);

    QString playTitle() const;
    int altCount() const;
    QString sendTitle() const;
    Rows *accounts() { return &m_accounts; }
    /// Those of this place.
    Rows *savedServers() { return &m_savedServers; }

    Q_INVOKABLE void play();
    Q_INVOKABLE void playAs(const QString &accountId);
    Q_INVOKABLE void playAsAppUser();
    Q_INVOKABLE void sendTogether();
    Q_INVOKABLE void sendSpread();
    Q_INVOKABLE void sendAnywhere();

    Q_INVOKABLE void joinSaved(const QString &serverId);
    Q_INVOKABLE void sendToSaved(const QString &serverId);

    Q_INVOKABLE void joinServer(const QString &jobId);
    Q_INVOKABLE void joinServerAs(const QString &jobId, const QString &accountId);
    Q_INVOKABLE void sendToServer(const QString &jobId);

signals:
    void accountsChanged();

private:
    void refreshAccounts();
    void refreshSavedServers();
    void start(const RobloxJoinTarget &target, const QString &accountId);
    /// The job ids of the servers where the main account plays, or a client that is not one of `alts`.
    QSet<QString> occupiedServers(const QList<Account> &alts) const;

    GamePageServices m_uses;
    qint64 m_placeId;
    RowModel<LaunchChoice> m_accounts;
    RowModel<LaunchChoice> m_savedServers;
};
