#pragma once

#include "roblox/web/RobloxGameRecords.h"
#include "roblox/web/RobloxLookups.h"

/// One experience in a row of the home tab.
struct RobloxGameTile {
    qint64 universeId = 0;
    /// The root place, which is the one to launch.
    qint64 placeId = 0;
    QString name;
    std::optional<qint64> playing;
    std::optional<qint64> upVotes;
    std::optional<qint64> downVotes;
    std::optional<QUrl> iconURL;

    /// Nothing without a universe or a root place.
    static std::optional<RobloxGameTile> read(const LenientJson &game, std::optional<qint64> universeId);

    std::optional<int> rating() const { return likePercentage(upVotes, downVotes); }

    bool operator==(const RobloxGameTile &) const = default;
};

/// In order, each once.
QList<qint64> universesOf(const QList<RobloxGameTile> &tiles);
void setIcons(QList<RobloxGameTile> &tiles, const RobloxLookups::Pictures &icons);
