#pragma once

#include "platform/System.h"

#include <optional>

/// Everything about installing and starting the game that depends on the computer.
struct MinecraftHost {
    /// A kind of Java that the computer can run.
    struct Java {
        /// "arm64" or "x86_64", as rules and the natives folder name it.
        QString arch;
        /// The key in Mojang's runtime list.
        QString platform;

        bool operator==(const Java &) const = default;
    };

    static MinecraftHost of(const platform::System &system);

    /// "osx" or "linux", as rules and natives maps name it.
    QString os;
    Java native;
    /// What an Apple silicon Mac runs through Rosetta when the game or its Java has no arm64 build.
    std::optional<Java> translated;
    bool rosettaInstalled = false;

    /// Only a Mac's Java knows the options for the Dock and the first thread; any other refuses to start with them.
    bool isMac() const { return os == "osx"; }
};
