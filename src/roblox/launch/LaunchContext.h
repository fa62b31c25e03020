#pragma once

#include "roblox/client/RobloxApp.h"
#include "roblox/launch/Pace.h"
#include "roblox/web/RobloxWeb.h"

/// The services that launching works with.
struct LaunchServices {
    RobloxApp &app;
    RobloxWeb &web;
    AccountStore &accounts;
    platform::Platform &platform;
    Settings &settings;
    Clock &clock;
};

/// What the launcher's collaborators share: the services, and their two lines back to the launcher.
struct LaunchContext : LaunchServices {
    std::function<void(const QString &)> showStatus;
    /// That of the pace at this moment.
    std::function<Spacing()> spacing;
};
