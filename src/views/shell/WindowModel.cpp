/*
 * Tracks which page the window shows, which games run and which saves failed. A state change in
 * the library rebuilds the rail's rows and announces the running games, whose names are worked out
 * at each read. Failure messages gather until they are dismissed.
 */
#include "views/shell/WindowModel.h"

#include "roblox/web/Roblox.h"

WindowModel::WindowModel(GameLibrary &library, SaveFailures &saveFailures, QObject *parent)
    : QObject(parent)
    , m_library(library)
{
    connect(&library, &GameLibrary::statesChanged, this, &WindowModel::update);
    // Whatever page the user is on, a save that just failed is most likely what they just did there.
    connect(&saveFailures, &SaveFailures::failed, this, [this](const QString &message) {
        // A save that keeps failing with the same message stays one line and doesn't signal again.
        if (m_saveErrors.contains(message))
            return;
        m_saveErrors << message;
        emit saveErrorChanged();
    });
    // Fills the rail at once instead of waiting for the first state change.
    update();
}

void WindowModel::dismissSaveError()
{
    m_saveErrors.clear();
    emit saveErrorChanged();
}

QStringList WindowModel::crumbs() const
{
    if (m_selection == "__home")
        return {"Games"};
    if (m_selection == "__accounts")
        return {"Accounts"};
    if (m_selection == "__settings")
        return {"Settings"};
    const Game *game = m_library.game(m_selection);
    // An id the library doesn't know gives an empty trail.
    if (!game)
        return {};
    // Roblox alone adds its tab, so its trail starts out as the game's name followed by "Home".
    return showsRoblox() ? QStringList{game->name(), m_robloxTab} : QStringList{game->name()};
}

bool WindowModel::showsRoblox() const
{
    return m_selection == Roblox::gameId;
}

QString WindowModel::runningNames() const
{
    QStringList names;
    for (const Game *game : runningGames())
        names.append(game->name());
    return names.join(", ");
}

void WindowModel::quitAll()
{
    // runningGames() returns a list of its own, so a state change during the loop can't alter what
    // it walks over.
    for (Game *game : runningGames())
        game->terminate();
}

void WindowModel::update()
{
    m_games.setRows(GameRow::all(m_library));
    // Sent at every state change, even one that leaves the set of running games as it was.
    emit runningChanged();
}

QList<Game *> WindowModel::runningGames() const
{
    QList<Game *> games = m_library.games();
    games.removeIf([this](const Game *game) { return !m_library.state(game->id()).running; });
    return games;
}
