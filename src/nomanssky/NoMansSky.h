#pragma once

#include "core/Game.h"

/// Steam both starts the game and sells it, so playing it and getting it are Steam links.
class NoMansSky : public Game {
public:
    explicit NoMansSky(platform::Workspace &workspace);
};
