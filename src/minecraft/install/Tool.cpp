/*
 * Runs a program to its end without blocking: the process's signals set an event, and the
 * coroutine waits for that or for the cancel. Output and errors go together into one file or are
 * discarded.
 */
#include "minecraft/install/Tool.h"

#include "core/Async.h"

#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

Task<int> Tool::run(Tool tool, CancelToken cancel)
{
    QProcess process;
    process.setWorkingDirectory(tool.directory.value_or(QString()));
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A program that asks for input reads the end of it at once and doesn't hang.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(tool.output.value_or(QProcess::nullDevice()));

    // Queued, because the wait's end destroys the process object, which must not happen inside its own signal.
    const Event ended;
    const QObject context;
    const auto end = [ended] { ended.set(); };
    QObject::connect(&process, &QProcess::finished, &context, end, Qt::QueuedConnection);
    // A program that can't be started reports an error but never `finished`, so the wait needs
    // both signals.
    QObject::connect(&process, &QProcess::errorOccurred, &context, end, Qt::QueuedConnection);

    process.start(tool.executable, tool.arguments);
    // Runs however the coroutine is left, so a cancelled wait ends the program too.
    const auto stop = qScopeGuard([&] {
        process.kill();
        process.waitForFinished();
    });
    co_await ended.wait(cancel);

    if (process.error() == QProcess::FailedToStart)
        throw Error(u"Couldn't start %1 (%2)."_s.arg(QFileInfo(tool.executable).fileName(), process.errorString()));
    // After a crash 128 is added: a code of 9 is returned as 137.
    co_return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 128 + process.exitCode();
}
