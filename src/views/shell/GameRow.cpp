/*
 * Builds snapshots that join a game's description with the state the library holds under its id.
 */
#include "views/shell/GameRow.h"

GameRow GameRow::of(const Game &game, const GameLibrary &library)
{
    const GameState state = library.state(game.id());
    // `stats` stays empty here; LibraryModel fills it in for its cards.
    return {.gameId = game.id(), .game = GameInfo::of(game), .installed = state.installed, .running = state.running};
}

QList<GameRow> GameRow::all(const GameLibrary &library)
{
    QList<GameRow> rows;
    for (const Game *game : library.games())
        rows.append(of(*game, library));
    return rows;
}
