#pragma once

#include "platform/Processes.h"

#include <QHash>
#include <QSet>
#include <QUuid>

/// The games that Oryn started and hasn't seen exit. Main thread only.
class MinecraftProcesses {
public:
    explicit MinecraftProcesses(platform::Processes &processes);

    bool isEmpty() const { return m_pids.isEmpty(); }
    void insert(platform::Pid pid, const QUuid &instanceId) { m_pids.insert(pid, instanceId); }
    void remove(platform::Pid pid);
    /// Whether a game of this instance is still running.
    bool runs(const QUuid &instanceId) const;

    /// Asks a game to quit, if it is still listed. It stays listed until it has.
    void terminate(platform::Pid pid);
    void terminateAll();
    bool wasAskedToQuit(platform::Pid pid) const { return m_askedToQuit.contains(pid); }

private:
    platform::Processes &m_processes;
    QHash<platform::Pid, QUuid> m_pids;
    QSet<platform::Pid> m_askedToQuit;
};
