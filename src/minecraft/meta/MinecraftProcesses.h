#pragma once

#include "minecraft/meta/MinecraftPaths.h"
#include "platform/Processes.h"

#include <QHash>
#include <QSet>
#include <QUuid>

/// The games that this run of Oryn started and hasn't seen exit, and whether an instance has a game running. Main
/// thread only.
class MinecraftProcesses {
public:
    MinecraftProcesses(platform::Processes &processes, MinecraftPaths paths);

    bool isEmpty() const { return m_pids.isEmpty(); }
    void insert(platform::Pid pid, const QUuid &instanceId) { m_pids.insert(pid, instanceId); }
    void remove(platform::Pid pid);
    /// Whether a game of this instance is still running: one listed here, or one that an earlier run of Oryn started,
    /// which is known by the game folder that it works in.
    bool runs(const QUuid &instanceId) const;

    /// Asks a game to quit, if it is still listed. It stays listed until it has.
    void terminate(platform::Pid pid);
    void terminateAll();
    bool wasAskedToQuit(platform::Pid pid) const { return m_askedToQuit.contains(pid); }

private:
    platform::Processes &m_processes;
    MinecraftPaths m_paths;
    QHash<platform::Pid, QUuid> m_pids;
    QSet<platform::Pid> m_askedToQuit;
};
