#pragma once

#include <QUrl>
#include <optional>

/// A Roblox user and what they are doing.
struct RobloxFriend {
    /// Numbered as the presence service numbers them.
    enum class Presence { Offline = 0, Online = 1, InGame = 2, Studio = 3 };

    qint64 id = 0;
    QString name;
    QString displayName;
    std::optional<QUrl> avatarURL;
    Presence presence = Presence::Offline;
    /// In the service's words, typically the game's name.
    std::optional<QString> location;
    std::optional<qint64> placeId;
    std::optional<QString> jobId;

    bool operator==(const RobloxFriend &) const = default;
};
