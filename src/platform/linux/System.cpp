/*
 * Supplies the Linux side of the platform interface. describe() completes a System that is already
 * partly filled, while the other functions are small, separate wrappers around system calls and
 * share no state.
 */
#include "platform/System.h"

#include "platform/Native.h"
#include "platform/Ownership.h"
#include "platform/Wording.h"

#include <QDir>
#include <QSysInfo>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace platform {

void native::describe(System &system)
{
    system.kind = System::Kind::Linux;
    system.description = u"%1 (Linux %2)"_s.arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion());
    // Render nodes are device files, which entryList() leaves out unless it is given QDir::System.
    system.hasGraphicsCard = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty()
                          || QFile::exists("/dev/nvidiactl") || QFile::exists("/dev/dxg");
    // cleanPath() works on the text alone, so the first ".." takes off the program's name:
    // /usr/bin/oryn gives /usr/lib/oryn.
    system.pluginFolder = QDir::cleanPath(QFile::symLinkTarget("/proc/self/exe") + "/../../lib/oryn");
    // Where Qt would put it, without making it here: a start as root looks at it first.
    system.folders.runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Needs folders.temporary to be filled in already.
    if (system.folders.runtime.isEmpty())
        system.folders.runtime = system.folders.temporary + "/runtime-" + userName(geteuid());
    if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR"); !runtime.isEmpty()) {
        system.discordSocketFolders =
            QStringList{runtime, runtime + "/app/com.discordapp.Discord", runtime + "/snap.discord"}
            + system.discordSocketFolders;
    }
}

int native::isolateChild(posix_spawn_file_actions_t &actions, posix_spawnattr_t &)
{
    // File actions run in the order they were added, so whatever an earlier one opened above
    // descriptor 2 is closed as well.
    return posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
}

char **native::environment()
{
    return environ;
}

int native::exchange(const char *first, const char *second)
{
    // Swaps the two names in one step, so both must exist, and on the same file system.
    return renameat2(AT_FDCWD, first, AT_FDCWD, second, RENAME_EXCHANGE);
}

const Wording &wording()
{
    static const Wording table = Wording::forLinux();
    return table;
}

std::chrono::nanoseconds continuousTime()
{
    timespec now{};
    // This clock goes on counting while the machine sleeps, unlike CLOCK_MONOTONIC.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void writeSystemLog(LogLevel level, const char *category, const QString &message)
{
    std::fprintf(stderr, "[%s] %s%s\n", category, level == LogLevel::Error ? "error: " : "", qUtf8Printable(message));
}

bool peerIsThisUser(qintptr socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    // The kernel noted these credentials when the connection was made. If they can't be had, the
    // peer counts as someone else.
    return getsockopt(int(socket), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

void hideTitleBar(QWindow &) {}

} // namespace platform
