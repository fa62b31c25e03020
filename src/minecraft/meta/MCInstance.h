#pragma once

#include "core/StrictJson.h"

#include <array>

/// An instance's mod loader.
struct MCLoader {
    enum class Kind { Fabric, Forge };
    static constexpr std::array allKinds{Kind::Fabric, Kind::Forge};

    /// "fabric": what files and the mod catalogue call it.
    static QString key(Kind kind);
    /// "Fabric"
    static QString label(Kind kind);

    Kind kind = Kind::Fabric;
    /// The loader's own version.
    QString version;

    bool operator==(const MCLoader &) const = default;
};

/// One named setup of the game, with a game folder of its own.
struct MCInstance {
    QUuid id;
    QString name;
    /// The game's version as Mojang lists it, never a loader's.
    QString versionId;
    std::optional<MCLoader> loader;
    qint64 memoryMB = 4096;
    /// Extra Java arguments, separated by blanks.
    QString jvmArgs;
    QDateTime createdAt;
    std::optional<QDateTime> lastPlayedAt;
    double playSeconds = 0;

    /// "Vanilla", or the loader and its version.
    QString loaderName() const;

    static MCInstance fromJson(const StrictJson &json);
    QJsonObject toJson() const;

    bool operator==(const MCInstance &) const = default;
};
