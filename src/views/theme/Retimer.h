#pragma once

#include "core/Clock.h"

#include <functional>

/// Keeps the times that a list shows relative to now moving: makes the list again when the first of them would read
/// otherwise, and within a minute.
class Retimer {
public:
    Retimer(Clock &clock, std::function<void()> remake);

    /// After each making of the list, with the moments that it shows relative to now.
    void shows(const QList<QDateTime> &moments);

private:
    Task<> remakeAfter(Duration pause, CancelToken cancel);

    Clock &m_clock;
    std::function<void()> m_remake;
    Latest m_waiting;
};
