/*
 * Presents one game to a page. The row is put together anew from the library at each read, and the
 * library's state signal tells bindings to read it again. Actions go straight to the library or to
 * the game.
 */
#pragma once

#include "platform/Wording.h"
#include "views/shell/GameRow.h"

/// The page of a game that has none of its own.
class GameDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ShellViews makes it")
    Q_PROPERTY(GameRow row READ row NOTIFY changed)
    Q_PROPERTY(QString revealText READ revealText CONSTANT)

public:
    // Keeps references to both, so the library and the game must outlive the model.
    GameDetailModel(GameLibrary &library, Game &game, QObject *parent)
        : QObject(parent)
        , m_library(library)
        , m_game(game)
    {
        connect(&library, &GameLibrary::statesChanged, this, &GameDetailModel::changed);
    }

    GameRow row() const { return GameRow::of(m_game, m_library); }
    QString revealText() const { return platform::wording().showInFinder; }

    Q_INVOKABLE void play() { m_library.play(m_game); }
    Q_INVOKABLE void quit() { m_game.terminate(); }
    Q_INVOKABLE void reveal() { m_library.revealInFinder(m_game); }

signals:
    void changed();

private:
    GameLibrary &m_library;
    Game &m_game;
};
