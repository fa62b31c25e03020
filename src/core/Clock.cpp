/*
 * Builds deadlines and loops on the virtual sleep, which SystemClock bases on a Qt timer.
 * Cancellation leaves a sleep as a thrown Cancelled, which also ends the loop around it.
 */
#include "core/Clock.h"

#include "core/Async.h"
#include "platform/System.h"

#include <QTimer>

Task<> Clock::sleepUntil(Instant deadline, CancelToken cancel)
{
    cancel.throwIfCancelled();
    // A deadline already reached returns without a turn of the event loop.
    if (const Duration left = deadline - instant(); left > 0ms)
        co_await sleep(left, cancel);
}

Task<> Clock::every(Duration interval, std::function<void()> tick, CancelToken cancel)
{
    while (!cancel.isCancelled()) {
        co_await sleep(interval, cancel);
        tick();
    }
}

Task<> Clock::repeat(Duration pause, std::function<Task<>()> pass, CancelToken cancel)
{
    while (!cancel.isCancelled()) {
        Task<> running = pass();
        // Waits without rethrowing, so a failed pass still gets its pause and a successor.
        co_await detail::ended(running);
        detach(std::move(running));
        co_await sleep(pause, cancel);
    }
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

Instant SystemClock::instant() const
{
    return Instant(std::chrono::duration_cast<Duration>(platform::continuousTime()));
}

Task<> SystemClock::sleep(Duration pause, CancelToken cancel)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    // A negative pause counts as zero.
    timer.start(std::max(pause, 0ms));
    co_await nextSignal(&timer, &QTimer::timeout, cancel);
}
