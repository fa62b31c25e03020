/*
 * Starts the game as a child process and reports how it ended. Both `run` overloads lead to
 * `spawn`, which prepares files, signals and arguments for posix_spawn. A detached thread then
 * blocks in `waitFor`, which reaps the child, and passes the exit code on. With a context object,
 * that code travels through a queued signal, so the handler runs in the context's thread.
 */
#include "platform/GameSpawn.h"

#include "platform/Native.h"

#include <QFile>
#include <QObject>
#include <QScopeGuard>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform::GameSpawn {

namespace {

// posix_spawn and its helpers return the error number instead of setting errno, so the result
// itself is tested.
void check(int error)
{
    if (error != 0)
        throw Failure(error);
}

void addFileActions(posix_spawn_file_actions_t &actions, const Command &command)
{
    const QByteArray output = QFile::encodeName(command.output.value_or("/dev/null"));
    check(posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0));
    check(posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.constData(), O_WRONLY | O_CREAT | O_APPEND,
                                           0644));
    // File actions run in the order they were added: stdout is already the output file here, and
    // stderr becomes a copy of it.
    check(posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO));
    // Comes after the opening of the output, so a relative output path is resolved against the
    // parent's working folder, not the child's.
    if (command.directory)
        check(posix_spawn_file_actions_addchdir_np(&actions, QFile::encodeName(*command.directory).constData()));
}

/// Qt ignores SIGPIPE and a worker thread may block signals; a child would inherit both.
void resetSignals(posix_spawnattr_t &attributes)
{
    sigset_t set;
    sigemptyset(&set);
    check(posix_spawnattr_setsigmask(&attributes, &set));
    // The empty set served as the signal mask, so the child starts with nothing blocked; now the
    // same set names the signals that return to their default action.
    sigaddset(&set, SIGPIPE);
    sigaddset(&set, SIGTERM);
    check(posix_spawnattr_setsigdefault(&attributes, &set));
    check(posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));
}

Pid spawn(const Command &command)
{
    posix_spawn_file_actions_t actions;
    check(posix_spawn_file_actions_init(&actions));
    const auto freeActions = qScopeGuard([&] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawnattr_t attributes;
    check(posix_spawnattr_init(&attributes));
    const auto freeAttributes = qScopeGuard([&] { posix_spawnattr_destroy(&attributes); });

    addFileActions(actions, command);
    resetSignals(attributes);
    check(native::isolateChild(actions, attributes));

    QByteArrayList words{QFile::encodeName(command.executable)};
    for (const QString &argument : command.arguments)
        words << argument.toUtf8();
    std::vector<char *> argv;
    // The pointers lead into the arrays of `words`, so the list must be complete by now and
    // outlive the posix_spawn call.
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    check(posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), native::environment()));
    return pid;
}

int waitFor(Pid pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return unknownExitCode;
    }
    // A child killed by SIGKILL, signal 9, gives 128 + 9 = 137, as in a shell; one that exits with
    // 3 gives 3.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

/// Carries an exit across threads. Qt drops a connection safely when its receiver goes, whichever thread is emitting.
class ExitRelay : public QObject {
    Q_OBJECT

signals:
    void exited(int pid, int exitCode);
};

} // namespace

Failure::Failure(int code)
    : std::runtime_error("Couldn't start the game (" + std::generic_category().message(code) + ").")
    , code(code)
{
}

// `onExit` runs on the waiting thread, and for a short-lived child possibly before this returns.
Pid run(const Command &command, ExitHandler onExit)
{
    const Pid pid = spawn(command);
    std::thread([pid, onExit = std::move(onExit)] {
        const int exitCode = waitFor(pid);
        if (onExit)
            onExit(pid, exitCode);
    }).detach();
    return pid;
}

Pid run(const Command &command, const QObject *context, ExitHandler onExit)
{
    const auto relay = std::make_shared<ExitRelay>();
    QObject::connect(relay.get(), &ExitRelay::exited, context, std::move(onExit), Qt::QueuedConnection);
    // An object that belongs to no thread may be destroyed by any.
    relay->moveToThread(nullptr);
    // The captured pointer keeps the relay alive until the waiting thread has emitted.
    return run(command, [relay](Pid pid, int exitCode) { emit relay->exited(pid, exitCode); });
}

} // namespace platform::GameSpawn

#include "GameSpawn.moc"
