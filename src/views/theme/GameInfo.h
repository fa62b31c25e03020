/*
 * Copies a game's descriptive fields into a value type, so that QML can hold them without a
 * pointer to the game.
 */
#pragma once

#include "core/Game.h"

#include <QImage>
#include <QtQml/qqmlregistration.h>

/// A game as the views see it.
struct GameInfo {
    Q_GADGET
    QML_VALUE_TYPE(gameInfo)
    Q_PROPERTY(QString gameId MEMBER gameId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString tagline MEMBER tagline)
    Q_PROPERTY(QString developer MEMBER developer)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QImage icon MEMBER icon)

public:
    static GameInfo of(const Game &game)
    {
        // Filled by position, so the order must match the fields below; two swapped strings would
        // still compile.
        return {game.id(), game.name(), game.tagline(), game.developer(), game.accent(), game.icon()};
    }

    // Compares field by field. QImage compares contents, so separate icons with equal pixels
    // match.
    bool operator==(const GameInfo &) const = default;

    QString gameId;
    QString name;
    QString tagline;
    QString developer;
    QColor accent;
    QImage icon;
};
