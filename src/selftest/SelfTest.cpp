/*
 * Picks a console mode from the arguments and drives its coroutine to the end on a local event
 * loop. The probe takes precedence over the checks when both are asked for. The checks run one
 * after another on one Setup and one Report, whose failure count becomes the exit status.
 */
#include "selftest/SelfTest.h"

#include "core/Text.h"
#include "selftest/Checks.h"
#include "selftest/PrivateServerProbe.h"

#include <QCoreApplication>

namespace SelfTest {
namespace {

std::optional<qint64> placeToProbe(const QStringList &arguments)
{
    const qsizetype option = arguments.indexOf("--private-servers");
    // value() yields an empty string when the option is the last argument.
    return option < 0 ? std::nullopt : Text::integer(arguments.value(option + 1));
}

Task<> run(Setup &setup, Report &report)
{
    // A failure here doesn't stop the run; the later groups cope with a missing main account
    // themselves.
    report.check(setup.main.has_value(), "main account set");
    logicChecks(setup, report);
    co_await signInChecks(setup, report);
    co_await manageChecks(setup, report);
    const int altWindows = co_await windowChecks(setup, report);
    co_await logChecks(setup, report, altWindows);
    co_await kickScenarios(setup, report);
    antiAFKScenarios(setup.clock.now(), report);
    co_await activityChecks(setup, report);
}

/// Runs the event loop until the task has ended, and throws its failure.
void finish(Task<> task)
{
    // Sleeps until there is an event instead of spinning, then looks at the task again.
    while (!task.isReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    task.operator co_await().await_resume();
}

} // namespace

std::optional<int> runIfRequested(int argc, char **argv)
{
    const QStringList arguments(argv, argv + argc);
    const auto placeId = placeToProbe(arguments);
    if (!placeId && !arguments.contains("--self-test"))
        return std::nullopt;

    // Declared before Setup so that it exists while the services are built and is destroyed after
    // them.
    const QCoreApplication application(argc, argv);
    Setup setup;
    if (placeId) {
        finish(probePrivateServers(setup, *placeId));
        // The probe makes no checks, so the status is 0 even when its requests fail.
        return 0;
    }
    Report report;
    finish(run(setup, report));
    print(report.verdict());
    return report.failures() == 0 ? 0 : 1;
}

} // namespace SelfTest
