#pragma once

#include "roblox/web/RobloxAuth.h"

/// Hands `take` each entry of a paged list of private servers, for at most ten pages. A page that fails throws, after
/// the entries before it; one of an unexpected shape just ends the list. `address` must already have a query.
Task<> readPrivateServerPages(RobloxAuth &auth, QString address, QString cookie,
                              std::function<void(const LenientJson &)> take, CancelToken cancel);
