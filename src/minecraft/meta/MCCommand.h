#pragma once

#include "minecraft/meta/MCVersion.h"
#include "minecraft/meta/MinecraftHost.h"

#include <array>

/// The values of one launch that no version document knows.
struct MCLaunchContext {
    QString gameDir;
    QString assetsRoot;
    QString assetsIndexName;
    /// The folder that this version reads its assets from.
    QString gameAssets;
    QString nativesDir;
    QString librariesDir;
    /// The client jar comes last.
    QStringList classpath;
    QString playerName;
    QString uuid;
    QString accessToken;
    QString userType;
    QString xuid;
    QString clientId;
    qint64 memoryMB = 0;
    QStringList extraJVM;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<QString> logConfigPath;
    QString launcherName;
    QString launcherVersion;
};

namespace MCCommand {

/// The JVM arguments of versions that list none. These run LWJGL 2, which opens its window through AWT, and on a Mac
/// "-XstartOnFirstThread" would keep AWT and so the window from ever starting.
inline constexpr std::array legacyJVM{"-Djava.library.path=${natives_directory}", "-cp", "${classpath}"};

/// Everything that follows the Java executable on the command line. It holds the access token, so it is never logged.
QStringList arguments(const MCVersion &version, const MCLaunchContext &context, const MinecraftHost &host,
                      const QString &arch);

} // namespace MCCommand
