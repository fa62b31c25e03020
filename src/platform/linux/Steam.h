#pragma once

#include <QString>
#include <array>
#include <optional>

namespace platform {

/// A game that is an application bundle on macOS and runs under Steam's Proton here.
struct SteamGame {
    const char *bundleId;
    const char *appId;
    const char *program;

    /// Null when the identifier is not one of `steamGames`.
    static const SteamGame *find(const QString &bundleId);

    std::optional<QString> installFolder(const QString &home) const;
    /// The game's AppData/Roaming, whether or not it exists yet.
    QString roamingFolder(const QString &home) const;
    std::optional<QString> icon(const QString &home) const;
    /// `programName` may be a Windows path.
    bool isProgram(const QString &programName) const;
};

inline constexpr std::array steamGames{
    SteamGame{.bundleId = "uk.co.hellogames.nms", .appId = "275850", .program = "NMS.exe"},
};

} // namespace platform
