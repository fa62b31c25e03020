// oryn_mods_once DATA_FOLDER BYTES apply|restore: changes the mods of the Roblox app in a process of its own, which the
// system kills at the first write past BYTES in any file. Prints the failure, if there is one.

#include "platform/Platform.h"
#include "roblox/client/ModOverlay.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const platform::Platform platform = platform::makeNative();
    const ModOverlay overlay(RobloxPaths(*platform.workspace, platform.system.home, arguments.value(1)));

    // Ignored, the signal would turn the kill into an error that the overlay could tidy up after.
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    room.rlim_cur = arguments.value(2).toULongLong();
    setrlimit(RLIMIT_FSIZE, &room);
    try {
        if (arguments.value(3) == "restore")
            overlay.restore();
        else
            overlay.apply();
    } catch (const std::exception &error) {
        std::fputs(error.what(), stdout);
    }
}
