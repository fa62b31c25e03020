#pragma once

#include "core/Task.h"

#include <QStringList>
#include <optional>

/// A helper program. Unlike a game, it doesn't outlive the wait for it.
struct Tool {
    QString executable;
    QStringList arguments;
    std::optional<QString> directory;
    /// Replaced by what the program prints; without one that is discarded.
    std::optional<QString> output;

    /// Yields the exit status, whatever it is. Throws `Error` when the program can't be started.
    static Task<int> run(Tool tool, CancelToken cancel);
};
