#include "minecraft/meta/MinecraftProcesses.h"

MinecraftProcesses::MinecraftProcesses(platform::Processes &processes)
    : m_processes(processes)
{
}

void MinecraftProcesses::remove(platform::Pid pid)
{
    m_pids.remove(pid);
    m_askedToQuit.remove(pid);
}

bool MinecraftProcesses::runs(const QUuid &instanceId) const
{
    return std::ranges::find(m_pids, instanceId) != m_pids.end();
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
