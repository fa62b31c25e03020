#include "minecraft/meta/MinecraftProcesses.h"

MinecraftProcesses::MinecraftProcesses(platform::Processes &processes, MinecraftPaths paths)
    : m_processes(processes)
    , m_paths(std::move(paths))
{
}

void MinecraftProcesses::remove(platform::Pid pid)
{
    m_pids.remove(pid);
    m_askedToQuit.remove(pid);
}

bool MinecraftProcesses::runs(const QUuid &instanceId) const
{
    // Closing Oryn's window leaves its games running, and nothing of them is stored. The launcher starts each game in
    // its instance's game folder, and a game has no reason to leave it.
    return std::ranges::find(m_pids, instanceId) != m_pids.end()
        || !m_processes.workingIn(m_paths.gameFolder(instanceId)).isEmpty();
}

void MinecraftProcesses::terminate(platform::Pid pid)
{
    if (!m_pids.contains(pid))
        return;
    m_askedToQuit.insert(pid);
    m_processes.terminate(pid);
}

void MinecraftProcesses::terminateAll()
{
    for (const platform::Pid pid : m_pids.keys())
        terminate(pid);
}
