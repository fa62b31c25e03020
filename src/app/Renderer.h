#pragma once

namespace platform {
struct System;
}

/// Picks what Qt Quick draws with. It must run before the application object exists: sharing OpenGL contexts can only
/// be asked for then, and asking for it loads the OpenGL driver at once, even when nothing will draw with OpenGL.
void chooseRenderer(const platform::System &system);
