/*
 * Provides what the benchmarks share: timing a piece of work, taking medians over rounds, reading
 * a process's peak memory, and judging a ratio against its limit.
 */
#include "support/Figures.h"

#include "support/Scratch.h"

#include <QElapsedTimer>
#include <QRegularExpression>

void Figures::report(const char *name, double ours, double reference, double limit)
{
    const double ratio = ours / reference;
    std::printf("%s %.3f %.2f\n", name, ratio, limit);
    std::fflush(stdout);
    std::fprintf(stderr, "    %g against %g\n", ours, reference);
    // Once set, it stays set. Written as a negation so that NaN, as from 0 / 0, counts as over the
    // limit too.
    m_isOverLimit = m_isOverLimit || !(ratio <= limit);
}

double secondsFor(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

QList<double> medians(int rounds, const QList<std::function<double()>> &measurements)
{
    QList<QList<double>> samples(measurements.size());
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype index = 0; index < measurements.size(); ++index)
            samples[index] << measurements[index]();
    }
    QList<double> result;
    for (QList<double> &values : samples) {
        std::ranges::sort(values);
        // The middle of the sorted values: index 10 of 21. An even number of rounds would give the
        // upper of the two middle ones.
        result << values[values.size() / 2];
    }
    return result;
}

double peakMemory(qint64 pid)
{
    const QString status = contentOf("/proc/" + QString::number(pid) + "/status");
    // Linux's high-water mark of resident memory, in KiB.
    const auto match = QRegularExpression(R"(VmHWM:\s*(\d+))").match(status);
    if (!match.hasMatch())
        qFatal("Process %lld has no memory figures.", pid);
    return match.captured(1).toDouble();
}
