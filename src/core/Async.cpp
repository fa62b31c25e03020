#include "core/Async.h"

#include "core/Synchronised.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QTimer>
#include <deque>

namespace {

/// Where work that goes to a pool synchronises with what came before, for the sanitizer: it reads what it holds
/// before it could say where else.
char handedToPool = 0;

/// A suspended coroutine that an event and a cancellation race to resume.
struct Waiter {
    std::coroutine_handle<> coroutine;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle) { coroutine = handle; }
    void await_resume() const {}

    void resume()
    {
        if (const auto handle = std::exchange(coroutine, {}))
            handle.resume();
    }
};

} // namespace

struct Event::State {
    bool isSet = false;
    std::vector<std::shared_ptr<Waiter>> waiters;
};

Event::Event()
    : m_state(std::make_shared<State>())
{
}

void Event::set() const
{
    m_state->isSet = true;
    for (const auto &waiter : std::exchange(m_state->waiters, {}))
        waiter->resume();
}

bool Event::isSet() const
{
    return m_state->isSet;
}

Task<> Event::wait(CancelToken cancel) const
{
    if (!isSet() && !cancel.isCancelled()) {
        const auto waiter = std::make_shared<Waiter>();
        m_state->waiters.push_back(waiter);
        const auto subscription = cancel.onCancel([waiter] { waiter->resume(); });
        co_await *waiter;
    }
    cancel.throwIfCancelled();
}

struct Semaphore::State {
    int free = 0;
    std::deque<std::shared_ptr<Event>> queue;

    void release()
    {
        if (queue.empty()) {
            ++free;
            return;
        }
        // Through the event loop, because a permit is often given back from a destructor or while unwinding.
        QTimer::singleShot(0, [turn = queue.front()] { turn->set(); });
        queue.pop_front();
    }
};

Semaphore::Semaphore(int permits)
    : m_state(std::make_shared<State>(State{.free = permits}))
{
}

Task<Semaphore::Permit> Semaphore::acquire(CancelToken cancel)
{
    cancel.throwIfCancelled();
    const auto state = m_state;
    if (state->free > 0) {
        --state->free;
    } else {
        const auto turn = state->queue.emplace_back(std::make_shared<Event>());
        try {
            co_await turn->wait(cancel);
        } catch (const Cancelled &) {
            const bool wasGranted = std::erase(state->queue, turn) == 0;
            if (wasGranted)
                state->release();
            throw;
        }
    }
    co_return Permit(state.get(), [state](void *) { state->release(); });
}

Task<> detail::runInPool(std::function<void()> work, QThreadPool *pool, CancelToken cancel)
{
    cancel.throwIfCancelled();
    const auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFutureWatcher<void> watcher;
    auto finished = nextSignal(&watcher, &QFutureWatcherBase::finished, cancel);
    watcher.setFuture(promise->future());
    std::function<void()> job = [promise, work = std::move(work)]() mutable {
        synchronisedOn(&handedToPool);
        work();
        // What the work held goes here, before the caller hears of its end: else this thread could let go of a result
        // or a failure last, after the caller has read it.
        work = nullptr;
        releasedOn(promise.get());
        promise->finish();
    };
    releasedOn(&handedToPool);
    pool->start(std::move(job));
    co_await finished;
    synchronisedOn(promise.get());
}

Task<> whenAll(std::vector<Task<>> tasks, CancelToken cancel)
{
    for (auto &task : tasks)
        co_await detail::ended(task);
    cancel.throwIfCancelled();
    for (auto &task : tasks)
        co_await task;
}
