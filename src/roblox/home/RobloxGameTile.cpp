#include "roblox/home/RobloxGameTile.h"

#include "roblox/web/RobloxWire.h"

using namespace RobloxWire;

std::optional<RobloxGameTile> RobloxGameTile::read(const LenientJson &game, std::optional<qint64> universeId)
{
    const auto placeId = whole(game["rootPlaceId"]);
    if (!universeId || !placeId)
        return std::nullopt;
    return RobloxGameTile{.universeId = *universeId,
                          .placeId = *placeId,
                          .name = textOrEmpty(game["name"]),
                          .playing = whole(game["playerCount"]),
                          .upVotes = whole(game["totalUpVotes"]),
                          .downVotes = whole(game["totalDownVotes"])};
}

QList<qint64> universesOf(const QList<RobloxGameTile> &tiles)
{
    QList<qint64> ids;
    for (const RobloxGameTile &tile : tiles) {
        if (!ids.contains(tile.universeId))
            ids.append(tile.universeId);
    }
    return ids;
}

void setIcons(QList<RobloxGameTile> &tiles, const RobloxLookups::Pictures &icons)
{
    for (RobloxGameTile &tile : tiles)
        tile.iconURL = RobloxLookups::picture(icons, tile.universeId);
}
