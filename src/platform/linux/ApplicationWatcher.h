#pragma once

#include "platform/Pid.h"

#include <QSet>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// Linux tells only privileged programs when a process starts, so this looks once a second, on a thread of its own.
class ApplicationWatcher {
public:
    /// Both functions are called on the watcher's thread.
    ApplicationWatcher(std::function<QSet<Pid>()> look, std::function<void()> changed);

    /// Only the first call does anything.
    void start();
    /// Someone was told that `pid` runs, and must hear of its end even if it comes before the next look.
    void noteSeen(Pid pid);

private:
    void watch(const std::stop_token &stop);

    std::function<QSet<Pid>()> m_look;
    std::function<void()> m_changed;
    std::mutex m_mutex;
    QSet<Pid> m_seen;
    std::jthread m_thread;
};

} // namespace platform
