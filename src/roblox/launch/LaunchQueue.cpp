/*
 * Holds the jobs in a deque that a single drain() empties; the busy flag is what keeps a second
 * drain from starting.
 */
#include "roblox/launch/LaunchQueue.h"

#include "core/Log.h"
#include "core/Observable.h"

#include <QTimer>

using namespace Qt::StringLiterals;

void LaunchQueue::enqueue(Job job)
{
    m_jobs.push_back(std::move(job));
    if (publish(this, m_busy, true, &LaunchQueue::busyChanged))
        QTimer::singleShot(0, this, [this] { detach(drain(m_lifetime.token())); });
    emit queuedChanged();
}

Task<> LaunchQueue::drain(CancelToken cancel)
{
    // Checked again after each job, so one that was enqueued meanwhile runs in this same drain.
    while (!m_jobs.empty()) {
        // Taken out of the deque, so that the function outlives its coroutine while others are
        // added.
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        emit queuedChanged();
        try {
            co_await job(cancel);
        } catch (const std::exception &error) {
            Log::launch.error(u"Launch failed: %1"_s.arg(errorText(error)));
        }
    }
    publish(this, m_busy, false, &LaunchQueue::busyChanged);
}
