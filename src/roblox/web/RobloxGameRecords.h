#pragma once

#include <QDateTime>
#include <QUrl>
#include <optional>

/// The share of likes in whole percent; nothing unless both counts are known and somebody has voted.
std::optional<int> likePercentage(std::optional<qint64> upVotes, std::optional<qint64> downVotes);

struct RobloxGameDetails {
    qint64 placeId = 0;
    qint64 universeId = 0;
    QString name;
    QString description;
    QString creator;
    bool creatorVerified = false;
    qint64 playing = 0;
    qint64 visits = 0;
    qint64 favorites = 0;
    qint64 maxPlayers = 0;
    std::optional<QString> genre;
    std::optional<QDateTime> created;
    std::optional<QDateTime> updated;
    std::optional<qint64> upVotes;
    std::optional<qint64> downVotes;
    std::optional<QUrl> iconURL;
    QList<QUrl> thumbnails;

    std::optional<int> rating() const { return likePercentage(upVotes, downVotes); }
};

/// A public server.
struct RobloxServer {
    /// The job id.
    QString id;
    qint64 playing = 0;
    qint64 maxPlayers = 0;
    /// In milliseconds.
    std::optional<qint64> ping;
    std::optional<double> fps;

    bool operator==(const RobloxServer &) const = default;
};

struct RobloxPrivateServer {
    qint64 id = 0;
    /// The place whose list it came from.
    qint64 placeId = 0;
    QString name;
    QString ownerName;
    QString ownerDisplayName;
    qint64 playing = 0;
    qint64 maxPlayers = 0;
    /// Never empty.
    QString accessCode;

    bool operator==(const RobloxPrivateServer &) const = default;
};
