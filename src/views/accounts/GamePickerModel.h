#pragma once

#include "views/accounts/AccountGames.h"

/// The games that a new account can be for.
class GamePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AccountsViews")
    Q_PROPERTY(AccountGames *matches READ matches CONSTANT)
    Q_PROPERTY(QString query MEMBER m_query WRITE setQuery NOTIFY changed)
    /// The id of the game that Return picks; empty when none matches.
    Q_PROPERTY(QString firstMatch READ firstMatch NOTIFY changed)

public:
    GamePickerModel(AccountStore &store, GameLibrary &library, QObject *parent);

    AccountGames *matches() { return &m_matches; }
    void setQuery(const QString &query);
    QString firstMatch() const { return m_matches.entries().value(0).gameId; }

signals:
    void changed();

private:
    void update();

    AccountStore &m_store;
    QString m_query;
    AccountGames m_matches;
};
