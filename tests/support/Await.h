#pragma once

#include "core/Async.h"
#include "core/Clock.h"

#include <QTest>

/// Runs the event loop until `condition` holds. The limit only keeps a broken test from hanging.
[[nodiscard]] bool eventually(const std::function<bool()> &condition, Duration limit = 60s);

/// Runs what is queued on the event loop, and what that queues in turn.
void settle();

/// Runs the event loop until the task ends, then gives its result or throws its failure.
template <typename T>
T awaited(Task<T> task)
{
    if (!eventually([&] { return task.isReady(); }, 200s))
        qFatal("A task never ended.");
    return task.operator co_await().await_resume();
}

/// The text of the task's failure: empty when it succeeds, "(cancelled)" when it is cancelled.
template <typename T>
QString failureOf(Task<T> task)
{
    try {
        awaited(std::move(task));
        return {};
    } catch (const std::exception &error) {
        return errorText(error);
    } catch (const Cancelled &) {
        return "(cancelled)";
    }
}
