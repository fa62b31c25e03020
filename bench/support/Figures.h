#pragma once

#include <QList>
#include <functional>

/// Prints a benchmark's figures, and remembers whether any was over its limit.
class Figures {
public:
    /// "NAME ratio limit" goes to standard output, the two measurements to standard error.
    void report(const char *name, double ours, double reference, double limit);
    int exitCode() const { return m_isOverLimit ? 1 : 0; }

private:
    bool m_isOverLimit = false;
};

double secondsFor(const std::function<void()> &work);

/// Each measurement's median over `rounds` rounds. They take turns, so a busy moment falls on all of them alike.
QList<double> medians(int rounds, const QList<std::function<double()>> &measurements);

/// The most memory that a running process has held, in KiB.
double peakMemory(qint64 pid);
