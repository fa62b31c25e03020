#include "roblox/home/MainStatus.h"

std::optional<RobloxJoinTarget> MainStatus::swarmTarget() const
{
    if (presence != RobloxFriend::Presence::InGame || !placeId)
        return std::nullopt;
    if (privateTarget)
        return privateTarget;
    return jobId ? RobloxJoinTarget::server(*placeId, *jobId) : RobloxJoinTarget::place(*placeId);
}

bool MainStatus::exactServer() const
{
    const auto target = swarmTarget();
    return target && target->kind != RobloxJoinTarget::Kind::Place;
}

void MainStatus::fillHiddenServer(const std::optional<RobloxSession> &local,
                                  const std::optional<RobloxPrivateLink> &link)
{
    if (presence != RobloxFriend::Presence::InGame || jobId)
        return;
    if (link && link->placeId == placeId)
        privateTarget = link->target();
    if (!local || (placeId && local->placeId != placeId))
        return;

    placeId = local->placeId;
    jobId = local->jobId;
    if (local->linkCode && local->linkPlaceId) {
        if (local->linkPlaceId == placeId)
            privateTarget = RobloxJoinTarget::privateServer(local->placeId, *local->linkCode);
    } else if (local->accessCode && local->accessPlaceId == placeId) {
        privateTarget = RobloxJoinTarget::privateAccess(local->placeId, *local->accessCode);
    }
}
