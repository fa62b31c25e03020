#pragma once

#include "accounts/AccountStore.h"
#include "core/GameLibrary.h"
#include "views/theme/Rows.h"

/// A game that has accounts, as the sidebar and the picker list it.
struct AccountGameEntry {
    Q_GADGET
    Q_PROPERTY(QString gameId MEMBER gameId)
    Q_PROPERTY(QString gameName MEMBER gameName)
    Q_PROPERTY(int accountCount MEMBER accountCount)
    Q_PROPERTY(bool hasExpired MEMBER hasExpired)

public:
    QString gameId;
    QString gameName;
    int accountCount = 0;
    bool hasExpired = false;
};

/// A list of games with their account counts, and the icon of any game.
class AccountGames : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view-model owns its games")
    Q_PROPERTY(Rows *rows READ rows CONSTANT)

public:
    AccountGames(const AccountStore &store, const GameLibrary &library, QObject *parent);

    Rows *rows() { return &m_rows; }
    const QList<AccountGameEntry> &entries() const { return m_rows.rows(); }
    void show(const QList<AccountProvider *> &providers);

    /// A `GameInfo`; nothing for a game that isn't in the library.
    Q_INVOKABLE QVariant info(const QString &gameId);

private:
    const AccountStore &m_store;
    const GameLibrary &m_library;
    RowModel<AccountGameEntry> m_rows{this};
    /// An icon is read from disk, and every row of the table shows one.
    QVariantHash m_infos;
};
