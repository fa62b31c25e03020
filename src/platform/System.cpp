#include "platform/System.h"

#include "platform/Native.h"

#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>
#include <unistd.h>

namespace platform {

System System::current()
{
    System system{
        .architecture = QSysInfo::currentCpuArchitecture(),
        .physicalMemory = qint64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE),
        .home = QDir::homePath(),
        .applicationSupport = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
        .robloxTeamId = ORYN_ROBLOX_TEAM_ID,
    };
    if (const QString folder = qEnvironmentVariable("TMPDIR"); !folder.isEmpty())
        system.discordSocketFolders << folder;
    native::describe(system);
    system.discordSocketFolders << "/tmp/";
    return system;
}

} // namespace platform
