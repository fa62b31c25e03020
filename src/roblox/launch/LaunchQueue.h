#pragma once

#include "core/Task.h"

#include <QObject>
#include <deque>

/// Runs jobs one at a time, in the order they came.
class LaunchQueue : public QObject {
    Q_OBJECT

public:
    /// Called when its turn comes. It reports its own failures.
    using Job = std::function<Task<>(CancelToken)>;

    /// Returns before the job begins.
    void enqueue(Job job);
    /// Not counting the job that runs.
    qsizetype queued() const { return qsizetype(m_jobs.size()); }
    /// From the moment a job is enqueued until the last one has ended.
    bool isBusy() const { return m_busy; }

signals:
    void queuedChanged();
    void busyChanged();

private:
    Task<> drain(CancelToken cancel);

    std::deque<Job> m_jobs;
    bool m_busy = false;
    CancelSource m_lifetime;
};
