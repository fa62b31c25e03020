/*
 * Gathers what the game's command line needs from the instance, the prepared version, the session
 * and the paths. It only copies and fills in defaults, and touches neither disk nor network.
 */
#include "minecraft/launch/LaunchContext.h"

#include "core/Version.h"

MCLaunchContext launchContext(const MCInstance &instance, const MCPrepared &prepared, const MCSession &session,
                              const std::optional<QString> &clientId, const MinecraftPaths &paths)
{
    // An offline session gets the user type "legacy", others "msa". The instance's JVM arguments
    // are split at spaces, with empty pieces dropped: "-Xss2M  -Da=b" gives two.
    return {
        .gameDir = paths.gameFolder(instance.id),
        .assetsRoot = paths.assets(),
        .assetsIndexName = prepared.assetsIndexName,
        .gameAssets = prepared.gameAssets,
        .nativesDir = prepared.nativesDir,
        .librariesDir = paths.libraries(),
        .classpath = prepared.classpath,
        .playerName = session.name,
        .uuid = session.uuid,
        .accessToken = session.accessToken,
        .userType = session.kind == MCSession::Kind::Offline ? "legacy" : "msa",
        .xuid = session.xuid.value_or("0"),
        .clientId = clientId.value_or(""),
        .memoryMB = instance.memoryMB,
        .extraJVM = instance.jvmArgs.split(' ', Qt::SkipEmptyParts),
        .logConfigPath = prepared.logConfig,
        .launcherName = "Oryn",
        .launcherVersion = Version::name,
    };
}
