#pragma once

#include "minecraft/meta/MinecraftHost.h"

/// "linux", "linux on arm", "mac" (Apple silicon with Rosetta), "mac without Rosetta" or "intel mac".
inline MinecraftHost hostNamed(const QString &name)
{
    using enum platform::System::Kind;
    return MinecraftHost::of({
        .kind = name.contains("mac") ? MacOS : Linux,
        .architecture = name == "linux" || name == "intel mac" ? "x86_64" : "arm64",
        .rosettaInstalled = name == "mac",
    });
}
