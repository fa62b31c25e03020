#include "roblox/live/LogTail.h"

QStringList LogTail::readNew(const RobloxLog::File &log)
{
    const auto chunk = log.size > offset ? RobloxLog::readNew(log.path, offset, remainder) : std::nullopt;
    if (!chunk)
        return {};
    offset += chunk->bytesRead;
    remainder = chunk->remainder;
    return chunk->lines;
}
