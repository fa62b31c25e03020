/*
 * Gives tests short helpers for files, log messages and process environments. Both ways of writing
 * share one function, which creates the folders and ends the process on failure.
 */
#include "support/Scratch.h"

#include "core/Files.h"

#include <QDirIterator>

namespace {

void write(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode)
{
    Files::makeFolder(QFileInfo(path).path());
    QFile file(path);
    // Fewer bytes accepted than given counts as a failure too.
    if (!file.open(mode) || file.write(bytes) != bytes.size())
        qFatal("Couldn't write %s", qPrintable(path));
}

} // namespace

void writeFile(const QString &path, const QByteArray &bytes)
{
    write(path, bytes, QIODevice::WriteOnly);
}

void appendToFile(const QString &path, const QByteArray &bytes)
{
    write(path, bytes, QIODevice::Append);
}

QByteArray contentOf(const QString &path)
{
    // A missing file and an empty one look the same to the caller.
    return Files::read(path).value_or(QByteArray());
}

QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Lists files only, so an empty folder leaves no trace in the result.
    for (QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entries.hasNext();) {
        const QString path = entries.next();
        files.insert(QDir(folder).relativeFilePath(path), contentOf(path));
    }
    return files;
}

QStringList messagesIn(const LogStore &log)
{
    QStringList messages;
    for (const LogEntry &entry : log.entries())
        messages << entry.message;
    return messages;
}

QProcessEnvironment fromAnotherSession(const QString &runtimeFolder)
{
    // This is a copy, so the changes don't touch the running process.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (runtimeFolder.isEmpty())
        environment.remove("XDG_RUNTIME_DIR");
    else
        environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    return environment;
}
