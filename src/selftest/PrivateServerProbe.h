#pragma once

#include "selftest/Setup.h"

namespace SelfTest {

/// Prints what Roblox tells the main account about the private servers of a place, without their access codes.
Task<> probePrivateServers(Setup &setup, qint64 placeId);

} // namespace SelfTest
