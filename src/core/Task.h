#pragma once

#include "core/Cancel.h"
#include "core/Error.h"

#include <QCoroTask>

/// A coroutine. It starts at once and runs on the thread that called it.
///
/// Every wait takes a `CancelToken` and throws `Cancelled` once that is cancelled, so the code after a `co_await` runs
/// only while the token's owner is alive and still wants the result. Anything else may have changed during the wait:
/// take arguments by value and look things up again.
///
/// QCoro moves from whatever `co_return` names unless that is const: return a member through `std::as_const`.
template <typename T = void>
using Task = QCoro::Task<T>;

/// Lets a task run on by itself. Cancellation ends it quietly; a failure that it didn't handle is logged.
void detach(Task<> task);
