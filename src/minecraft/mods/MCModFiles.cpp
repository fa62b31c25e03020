/*
 * Lists the jars of a folder with their digests, and reuses a digest while the file's stamp is
 * unchanged.
 */
#include "minecraft/mods/MCModFiles.h"

#include "minecraft/install/GameFile.h"

#include <QDir>

QList<MCInstalledMod> MCModFiles::scan(const QString &folder)
{
    // Held for the whole scan, so scans run one after another and `known` stays valid.
    const QMutexLocker lock(&m_mutex);
    // Taking the old digests out and storing only those seen now forgets files that have gone.
    const QHash<QString, Digest> before = m_known.take(folder);
    QHash<QString, Digest> &known = m_known[folder];

    QList<MCInstalledMod> mods;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString name = file.fileName();
        const bool enabled = !name.endsWith(MCInstalledMod::disabledSuffix);
        const QString filename = enabled ? name : name.chopped(MCInstalledMod::disabledSuffix.size());
        if (!filename.endsWith(".jar"))
            continue;

        const Stamp stamp{file.size(), file.lastModified(), file.metadataChangeTime()};
        const auto remembered = before.find(name);
        const bool isUnchanged = remembered != before.end() && remembered->stamp == stamp;
        // Digests are remembered by name on disk, so a file that was just enabled or disabled is
        // read again.
        if (const auto sha1 = isUnchanged ? remembered->sha1 : sha1OfFile(file.filePath())) {
            known.insert(name, {stamp, *sha1});
            mods.append({.filename = filename, .enabled = enabled, .sha1 = *sha1, .size = stamp.size});
        }
    }
    return mods;
}
