#pragma once

#include <QElapsedTimer>
#include <QTimer>

/// The longest that the event loop went without a turn, by a timer that wants one every 5 ms.
class LoopGaps {
public:
    LoopGaps()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_worst = std::max(m_worst, m_since.restart()); });
        m_since.start();
        m_timer.start(5);
    }

    qint64 worstMilliseconds() const { return std::max(m_worst, m_since.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_worst = 0;
};
