#include "app/Leftovers.h"

#include "core/Log.h"

#include <QDirIterator>

using namespace Qt::StringLiterals;

namespace {

// The name that a saved file takes until it is complete: its own, then a dot and six random letters.
constexpr char inProgress[] = R"(\.[A-Za-z]{6})";

QRegularExpression exactly(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

} // namespace

QList<Leftovers::Place> Leftovers::places(const QString &dataFolder, const QString &robloxFolder,
                                          const MinecraftPaths &minecraft, const QString &settingsFile)
{
    // Oryn writes only its JSON files straight into these folders of its own.
    const QRegularExpression savedJson = exactly(u".+\\.json%1"_s.arg(inProgress));
    QList<Place> places{
        {.folder = dataFolder, .names = savedJson},
        {.folder = robloxFolder, .names = savedJson},
        {.folder = minecraft.root(), .names = savedJson},
    };
    if (const QFileInfo settings(settingsFile); !settings.fileName().isEmpty())
        places.append({settings.path(), exactly(QRegularExpression::escape(settings.fileName()) + inProgress)});

    // The installer's downloads, and its documents and markers. Nothing else writes there but its own tools.
    const QRegularExpression installing =
        exactly(u".+\\.part(%1)?|.+\\.json%1|\\.oryn-(extracted|java|manifest|installing)%1"_s.arg(inProgress));
    for (const QString &tree : {minecraft.libraries(), minecraft.assets(), minecraft.root() + "/versions",
                                minecraft.root() + "/installers", minecraft.runtimes()})
        places.append({tree, installing, true});

    // The game's folder is the player's, so only a mod download's own name is taken from it.
    const QRegularExpression modDownload = exactly(u"\\.oryn-[0-9a-f]{32}\\.part(%1)?"_s.arg(inProgress));
    const QRegularExpression instanceId = exactly("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    QDirIterator instances(minecraft.root() + "/instances", QDir::Dirs | QDir::NoDotAndDotDot);
    while (instances.hasNext()) {
        const QString id = instances.nextFileInfo().fileName();
        if (!instanceId.match(id).hasMatch())
            continue;
        places.append({.folder = minecraft.instanceFolder(QUuid(id)), .names = savedJson});
        places.append({.folder = minecraft.modsDir(QUuid(id)), .names = modDownload});
    }
    return places;
}

QStringList Leftovers::sweep(const QList<Place> &places, const QDateTime &before)
{
    QStringList removed;
    for (const Place &place : places) {
        QDirIterator files(place.folder, QDir::Files | QDir::Hidden,
                           place.below ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        while (files.hasNext()) {
            const QFileInfo file = files.nextFileInfo();
            if (file.isSymLink() || !place.names.match(file.fileName()).hasMatch() || file.lastModified() >= before)
                continue;
            if (QFile::remove(file.filePath()))
                removed << file.filePath();
            else
                Log::data.error(u"Couldn't remove %1, left over from a save that was cut off"_s.arg(file.filePath()));
        }
    }
    if (!removed.isEmpty())
        Log::data.notice(u"Removed %1 files left over from saves that were cut off"_s.arg(removed.size()));
    return removed;
}
