#pragma once

#include <optional>

/// Keeps a start with root's rights off any place that another user could steer: where something on the way to a file
/// or folder that Oryn reads or writes is another user's, or another user may write it, it says why on standard error
/// and, where a display is open, in a window, and gives the status to exit with. It runs before anything is made,
/// written or opened, Qt's settings and caches among them, and itself changes nothing.
std::optional<int> refuseRootOnOthersGround(int argc, char **argv);
