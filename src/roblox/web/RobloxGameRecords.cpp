#include "roblox/web/RobloxGameRecords.h"

std::optional<int> likePercentage(std::optional<qint64> upVotes, std::optional<qint64> downVotes)
{
    if (!upVotes || !downVotes)
        return std::nullopt;
    const double votes = double(*upVotes) + double(*downVotes);
    if (votes < 1)
        return std::nullopt;
    return qRound(std::clamp(double(*upVotes) * 100 / votes, 0.0, 100.0));
}
