#pragma once

#include "core/Endpoints.h"
#include "core/Game.h"

/// Roblox's entry in the game library.
class Roblox : public Game {
public:
    static constexpr char gameId[] = "roblox";
    static constexpr char gameName[] = "Roblox";
    static constexpr char bundleId[] = "com.roblox.RobloxPlayer";

    Roblox(platform::Workspace &workspace, const Endpoints &endpoints);
};
