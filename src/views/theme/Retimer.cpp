/*
 * Waits until the first of the shown times goes out of date, then calls the remake function. Each
 * wait fires once, so the remake has to lead to shows() again for the times to keep moving.
 */
#include "views/theme/Retimer.h"

#include "views/theme/Format.h"

#include <algorithm>

Retimer::Retimer(Clock &clock, std::function<void()> remake)
    : m_clock(clock)
    , m_remake(std::move(remake))
{
}

void Retimer::shows(const QList<QDateTime> &moments)
{
    if (moments.isEmpty()) {
        m_waiting.cancel();
        return;
    }
    const QDateTime now = m_clock.now();
    // The upper limit: times that last 20 s and 5 min give 20 s.
    Duration pause = 1min;
    for (const QDateTime &moment : moments)
        pause = std::min(pause, Format::relativeLasts(moment, now));
    detach(remakeAfter(pause, m_waiting.next()));
}

Task<> Retimer::remakeAfter(Duration pause, CancelToken cancel)
{
    co_await m_clock.sleep(pause, cancel);
    m_remake();
}
