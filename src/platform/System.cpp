/*
 * Collects the facts about the running computer in one value: Qt and sysconf give the
 * architecture, memory and folders, then `native::describe` is handed the partly filled value.
 */
#include "platform/System.h"

#include "platform/Native.h"

#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>
#include <unistd.h>

namespace platform {

System System::current()
{
    // Memory is the number of pages times the page size: 4194304 pages of 4096 bytes make
    // 17179869184 bytes.
    System system{
        .architecture = QSysInfo::currentCpuArchitecture(),
        .physicalMemory = qint64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE),
        .folders = {.home = QDir::homePath(),
                    .applicationSupport = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                    .configuration = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                    .cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
                    .temporary = QDir::tempPath()},
        .robloxTeamId = ORYN_ROBLOX_TEAM_ID,
    };
    if (const QString folder = qEnvironmentVariable("TMPDIR"); !folder.isEmpty())
        system.discordSocketFolders << folder;
    native::describe(system);
    // Appended last because the list is searched in order: a folder from TMPDIR goes first.
    system.discordSocketFolders << "/tmp/";
    return system;
}

QStringList System::Folders::all() const
{
    const auto &[home, applicationSupport, configuration, cache, runtime, temporary] = *this;
    return {home, applicationSupport, configuration, cache, runtime, temporary};
}

} // namespace platform
