#include "roblox/client/RobloxApp.h"

RobloxApp::RobloxApp(const RobloxPaths &paths, platform::Platform &platform, Settings &settings, HTTP &http,
                     const Endpoints &endpoints, Clock &clock)
    : paths(paths)
    , processes(paths.logsDir(), *platform.workspace, *platform.processes, clock)
    , flags(paths, settings)
    , loginGuard(paths, processes, clock)
    , mods(paths, appChanges)
    , updater({.paths = paths,
               .http = http,
               .endpoints = endpoints,
               .processes = processes,
               .signature = *platform.codeSignature,
               .appChanges = appChanges},
              platform.system.robloxTeamId)
    , sizer(settings, *platform.windows, processes, clock)
    , tuner(settings, processes, *platform.processes, sizer)
{
    appChanges.setMaxThreadCount(1);
}
