#include "roblox/live/LogState.h"

std::optional<RobloxPrivateLink> LogState::parse(const QString &line, const QDateTime &now)
{
    using namespace RobloxLog;
    const QDateTime at = stamp(line).value_or(now);
    for (const Event &event : events(line)) {
        if (const auto *loaded = std::get_if<Loaded>(&event))
            return signIn(loaded->userId, at);

        if (const auto *link = std::get_if<PrivateLink>(&event))
            pendingPrivate = RobloxJoinTarget::privateServer(link->placeId, link->code);
        else if (const auto *access = std::get_if<PrivateAccess>(&event))
            pendingPrivate = RobloxJoinTarget::privateAccess(access->placeId, access->accessCode);
        else if (const auto *joining = std::get_if<Join>(&event))
            join(*joining);
        else if (const auto *reason = std::get_if<DisconnectReason>(&event))
            disconnect = {.reason = reason->code, .at = at};
        else if (const auto *kick = std::get_if<KickMessage>(&event))
            kickMessage = kick->text;
        else if (const auto *lost = std::get_if<LostConnection>(&event); lost && !disconnect)
            disconnect = {.reason = lost->code, .at = at};
        else
            continue;
        break;
    }
    return std::nullopt;
}

void LogState::join(const RobloxLog::Join &join)
{
    prior = server;
    server.jobId = join.jobId;
    server.placeId = join.placeId;
    if (pendingPrivate)
        server.privateTarget = std::exchange(pendingPrivate, std::nullopt);
    disconnect.reset();
    kickMessage.reset();
    handled = false;
}

std::optional<RobloxPrivateLink> LogState::signIn(const QString &user, const QDateTime &at)
{
    if (userId && userId != user) {
        hijack = {.by = user, .at = at};
        // The join just before this line was the taker's.
        server = prior;
        return std::nullopt;
    }
    userId = user;
    const auto &target = server.privateTarget;
    if (!target || target->kind != RobloxJoinTarget::Kind::PrivateServer)
        return std::nullopt;
    return RobloxPrivateLink{.placeId = target->placeId, .linkCode = target->code, .savedAt = at};
}
