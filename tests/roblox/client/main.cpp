// oryn_mods_once DATA_FOLDER BYTES apply|restore [refuse-return]: changes the mods of the Roblox app in a process of
// its own, which the system kills at the first write past BYTES in any file. Prints the failure, if there is one. With
// "refuse-return", the system refuses the rename that would bring an item into the place that another one has just
// stepped out of, as it may when the disk is taken away between the two.

#include "core/Files.h"
#include "platform/Platform.h"
#include "roblox/client/ModOverlay.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>

namespace {

bool refusesReturns = false;

} // namespace

// Takes the place of the C library's for every caller in this process.
extern "C" int rename(const char *from, const char *to) noexcept
{
    const QFileInfo place(QFile::decodeName(to));
    if (refusesReturns && Files::isTemporary(QFileInfo(QFile::decodeName(from)).fileName())
        && QFileInfo::exists(place.path() + "/.oryn-old-" + place.fileName())) {
        errno = EACCES;
        return -1;
    }
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const platform::Platform platform = platform::makeNative();
    const ModOverlay overlay(RobloxPaths(*platform.workspace, platform.system.folders.home, arguments.value(1)));

    // Ignored, the signal would turn the kill into an error that the overlay could tidy up after.
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    room.rlim_cur = arguments.value(2).toULongLong();
    setrlimit(RLIMIT_FSIZE, &room);
    refusesReturns = arguments.value(4) == "refuse-return";
    try {
        if (arguments.value(3) == "restore")
            overlay.restore();
        else
            overlay.apply();
    } catch (const std::exception &error) {
        std::fputs(error.what(), stdout);
    }
}
