#pragma once

#include "core/GameLibrary.h"
#include "views/theme/GameInfo.h"

/// A game of the library with its state.
struct GameRow {
    Q_GADGET
    QML_VALUE_TYPE(gameRow)
    Q_PROPERTY(QString gameId MEMBER gameId)
    Q_PROPERTY(GameInfo game MEMBER game)
    Q_PROPERTY(bool installed MEMBER installed)
    Q_PROPERTY(bool running MEMBER running)
    Q_PROPERTY(QVariantList stats MEMBER stats)

public:
    static GameRow of(const Game &game, const GameLibrary &library);
    static QList<GameRow> all(const GameLibrary &library);

    QString gameId;
    GameInfo game;
    bool installed = false;
    bool running = false;
    /// The facts on its card, each with a `label` and a `value`.
    QVariantList stats;
};
