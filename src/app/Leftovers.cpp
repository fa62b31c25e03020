#include "app/Leftovers.h"

#include "core/Files.h"
#include "core/Log.h"

#include <QDirIterator>

using namespace Qt::StringLiterals;

QList<Leftovers::Place> Leftovers::places(const QString &dataFolder, const RobloxPaths &roblox,
                                          const MinecraftPaths &minecraft)
{
    // Where Oryn replaces files or puts new ones in. The user's own files may lie there too.
    QList<Place> places{
        {.folder = dataFolder},
        // With the backups that the app's mods leave.
        {.folder = roblox.support(), .below = true},
        {.folder = minecraft.root()},
    };
    // Where the mods and the FastFlags go.
    if (const auto app = roblox.app())
        places.append({*app, true});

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
    }
    return places;
}

QStringList Leftovers::sweep(const QList<Place> &places, const QDateTime &before)
{
    QStringList removed;
    for (const Place &place : places) {
        QStringList found;
        QDirIterator items(place.folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                           place.below ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        while (items.hasNext()) {
            const QFileInfo item = items.nextFileInfo();
            const auto holds = [&](const QString &folder) { return item.filePath().startsWith(folder + '/'); };
            if (!item.isSymLink() && Files::isTemporary(item.fileName()) && item.lastModified() < before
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
