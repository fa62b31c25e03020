#include "roblox/web/Roblox.h"

Roblox::Roblox(platform::Workspace &workspace, const Endpoints &endpoints)
    : Game({.id = gameId,
            .name = gameName,
            .tagline = "Bootstrapper: FastFlags, mods, activity tracking.",
            .developer = "Roblox Corporation",
            .accent = QColor::fromRgbF(0, 0.64F, 1),
            .bundleIdentifiers = {bundleId},
            .downloadURL = endpoints.url(Service::RobloxSite, "/download")},
           workspace)
{
}
