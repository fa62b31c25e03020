#include "app/Leftovers.h"

#include "core/Files.h"
#include "core/Log.h"

#include <QDirIterator>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

/// Of a link itself, not of its target, which may be of any age: a copy of a link is staged as a link. Every system
/// gives it in whole seconds, counted up here so that nothing is taken for older than it is.
QDateTime lastWritten(const QString &path)
{
    struct stat item{};
    if (::lstat(QFile::encodeName(path).constData(), &item) != 0)
        return QDateTime::currentDateTimeUtc();
    return QDateTime::fromSecsSinceEpoch(qint64(item.st_mtime) + 1, Qt::UTC);
}

/// Where a folder that the user or an app has placed leads, through links of its own: a link on the list isn't walked.
QString realFolder(const QString &path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

} // namespace

QList<Leftovers::Place> Leftovers::places(const QString &dataFolder, const RobloxPaths &roblox,
                                          const MinecraftPaths &minecraft)
{
    // Where Oryn replaces files or puts new ones in. The user's own files may lie there too.
    QList<Place> places{
        {.folder = realFolder(dataFolder)},
        // With the backups that the app's mods leave.
        {.folder = roblox.support(), .below = true},
        {.folder = minecraft.root()},
    };
    // Where the mods and the FastFlags go, and where an update's copy waits to take the app's place.
    if (const auto app = roblox.app()) {
        places.append({realFolder(*app), true});
        places.append({.folder = QFileInfo(QFileInfo(*app).canonicalFilePath()).path()});
    }
    // Where the login guard puts the app's own login back.
    for (const QString &file : {roblox.cookieFile(), roblox.storageFile()})
        places.append({.folder = realFolder(QFileInfo(file).path())});

    // The installer's downloads, documents and markers.
    for (const QString &tree : {minecraft.libraries(), minecraft.assets(), minecraft.root() + "/versions",
                                minecraft.root() + "/installers", minecraft.runtimes()})
        places.append({tree, true});

    const QRegularExpression instanceId(
        QRegularExpression::anchoredPattern("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"));
    QDirIterator instances(minecraft.root() + "/instances", QDir::Dirs | QDir::NoDotAndDotDot);
    while (instances.hasNext()) {
        const QString id = instances.nextFileInfo().fileName();
        if (!instanceId.match(id).hasMatch())
            continue;
        places.append({.folder = minecraft.instanceFolder(QUuid(id))});
        places.append({.folder = minecraft.modsDir(QUuid(id))});
        // The copies of the assets for versions that look for them by name.
        places.append({.folder = minecraft.gameFolder(QUuid(id)) + "/resources", .below = true});
    }
    return places;
}

QStringList Leftovers::sweep(const QList<Place> &places, const QDateTime &before)
{
    QStringList removed;
    for (const Place &place : places) {
        // Such as an instance's resources kept with another game's: the folder it leads to is the user's own.
        if (QFileInfo(place.folder).isSymLink())
            continue;
        QStringList found;
        // Links that lead nowhere count among the system's files.
        QDirIterator items(place.folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           place.below ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        while (items.hasNext()) {
            const QFileInfo item = items.nextFileInfo();
            const auto holds = [&](const QString &folder) { return item.filePath().startsWith(folder + '/'); };
            if (Files::isTemporary(item.fileName()) && lastWritten(item.filePath()) < before
                && std::ranges::none_of(found, holds))
                found << item.filePath();
        }
        for (const QString &path : std::as_const(found)) {
            try {
                Files::remove(path);
                removed << path;
            } catch (const FileError &) {
                Log::data.error(u"Couldn't remove %1, left over from a save that was cut off"_s.arg(path));
            }
        }
    }
    if (!removed.isEmpty())
        Log::data.notice(u"Removed %1 files left over from saves that were cut off"_s.arg(removed.size()));
    return removed;
}
