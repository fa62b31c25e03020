#pragma once

#include "roblox/web/RobloxFriend.h"
#include "roblox/web/RobloxPrivateLink.h"
#include "roblox/web/RobloxSession.h"

/// What the main account was doing when last asked.
struct MainStatus {
    RobloxFriend::Presence presence = RobloxFriend::Presence::Offline;
    std::optional<QString> location;
    std::optional<qint64> placeId;
    std::optional<QString> jobId;
    std::optional<QUrl> iconURL;
    std::optional<RobloxJoinTarget> privateTarget;
    QDateTime checkedAt;

    /// Where alts must go to be with the main account.
    std::optional<RobloxJoinTarget> swarmTarget() const;
    /// Whether that is one particular server, and not just the same place.
    bool exactServer() const;

    /// The presence service doesn't name a private or hidden server. This fills it in from what Oryn itself saw the
    /// account join: its current visit, and the last private-server link it used.
    void fillHiddenServer(const std::optional<RobloxSession> &local, const std::optional<RobloxPrivateLink> &link);

    bool operator==(const MainStatus &) const = default;
};
