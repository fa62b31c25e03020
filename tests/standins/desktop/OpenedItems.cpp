/*
 * Puts a small script named xdg-open first on PATH and reads back the log it writes. Opened items
 * pass from the calling process to the script and through its log file to all(), and the old PATH
 * returns at the end.
 */
#include "standins/desktop/OpenedItems.h"

#include <QFile>

OpenedItems::OpenedItems()
{
    QFile script(m_folder.filePath("xdg-open"));
    // Each argument gets a line of its own in a log beside the script.
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >>\"$0.log\"\n") < 0
        || !script.setPermissions(QFile::ReadOwner | QFile::ExeOwner))
        qFatal("Couldn't write %s", qUtf8Printable(script.fileName()));
    qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + m_oldPath);
}

OpenedItems::~OpenedItems()
{
    qputenv("PATH", m_oldPath);
}

QStringList OpenedItems::all() const
{
    QFile log(m_folder.filePath("xdg-open.log"));
    // There is no log before the first opening, which counts as an empty list.
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts)
                                         : QStringList();
}

void OpenedItems::clear()
{
    QFile::remove(m_folder.filePath("xdg-open.log"));
}
