/*
 * Makes small but real application bundles on disk and starts processes that pass for games.
 * install() writes a bundle into ~/Applications, and start() reads it back from there, so
 * install() must come first. Windows games are imitated by an idling process with a borrowed
 * command line.
 */
#include "standins/desktop/AppBundle.h"

#include "platform/Bundle.h"
#include "platform/GameSpawn.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

QString applications()
{
    return QDir::homePath() + "/Applications";
}

} // namespace

QString idlerProgram()
{
    // A macro that the build has to define as the program's path.
    return ORYN_IDLER;
}

QString AppBundle::install() const
{
    return writeInto(applications());
}

QString AppBundle::writeInto(const QString &folder) const
{
    const QString path = u"%1/%2.app"_s.arg(folder, name);
    const QString executable = executableName.isEmpty() ? name : executableName;
    // Version and executable are escaped because they land in XML, where a bare "&" would break
    // the file. One arg() call fills all three places at once, so a "%2" inside a value stays as
    // it is.
    const QString info = uR"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>CFBundleIdentifier</key><string>%1</string>
    <key>CFBundleShortVersionString</key><string>%2</string>
    <key>CFBundleExecutable</key><string>%3</string>
</dict>
</plist>
)"_s.arg(bundleId, version.toHtmlEscaped(), executable.toHtmlEscaped());

    // Clears the old bundle first, since QFile::copy refuses to overwrite a file.
    QDir(path).removeRecursively();
    QFile file(path + "/Contents/Info.plist");
    // The order matters: the folders must exist before the program is copied and the file opened.
    // The first step that fails skips the rest and ends the process.
    if (!QDir().mkpath(path + "/Contents/MacOS") || !QDir().mkpath(path + "/Contents/Resources")
        || !QFile::copy(program, path + "/Contents/MacOS/" + executable) || !file.open(QIODevice::WriteOnly)
        || file.write(info.toUtf8()) < 0)
        qFatal("Couldn't make %s", qUtf8Printable(path));
    return path;
}

platform::Pid AppBundle::start(const QStringList &arguments) const
{
    const auto info = platform::Bundle::info(u"%1/%2.app"_s.arg(applications(), name));
    // Needs an executable in the bundle's info, as value() has no fallback.
    const platform::Pid pid = platform::GameSpawn::run({.executable = info.executable.value(), .arguments = arguments});
    // Spawning returns a moment before the kernel has given the process its new program and command line.
    const QDeadlineTimer deadline(10'000);
    // The loop ends when the command line starts with the executable, when the file can't be
    // opened because the process has gone, or after 10 seconds. The pid is returned in all three
    // cases.
    QFile commandLine(u"/proc/%1/cmdline"_s.arg(pid));
    while (commandLine.open(QIODevice::ReadOnly) && !commandLine.readAll().startsWith(info.executable->toUtf8())
           && !deadline.hasExpired()) {
        // Closed so that the next pass opens it anew and reads from the start.
        commandLine.close();
        QThread::msleep(1);
    }
    return pid;
}

platform::Pid startWindowsProgram(const QString &windowsPath)
{
    // With bash -c, the first argument after the script is $0 and the next $1. So exec runs the
    // idler but gives it `windowsPath` as its own name. exec keeps the process, so the returned
    // pid becomes the idler's.
    return platform::GameSpawn::run(
        {.executable = "/bin/bash", .arguments = {"-c", R"(exec -a "$0" "$1")", windowsPath, idlerProgram()}});
}
