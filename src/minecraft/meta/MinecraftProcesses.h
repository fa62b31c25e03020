#pragma once

#include "platform/Processes.h"

#include <QSet>

/// The games that Oryn started and hasn't seen exit. Main thread only.
class MinecraftProcesses {
public:
    explicit MinecraftProcesses(platform::Processes &processes);

    bool isEmpty() const { return m_pids.isEmpty(); }
    void insert(platform::Pid pid) { m_pids.insert(pid); }
    void remove(platform::Pid pid);

    /// Asks a game to quit, if it is still listed. It stays listed until it has.
    void terminate(platform::Pid pid);
    void terminateAll();
    bool wasAskedToQuit(platform::Pid pid) const { return m_askedToQuit.contains(pid); }

private:
    platform::Processes &m_processes;
    QSet<platform::Pid> m_pids;
    QSet<platform::Pid> m_askedToQuit;
};
