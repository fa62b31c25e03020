#pragma once

#include "platform/System.h"

#include <spawn.h>

/// The calls that shared code in this folder needs from linux/ or macos/. Nothing outside this folder includes it.
namespace platform::native {

/// Fills in what can't be found out portably.
void describe(System &system);

/// Arranges that the child inherits only descriptors 0 to 2, and answers for itself where the system tracks that.
/// Adds to the attributes' flags. Returns an `errno` value or 0.
int isolateChild(posix_spawn_file_actions_t &actions, posix_spawnattr_t &attributes);
char **environment();

/// Exchanges two paths atomically. Returns -1 and sets `errno` on failure.
int exchange(const char *first, const char *second);

} // namespace platform::native
