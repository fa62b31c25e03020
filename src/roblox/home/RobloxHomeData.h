#pragma once

#include "roblox/home/RobloxExploreRows.h"
#include "roblox/home/RobloxFriendList.h"
#include "roblox/home/RobloxMainStatus.h"
#include "roblox/home/RobloxRecentGames.h"

/// What the Roblox home tab shows; nothing of it is saved. In each part the latest load wins: one that it supersedes
/// ends with `Cancelled`, like one whose caller has gone, and stores nothing.
struct RobloxHomeData {
    RobloxHomeData(RobloxWeb &web, HTTP &http, AccountStore &store, Clock &clock)
        : explore(http, web.endpoints, clock)
        , friends(web.friends, store)
        , main(web, store, clock)
        , recent(web, store)
    {
    }

    RobloxExploreRows explore;
    RobloxFriendList friends;
    RobloxMainStatus main;
    RobloxRecentGames recent;
};
