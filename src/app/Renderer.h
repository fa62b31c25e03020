#pragma once

namespace platform {
struct System;
}

/// Picks what Qt Quick draws with. It must run before the application object exists, which would otherwise pick.
/// Returns whether that is OpenGL.
bool chooseRenderer(const platform::System &system);
