#pragma once

#include "core/Game.h"
#include "platform/Desktop.h"

#include <QMap>
#include <QObject>
#include <QThreadPool>

struct GameState {
    bool installed = false;
    bool running = false;

    bool operator==(const GameState &) const = default;
};

/// The fixed list of games, and which of them are installed and running.
class GameLibrary : public QObject {
    Q_OBJECT

public:
    /// The games are borrowed, and listed in this order.
    GameLibrary(QList<Game *> games, platform::Workspace &workspace, platform::Desktop &desktop);

    const QList<Game *> &games() const { return m_games; }
    /// Null for an unknown id.
    Game *game(const QString &id) const;
    /// By game id.
    const QMap<QString, GameState> &states() const { return m_states; }
    GameState state(const QString &id) const { return m_states.value(id); }

    void refresh();
    /// Opens the game's launch link, else its application, else its download page.
    void play(const Game &game);
    void revealInFinder(const Game &game);

signals:
    void statesChanged();
    /// After every refresh, changed or not: a second window of a running game leaves its state as it was.
    void refreshed();

private:
    QList<Game *> m_games;
    platform::Workspace &m_workspace;
    platform::Desktop &m_desktop;
    QMap<QString, GameState> m_states;
    /// Last, so that destruction waits for an application that is being opened.
    QThreadPool m_opening;
};
