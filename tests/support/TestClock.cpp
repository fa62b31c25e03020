/*
 * Keeps a steady instant and derives the calendar time from it by a fixed origin. Sleepers wait in
 * a map ordered by due time, and one alarm is set for the first of them. Whatever changes the
 * sleepers or the pace calls schedule again.
 */
#include "support/TestClock.h"

#include <QScopeGuard>

TestClock::TestClock(Mode mode, double speed)
    : m_mode(mode)
    , m_speed(speed)
{
    m_sinceModeChange.start();
    setNow(QDateTime::currentDateTimeUtc());
    m_alarm.setSingleShot(true);
    m_alarm.setTimerType(Qt::PreciseTimer);
    m_alarm.callOnTimeout([this] { wakeFirst(); });
}

QDateTime TestClock::now() const
{
    return m_calendarOrigin.addMSecs(TestClock::instant().time_since_epoch().count());
}

Instant TestClock::instant() const
{
    return m_base + Duration(m_mode == Mode::Running ? qint64(double(m_sinceModeChange.elapsed()) * m_speed) : 0);
}

Task<> TestClock::sleep(Duration pause, CancelToken cancel)
{
    m_pauses << pause;
    // The number of pauses so far breaks ties, so sleepers due at the same moment wake in the
    // order they came.
    const std::pair key(instant() + std::max(pause, 0ms), m_pauses.size());
    const Event due = m_sleepers[key];
    const auto leave = qScopeGuard([&] {
        m_sleepers.erase(key);
        schedule();
    });
    schedule();
    co_await due.wait(cancel | m_lifetime.token());
}

void TestClock::advance(Duration span)
{
    const Instant target = instant() + span;
    // Relies on a woken sleeper having left the map when wakeFirst returns.
    while (!m_sleepers.empty() && m_sleepers.begin()->first.first <= target)
        wakeFirst();
    m_base += std::max(target - instant(), 0ms);
    schedule();
}

void TestClock::setNow(const QDateTime &time)
{
    m_calendarOrigin = time.toUTC().addMSecs(-TestClock::instant().time_since_epoch().count());
}

void TestClock::setMode(Mode mode, double speed)
{
    // Banks the time passed at the old speed before the timer restarts, so that the instant
    // doesn't jump.
    m_base = instant();
    m_sinceModeChange.start();
    m_mode = mode;
    m_speed = speed;
    schedule();
}

Duration TestClock::onRealTimers(Duration span) const
{
    if (m_mode != Mode::Running || !m_webTimeoutsFollow)
        return span;
    return Duration(qint64(double(span.count()) / m_speed));
}

void TestClock::schedule()
{
    m_alarm.stop();
    if (m_sleepers.empty())
        return;
    const Duration left = m_sleepers.begin()->first.first - TestClock::instant();
    if (left <= 0ms || m_mode == Mode::Skipping)
        m_alarm.start(0ms);
    else if (m_mode == Mode::Running)
        m_alarm.start(Duration(qint64(double(left.count()) / m_speed)));
}

void TestClock::wakeFirst()
{
    // Copies the entry, because the sleeper erases it once woken.
    const auto [key, due] = *m_sleepers.begin();
    m_base += std::max(key.first - instant(), 0ms);
    due.set();
}
