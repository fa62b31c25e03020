#pragma once

#include "core/Task.h"

#include <QThreadPool>
#include <future>
#include <optional>
#include <vector>

/// Something that happens once and that tasks of one thread can wait for. Copies are the same event.
class Event {
public:
    Event();

    /// The waiting tasks run on inside this call.
    void set() const;
    bool isSet() const;
    Task<> wait(CancelToken cancel) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

/// Lets a limited number of tasks past at a time, in the order they came. With the default of one it is a lock.
class Semaphore {
public:
    /// Gives its place back when destroyed.
    using Permit = std::shared_ptr<void>;

    explicit Semaphore(int permits = 1);
    Q_DISABLE_COPY_MOVE(Semaphore)

    Task<Permit> acquire(CancelToken cancel);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

/// Waits for the next emission of a signal.
template <typename Sender, typename Signal>
Task<> nextSignal(const Sender *sender, Signal signal, CancelToken cancel)
{
    const Event emitted;
    const QObject context;
    QObject::connect(sender, signal, &context, [emitted] { emitted.set(); });
    co_await emitted.wait(cancel);
}

namespace detail {
Task<> runInPool(std::function<void()> work, QThreadPool *pool, CancelToken cancel);
}

/// Runs `work` on a worker thread and yields its result or its exception on this one. Cancelling ends only the wait,
/// and the work runs on: it must hold copies of what it uses, never `this`.
template <typename Work>
Task<std::invoke_result_t<Work>> inBackground(Work work, CancelToken cancel,
                                              QThreadPool *pool = QThreadPool::globalInstance())
{
    const auto job = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    auto result = job->get_future();
    co_await detail::runInPool([job] { (*job)(); }, pool, cancel);
    co_return result.get();
}

namespace detail {
/// Never fails, and leaves the task's outcome in it to be awaited again.
template <typename T>
Task<> ended(const Task<T> &task)
{
    auto awaiter = task.operator co_await();
    struct Quietly : decltype(awaiter) {
        void await_resume() const {}
    };
    co_await Quietly{awaiter};
}

template <typename T>
Task<> announceEnd(std::shared_ptr<Task<T>> task, Event event)
{
    co_await ended(*task);
    event.set();
}
} // namespace detail

/// Waits for a task that runs to its end whatever happens to the caller: `cancel` ends only the wait. This is how a
/// page follows work that a button started on a service.
template <typename T>
Task<T> untilCancelled(Task<T> task, CancelToken cancel)
{
    const auto shared = std::make_shared<Task<T>>(std::move(task));
    const Event done;
    detail::announceEnd(shared, done);
    co_await done.wait(cancel);
    co_return co_await *shared;
}

/// Waits until every task has ended, then yields their results in order or throws the first failure.
template <typename T>
Task<std::vector<T>> whenAll(std::vector<Task<T>> tasks, CancelToken cancel)
{
    for (auto &task : tasks)
        co_await detail::ended(task);
    cancel.throwIfCancelled();
    std::vector<T> results;
    for (auto &task : tasks)
        results.push_back(co_await task);
    co_return results;
}

Task<> whenAll(std::vector<Task<>> tasks, CancelToken cancel);

/// The task's result, or nothing when it fails. Cancellation still passes through.
template <typename T>
Task<std::optional<T>> orNothing(Task<T> task)
{
    try {
        co_return std::optional<T>(co_await task);
    } catch (const std::exception &) {
        co_return std::optional<T>();
    }
}
