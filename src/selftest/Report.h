#pragma once

#include <QString>

namespace SelfTest {

/// Writes a line to standard output at once.
void print(const QString &line);

/// Prints a line for each check, and counts those that fail.
class Report {
public:
    void check(bool ok, const QString &label);

    int failures() const { return m_failures; }
    QString verdict() const;

private:
    int m_failures = 0;
};

} // namespace SelfTest
