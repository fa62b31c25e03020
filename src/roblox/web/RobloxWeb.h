#pragma once

#include "roblox/web/RobloxAvatar.h"
#include "roblox/web/RobloxFriends.h"
#include "roblox/web/RobloxGameAPI.h"
#include "roblox/web/RobloxPrivateServers.h"
#include "roblox/web/RobloxServers.h"
#include "roblox/web/RobloxShareLinks.h"

/// One of each Roblox web client. A client must outlive its calls, as it does when their tokens belong to its users.
struct RobloxWeb {
    RobloxWeb(HTTP &http, const Endpoints &endpoints, Clock &clock)
        : endpoints(endpoints)
        , auth(http, endpoints)
        , api(http, endpoints)
        , lookups(http, endpoints)
        , servers(http, endpoints)
        , shareLinks(http, endpoints)
        , friends(http, endpoints)
        , avatar(http, endpoints)
        , games(http, endpoints)
        , privateServers(http, endpoints, clock)
    {
    }

    const Endpoints &endpoints;
    RobloxAuth auth;
    RobloxAPI api;
    RobloxLookups lookups;
    RobloxServers servers;
    RobloxShareLinks shareLinks;
    RobloxFriends friends;
    RobloxAvatar avatar;
    RobloxGameAPI games;
    RobloxPrivateServers privateServers;
};
