/*
 * Awaits a detached task inside a wrapper coroutine, which logs a std::exception that escapes it.
 */
#include "core/Task.h"

namespace {

Task<> reportFailure(Task<> task)
{
    try {
        co_await task;
    } catch (const std::exception &error) {
        qCritical("A task failed and nothing handled it: %s", error.what());
    }
}

} // namespace

void detach(Task<> task)
{
    reportFailure(std::move(task));
}
