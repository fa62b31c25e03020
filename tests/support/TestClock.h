#pragma once

#include "core/Async.h"
#include "core/Clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <map>

/// A clock that a test drives. It starts at the real time, so that files and processes made by the test fit in.
class TestClock : public Clock {
public:
    enum class Mode {
        /// Time moves only with `advance`.
        Manual,
        /// A pause is over at the next turn of the event loop, and time jumps to its end. Not for endless loops.
        Skipping,
        /// Real time, `speed` times as fast, for tests with real processes. `advance` still jumps ahead.
        Running,
    };

    explicit TestClock(Mode mode = Mode::Manual, double speed = 1);

    QDateTime now() const override;
    Instant instant() const override;
    Task<> sleep(Duration pause, CancelToken cancel) override;

    /// Moves time on, waking each sleeper at its own moment and in order.
    void advance(Duration span);
    /// Makes `now` read `time`, and wakes nobody.
    void setNow(const QDateTime &time);
    void setMode(Mode mode, double speed = 1);
    /// Has the web layer's time-outs run `speed` times as fast too while the clock is Running. They keep to real time
    /// otherwise, so that a busy machine doesn't time out a stand-in that would answer.
    void setWebTimeoutsFollow(bool follow) { m_webTimeoutsFollow = follow; }
    Duration onRealTimers(Duration span) const override;

    /// Every pause that was asked for, in order.
    const QList<Duration> &pauses() const { return m_pauses; }
    qsizetype sleepers() const { return qsizetype(m_sleepers.size()); }

private:
    void schedule();
    void wakeFirst();

    Mode m_mode;
    double m_speed;
    bool m_webTimeoutsFollow = false;
    QElapsedTimer m_sinceModeChange;
    Instant m_base{24h};
    QDateTime m_calendarOrigin;
    QList<Duration> m_pauses;
    std::map<std::pair<Instant, qsizetype>, Event> m_sleepers;
    QTimer m_alarm;
    CancelSource m_lifetime;
};
