/*
 * Polls for running applications on a background thread and reports a change when two looks
 * differ, or when a process that someone was told of is already gone.
 */
#include "platform/linux/ApplicationWatcher.h"

#include <utility>

using namespace std::chrono_literals;

namespace platform {

ApplicationWatcher::ApplicationWatcher(std::function<QSet<Pid>()> look, std::function<void()> changed)
    : m_look(std::move(look))
    , m_changed(std::move(changed))
{
}

void ApplicationWatcher::start()
{
    const std::scoped_lock lock(m_mutex);
    if (!m_thread.joinable())
        m_thread = std::jthread([this](const std::stop_token &stop) { watch(stop); });
}

void ApplicationWatcher::noteSeen(Pid pid)
{
    const std::scoped_lock lock(m_mutex);
    m_seen.insert(pid);
}

void ApplicationWatcher::watch(const std::stop_token &stop)
{
    std::condition_variable_any pause;
    QSet<Pid> previous;
    while (true) {
        std::unique_lock lock(m_mutex);
        if (pause.wait_for(lock, stop, 1s, [&] { return stop.stop_requested(); }))
            return;
        const QSet<Pid> seen = std::exchange(m_seen, {});
        // The callbacks run without the lock, so a slow look doesn't block `noteSeen`.
        lock.unlock();

        const QSet<Pid> current = m_look();
        // With `previous` and `current` both {7} but `seen` {7, 9}, process 9 came and went
        // between two looks, and its end is still reported.
        if (current != previous || !current.contains(seen))
            m_changed();
        previous = current;
    }
}

} // namespace platform
