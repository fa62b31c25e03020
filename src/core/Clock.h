#pragma once

#include "core/Task.h"

#include <QDateTime>
#include <chrono>

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;
/// A moment on a clock that never jumps and keeps counting while the computer sleeps.
using Instant = std::chrono::time_point<std::chrono::steady_clock, Duration>;

/// The source of all time. Every pause and timer goes through it, so tests can run a quarter of an hour in a moment.
class Clock {
public:
    virtual ~Clock() = default;

    /// The calendar time, in UTC.
    virtual QDateTime now() const = 0;
    virtual Instant instant() const = 0;
    /// Always returns to the event loop first, also for a pause of zero.
    virtual Task<> sleep(Duration pause, CancelToken cancel) = 0;
    /// How long `span` of this clock's time lasts on a real timer: the web layer's time-outs run on those, on a thread
    /// of its own.
    virtual Duration onRealTimers(Duration span) const { return span; }

    Task<> sleepUntil(Instant deadline, CancelToken cancel);
    /// Calls `tick` after each `interval`, until cancelled.
    Task<> every(Duration interval, std::function<void()> tick, CancelToken cancel);
    /// Runs `pass` at once and again `pause` after each of its ends, until cancelled. A pass that fails, or is
    /// cancelled by a token of its own, doesn't end the loop.
    Task<> repeat(Duration pause, std::function<Task<>()> pass, CancelToken cancel);
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
    Instant instant() const override;
    Task<> sleep(Duration pause, CancelToken cancel) override;
};
