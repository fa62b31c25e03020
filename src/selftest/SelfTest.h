#pragma once

#include <optional>

/// The console modes. They need no display and change none of the user's data, so they can run beside an open Oryn.
/// Only an unreadable accounts.json, or on Linux a damaged settings file, is set aside, as at any start.
namespace SelfTest {

/// Carries out "--private-servers PLACE", or else "--self-test", and gives the exit status; nothing when the arguments
/// ask for neither. Call it before there is an application object.
std::optional<int> runIfRequested(int argc, char **argv);

} // namespace SelfTest
