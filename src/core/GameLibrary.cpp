/*
 * Keeps one snapshot of which games are installed and running, keyed by game id. The snapshot is
 * rebuilt whole at construction, whenever the workspace reports a change, and after an attempt to
 * open an application. Opening runs on the pool's thread, while the snapshot is replaced only
 * through `refresh`.
 */
#include "core/GameLibrary.h"

#include <algorithm>

GameLibrary::GameLibrary(QList<Game *> games, platform::Workspace &workspace, platform::Desktop &desktop)
    : m_games(std::move(games))
    , m_workspace(workspace)
    , m_desktop(desktop)
{
    refresh();
    connect(&workspace, &platform::Workspace::applicationsChanged, this, &GameLibrary::refresh);
}

Game *GameLibrary::game(const QString &id) const
{
    const auto found = std::ranges::find(m_games, id, &Game::id);
    return found == m_games.end() ? nullptr : *found;
}

void GameLibrary::refresh()
{
    QMap<QString, GameState> states;
    for (const Game *game : std::as_const(m_games))
        states.insert(game->id(), {.installed = game->isInstalled(), .running = game->isRunning()});
    // The new snapshot is stored before the signal goes out, so a slot that reads `states()` sees
    // the new values.
    if (std::exchange(m_states, states) != states)
        emit statesChanged();
    emit refreshed();
}

void GameLibrary::play(const Game &game)
{
    const auto application = game.installedAppURL();
    if (!application) {
        m_desktop.openURL(game.downloadURL().toString(QUrl::FullyEncoded));
    } else if (const auto &link = game.launchURL()) {
        m_desktop.openURL(link->toString(QUrl::FullyEncoded));
    } else {
        m_opening.start([this, path = *application] {
            try {
                m_workspace.open(path, std::nullopt);
            } catch (const std::exception &error) {
                qWarning("%s", error.what());
            }
            // Queued, so that `refresh` runs on this object's own thread, where the unguarded
            // `m_states` lives.
            QMetaObject::invokeMethod(this, &GameLibrary::refresh, Qt::QueuedConnection);
        });
    }
}

void GameLibrary::revealInFinder(const Game &game)
{
    if (const auto application = game.installedAppURL())
        m_desktop.reveal(*application);
}
