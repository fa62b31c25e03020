#pragma once

#include "platform/Pid.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

class QObject;

/// Starts programs that outlive Oryn and share nothing with it but the environment.
namespace platform::GameSpawn {

class Failure : public std::runtime_error {
public:
    explicit Failure(int code);

    /// The `errno` value.
    int code;
};

struct Command {
    /// A path; PATH is not searched.
    QString executable;
    QStringList arguments;
    std::optional<QString> directory;
    /// The file that standard output and error are appended to; without one they are discarded.
    std::optional<QString> output;
};

/// Reported in place of an exit code when the child's end could not be observed.
constexpr int unknownExitCode = -1;

/// `exitCode` is the exit status, or 128 plus the signal that ended the child.
using ExitHandler = std::function<void(Pid pid, int exitCode)>;

/// Returns as soon as the child exists. `onExit` runs on the child's own waiting thread. Throws `Failure`.
Pid run(const Command &command, ExitHandler onExit = {});
/// The same, but `onExit` runs in the event loop of `context`, and not at all once that is destroyed.
Pid run(const Command &command, const QObject *context, ExitHandler onExit);

} // namespace platform::GameSpawn
