/*
 * Declares the row type and the model behind the list of private servers. QML reads the finished
 * rows and hands a row's key back to join(), while the full records stay inside the model. All
 * properties that can change share one signal, changed().
 */
#pragma once

#include "views/roblox/game/GamePageServices.h"
#include "views/theme/Rows.h"

struct PrivateServerEntry {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString owner MEMBER owner)
    Q_PROPERTY(QString players MEMBER players)
    Q_PROPERTY(bool full MEMBER full)

public:
    QString key;
    QString name;
    QString owner;
    /// Empty for a server that names no size.
    QString players;
    // Stays false for a server without a size, whatever its player count.
    bool full = false;
};

/// The private servers of one experience that the main account, else the active one, can join.
class PrivateServersModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RobloxGameViews makes it")
    Q_PROPERTY(Rows *rows READ rows CONSTANT)
    Q_PROPERTY(QString accountTitle READ accountTitle NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    PrivateServersModel(const GamePageServices &services, qint64 placeId, qint64 universeId, QObject *parent);

    Rows *rows() { return &m_rows; }
    QString accountTitle() const { return m_account ? m_account->title() : QString(); }
    /// Empty while there are rows to show instead.
    QString error() const { return m_servers.isEmpty() ? m_error : QString(); }

    Q_INVOKABLE void reload();
    // Takes the `key` of a row. The server must still be in m_servers, or nothing happens.
    Q_INVOKABLE void join(const QString &key);

signals:
    void changed();

private:
    void followAccount();
    Task<> load(Account account, CancelToken cancel);
    void fail(const Account &account, const std::exception &error);
    void refresh();

    GamePageServices m_uses;
    qint64 m_placeId;
    qint64 m_universeId;
    // A copy taken from the store, renewed by followAccount(). Empty when there is neither a main
    // nor an active account.
    std::optional<Account> m_account;
    // Holds the access codes, which the rows do not carry.
    QList<RobloxPrivateServer> m_servers;
    // Assigning a MEMBER property from C++ emits nothing, so refresh() has to follow each change.
    bool m_loading = false;
    QString m_error;
    RowModel<PrivateServerEntry> m_rows;
    Latest m_load;
};
