/*
 * Settles which folder holds the data: migrate picks the path, and the constructor then tries to
 * make a folder there.
 */
#include "core/AppPaths.h"

#include "core/Files.h"
#include "core/Log.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

AppPaths::AppPaths(const QString &base)
    : m_support(migrate(base))
{
    try {
        Files::makeFolder(m_support);
    } catch (const Error &) {
        // That shows when the first save fails.
    }
}

QString AppPaths::folderIn(const QString &base)
{
    return base + "/Oryn";
}

QString AppPaths::migrate(const QString &base)
{
    const QString current = folderIn(base);
    const QString name = QFileInfo(current).fileName();
    const QFileInfo older(base + "/Tov Launcher");
    // isDir follows links, so the link that a move leaves at the old path has to be ruled out by
    // itself.
    if (Files::exists(current) || older.isSymLink() || !older.isDir())
        return current;

    try {
        Files::rename(older.filePath(), current);
    } catch (const Error &error) {
        Log::data.error(u"Couldn't move data folder to %1: %2"_s.arg(name, errorText(error)));
        // The old folder stays in use, so support() then differs from folderIn(base).
        return older.filePath();
    }
    QFile::link(current, older.filePath());
    Log::data.notice("Moved data folder to " + name);
    return current;
}
