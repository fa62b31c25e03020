/*
 * Translates the computer's system and architecture into the names used by rules and the Java
 * runtime list.
 */
#include "minecraft/meta/MinecraftHost.h"

MinecraftHost MinecraftHost::of(const platform::System &system)
{
    const QString &arch = system.architecture;
    // "x86_64" gives the platform "linux", and "arm64" would give "linux-arm64".
    if (system.kind == platform::System::Kind::Linux)
        return {.os = "linux", .native = {arch, arch == "x86_64" ? "linux" : "linux-" + arch}};

    const Java intel{"x86_64", "mac-os"};
    if (arch == intel.arch)
        return {.os = "osx", .native = intel};
    // Any Mac that isn't x86_64 ends here.
    return {
        .os = "osx",
        .native = {"arm64", "mac-os-arm64"},
        .translated = intel,
        .rosettaInstalled = system.rosettaInstalled,
    };
}
