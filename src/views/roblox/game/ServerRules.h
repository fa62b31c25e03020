#pragma once

#include "roblox/web/RobloxAuth.h"

/// What the lists of public and of private servers have in common.
namespace ServerRules {

inline constexpr char rateLimitedText[] = "Roblox is rate limiting server lists. Try again in a few seconds.";

inline bool isRateLimited(const std::exception &error)
{
    const auto *failure = dynamic_cast<const RobloxAuth::Failure *>(&error);
    return failure && failure->status == 429;
}

/// A server that names no size is never full.
inline bool isFull(qint64 playing, qint64 maxPlayers)
{
    return maxPlayers > 0 && playing >= maxPlayers;
}

inline QString playersText(qint64 playing, qint64 maxPlayers)
{
    return QString::number(playing) + '/' + QString::number(maxPlayers);
}

} // namespace ServerRules
