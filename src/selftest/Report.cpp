/*
 * Writes each line as UTF-8 and flushes it, so that earlier results are visible while a slow check
 * runs, and derives the verdict from the failure count.
 */
#include "selftest/Report.h"

#include <cstdio>

namespace SelfTest {

void print(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void Report::check(bool ok, const QString &label)
{
    print((ok ? "PASS " : "FAIL ") + label);
    if (!ok)
        ++m_failures;
}

QString Report::verdict() const
{
    return m_failures == 0 ? QString("ALL PASSED") : QString::number(m_failures) + " FAILED";
}

} // namespace SelfTest
