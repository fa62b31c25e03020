#include "roblox/client/ModOverlay.h"

#include "core/Files.h"
#include "core/Log.h"
#include "roblox/web/LauncherError.h"

#include <QDirIterator>
#include <cerrno>
#include <filesystem>

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;

namespace {

/// The record holds an entry of some 50 to 100 bytes for each mod, and even a pack that changes the look of the whole
/// app replaces a few thousand of its files. Each entry is weighed against the app's files at every restore, so a
/// record far larger is none of Oryn's, and would hold up the launch for seconds, or for minutes.
constexpr qint64 largestRecord = 1 << 20;

QString resourcesOf(const QString &app)
{
    return app + "/Contents/Resources";
}

/// "a/b" and then "a" for "a/b/c".
QStringList parentsOf(QString path)
{
    QStringList parents;
    while (path.contains('/')) {
        path.truncate(path.lastIndexOf('/'));
        parents << path;
    }
    return parents;
}

/// A place that can't be looked into is a failure: taking it for empty would skip a backup.
bool isThere(const QString &path)
{
    std::error_code code;
    const fs::file_status status = fs::symlink_status(path.toStdString(), code);
    if (code && status.type() != fs::file_type::not_found)
        throw FileError("read", path, code);
    return fs::exists(status);
}

bool isFolder(const QString &path)
{
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path.toStdString(), ignored));
}

/// Where an item steps out of the way of the one that takes its place. There is one such name for each path, so the
/// next change at that path clears what an interrupted one left.
QString aside(const QString &path)
{
    const QFileInfo item(path);
    return item.path() + "/.oryn-old-" + item.fileName();
}

void moveInto(const QString &from, const QString &to)
{
    try {
        Files::rename(from, to);
    } catch (const FileError &error) {
        throw FileError("replace", to, error.code);
    }
}

/// Copies beside `to` and renames the copy into its place, so that, wherever the work stops, `to` holds the old item
/// or the new one, whole: Roblox can't start over an empty file, and a backup that isn't whole is no backup. Folders,
/// links and permissions are copied as they are. A copy that a kill leaves, the next start sweeps away.
void copyOver(const QString &from, const QString &to)
{
    Files::makeFolder(QFileInfo(to).path());
    const QString staged = Files::temporaryFor(to);
    std::error_code code;
    fs::copy(from.toStdString(), staged.toStdString(), fs::copy_options::recursive | fs::copy_options::copy_symlinks,
             code);
    if (code) {
        std::error_code ignored;
        fs::remove_all(staged.toStdString(), ignored);
        throw FileError("copy", from, code);
    }
    // A rename puts a folder only in the place of an empty one, and nothing else in the place of a folder, so a
    // folder on either side steps aside for the moment between two renames.
    if (isThere(to) && (isFolder(to) || isFolder(staged))) {
        const QString old = aside(to);
        Files::remove(old);
        moveInto(to, old);
        try {
            moveInto(staged, to);
        } catch (const FileError &) {
            // Until the next change at this path, the old item would be missing from its place.
            std::error_code ignored;
            fs::rename(old.toStdString(), to.toStdString(), ignored);
            fs::remove_all(staged.toStdString(), ignored);
            throw;
        }
        Files::remove(old);
    } else {
        moveInto(staged, to);
    }
}

bool isFile(const QString &path)
{
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(path.toStdString(), ignored));
}

/// Whether `item` is a file with just the bytes of the file `model`.
bool isCopyOf(const QString &item, const QString &model)
{
    if (!isFile(item) || !isFile(model) || QFileInfo(item).size() != QFileInfo(model).size())
        return false;
    QFile one(item);
    QFile other(model);
    errno = 0;
    for (QFile *file : {&one, &other}) {
        if (!file->open(QIODevice::ReadOnly))
            throw FileError("read", file->fileName(), {errno ? errno : EIO, std::generic_category()});
    }
    constexpr qint64 piece = 1 << 16;
    while (!one.atEnd()) {
        if (one.read(piece) != other.read(piece))
            return false;
    }
    if (one.error() != QFile::NoError || other.error() != QFile::NoError)
        throw FileError("read", item, std::make_error_code(std::errc::io_error));
    return other.atEnd();
}

/// Whether `item` is `other` once more: a file byte for byte, a link by its target. A folder passes for its like
/// unopened.
bool isLike(const QString &item, const QString &other)
{
    std::error_code ignored;
    const fs::file_type type = fs::symlink_status(item.toStdString(), ignored).type();
    if (type != fs::symlink_status(other.toStdString(), ignored).type())
        return false;
    if (type == fs::file_type::symlink)
        return QFileInfo(item).symLinkTarget() == QFileInfo(other).symLinkTarget();
    return type != fs::file_type::regular || isCopyOf(item, other);
}

/// Where the resources really are, with a slash at the end.
QString insideOf(const QString &resources)
{
    return QFileInfo(resources).canonicalFilePath() + '/';
}

/// Whether a relative path of plain names leaves the resources through a linked folder.
bool leadsOut(const QString &path, const QString &resources, const QString &inside)
{
    return std::ranges::any_of(parentsOf(path), [&](const QString &parent) {
        const QFileInfo folder(resources + '/' + parent);
        return folder.isSymLink() && !(folder.canonicalFilePath() + '/').startsWith(inside);
    });
}

/// Refuses a path that leaves the resources, by its names or through a linked folder.
QString targetOf(const QString &path, const QString &resources)
{
    const QString target = Files::join(resources, path);
    if (leadsOut(path, resources, insideOf(resources)))
        throw Error(u"Refused the mod \"%1\": its folder leads out of the Roblox app."_s.arg(path));
    return target;
}

/// Takes out the paths that lead out of the resources, each told with its reason: the rest can still be undone, while
/// a change through the link would reach whatever it leads to.
QStringList takeOutLeadingOut(QStringList &paths, const QString &resources)
{
    QStringList out;
    const QString inside = insideOf(resources);
    paths.removeIf([&](const QString &path) {
        if (!leadsOut(path, resources, inside))
            return false;
        Log::data.error(u"Left %1 as it is: its folder leads out of the Roblox app"_s.arg(path));
        out << path;
        return true;
    });
    return out;
}

} // namespace

ModOverlay::ModOverlay(RobloxPaths paths)
    : m_paths(std::move(paths))
{
}

DataFile ModOverlay::record() const
{
    return DataFile(m_paths.support() + "/mods-applied.json", DataFile::Style::Compact, nullptr, largestRecord);
}

QStringList ModOverlay::availableMods() const
{
    const QString folder = QFileInfo(modsFolder()).canonicalFilePath();
    if (folder.isEmpty())
        return {};
    QStringList mods;
    for (QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
         walk.hasNext();) {
        const QString path = walk.next();
        if (walk.fileName() != ".DS_Store")
            mods << path.sliced(folder.size() + 1);
    }
    mods.sort();
    return mods;
}

qsizetype ModOverlay::appliedCount() const
{
    // Only a restore sets an unreadable record aside, since only it takes off the mods that the record has lost.
    try {
        const auto bytes = Files::read(record().path(), largestRecord);
        return bytes ? ModManifest::fromJson(StrictJson::parse(*bytes)).files.size() : 0;
    } catch (const Error &) {
        return 0;
    }
}

qsizetype ModOverlay::apply() const
{
    const auto app = m_paths.app();
    const auto version = m_paths.version();
    if (!app || !version)
        throw LauncherError(LauncherError::Kind::RobloxMissing);
    restore();

    const QStringList mods = availableMods();
    if (mods.isEmpty())
        return 0;
    const QString resources = resourcesOf(*app);
    ModManifest manifest{.robloxVersion = *version};
    record().saveOrThrow(manifest.toJson());
    noteOwnFolders(mods, resources);

    QStringList copies;
    const auto tellCopies = qScopeGuard([&] {
        if (!copies.isEmpty())
            Log::data.error(
                u"Couldn't tell whether Roblox has files of its own at %1: they were already the mods, byte "
                "for byte, so they weren't kept as Roblox's own"_s.arg(copies.join(", ")));
    });
    for (const QString &mod : mods) {
        const QString target = targetOf(mod, resources);
        const QString source = Files::join(modsFolder(), mod);
        // Such a file is most likely the copy that an earlier overlay left when its record and backups were lost, and
        // a backup of it would put the mod back at the next restore.
        const bool copy = isCopyOf(target, source);
        const bool hadOriginal = !copy && isThere(target);
        if (copy)
            copies << mod;
        if (hadOriginal)
            copyOver(target, Files::join(backups(), mod));
        manifest.files << ModManifest::Entry{.path = mod, .hadOriginal = hadOriginal};
        record().saveOrThrow(manifest.toJson());
        copyOver(source, target);
    }
    return manifest.files.size();
}

void ModOverlay::restore() const
{
    // The app may only have been moved, with the mods still in it: the record and the backups wait for its return.
    const auto app = m_paths.app();
    if (!app)
        throw LauncherError(LauncherError::Kind::RobloxMissing);
    const QString resources = resourcesOf(*app);
    DataFile file = record();
    const bool recorded = Files::exists(file.path());
    const auto manifest = file.load(&ModManifest::fromJson);
    // The record was unreadable and is now set aside, or a change that lost it left its backups behind: either way
    // mods may lie over the app that nothing else tells of.
    if (!manifest) {
        if (recorded || isThere(backups()))
            takeOffUnrecorded(resources);
        return;
    }

    const auto version = m_paths.version();
    if (!version)
        throw Error("Couldn't read Roblox's version, so the mods and their backups were left as they are.");
    if (const auto disagreement = disagreementOf(*manifest, evidenceFor(*manifest, *version, resources))) {
        // Set aside first, so that a failure on the way leaves the contents for the next try to judge again.
        const auto keptAs = file.quarantine();
        if (!keptAs)
            throw Error(u"Couldn't set mods-applied.json aside, though %1, so the mods were left as they are."_s.arg(
                *disagreement));
        Log::data.error(u"mods-applied.json doesn't agree with the app (%1); kept as %2"_s.arg(*disagreement, *keptAs));
        takeOffUnrecorded(resources);
        return;
    }

    // An update has replaced the whole app, and the mods with it.
    const QStringList leftOut = *version == manifest->robloxVersion ? undo(*manifest, resources) : QStringList();
    // The record goes first: one that outlived its backups could never be undone.
    Files::remove(file.path());
    // A backup goes only once its file is back in the app.
    const auto backedUp = [this](const QString &path) { return isThere(Files::join(backups(), path)); };
    if (std::ranges::any_of(leftOut, backedUp))
        setBackupsAside();
    else
        Files::remove(backups());
}

ModEvidence ModOverlay::evidenceFor(const ModManifest &manifest, const QString &version, const QString &resources) const
{
    ModEvidence evidence{.sameVersion = version == manifest.robloxVersion};
    if (isThere(backups()))
        evidence.backedUp = backedUpBesides({});
    const QString inside = insideOf(resources);
    for (const QString &mod : availableMods()) {
        if (!leadsOut(mod, resources, inside) && isCopyOf(Files::join(resources, mod), Files::join(modsFolder(), mod)))
            evidence.copiesInApp << mod;
    }
    return evidence;
}

QStringList ModOverlay::undo(const ModManifest &manifest, const QString &resources) const
{
    QStringList paths;
    for (const ModManifest::Entry &entry : manifest.files)
        paths << entry.path;
    const QStringList leftOut = takeOutLeadingOut(paths, resources);

    // Backwards, in case a linked folder has given one file two names.
    for (auto entry = manifest.files.rbegin(); entry != manifest.files.rend(); ++entry) {
        if (leftOut.contains(entry->path))
            continue;
        const QString target = Files::join(resources, entry->path);
        Files::remove(aside(target));
        if (entry->hadOriginal) {
            const QString backup = Files::join(backups(), entry->path);
            if (!isThere(backup))
                throw Error(u"The backup of %1 is missing, so Roblox's own file can't be put back."_s.arg(entry->path));
            copyOver(backup, target);
        } else {
            if (isThere(target))
                Files::remove(target);
            removeAddedFolders(entry->path, resources);
        }
    }
    return leftOut;
}

/// The backups mirror those of the app's folders that mods go into. Any other folder on a mod's way was made for it.
void ModOverlay::noteOwnFolders(const QStringList &mods, const QString &resources) const
{
    for (const QString &mod : mods) {
        for (const QString &parent : parentsOf(mod)) {
            if (QFileInfo(Files::join(resources, parent)).isDir())
                Files::makeFolder(Files::join(backups(), parent));
        }
    }
}

void ModOverlay::removeAddedFolders(const QString &mod, const QString &resources) const
{
    for (const QString &parent : parentsOf(mod)) {
        // This removes only a folder that is empty.
        if (!isThere(Files::join(backups(), parent)))
            QDir().rmdir(Files::join(resources, parent));
    }
}

/// Without a record the contents tell what lies in the app: a file that is byte for byte the mod for its place is the
/// mod's copy, never the app's own, and the backups hold the app's own item wherever it had one. The backups are used
/// where they are and only then set aside, so that a failure on the way leaves them for the next try.
void ModOverlay::takeOffUnrecorded(const QString &resources) const
{
    const bool backedUp = isThere(backups());
    QStringList paths = availableMods();
    if (backedUp)
        paths << backedUpBesides(paths);
    takeOutLeadingOut(paths, resources);

    qsizetype putBack = 0;
    QStringList removed;
    QStringList unlike;
    for (const QString &path : std::as_const(paths)) {
        const QString target = targetOf(path, resources);
        const QString backup = Files::join(backups(), path);
        const QString mod = Files::join(modsFolder(), path);
        // Only a mod can tell its copy; without one, the item may have been a mod's or the app's own since.
        if (!isFile(mod)) {
            if (!isLike(target, backup))
                unlike << path;
            continue;
        }
        Files::remove(aside(target));
        const bool modCopy = isCopyOf(target, mod);
        if (isThere(backup)) {
            if (modCopy || !isThere(target)) {
                copyOver(backup, target);
                ++putBack;
            } else if (!isLike(target, backup)) {
                // An update may have brought a file of its own, or the mod may have changed since it was laid.
                unlike << path;
            }
        } else if (modCopy) {
            Files::remove(target);
            // Without backups, nothing tells which folders on its way are the app's own.
            if (backedUp)
                removeAddedFolders(path, resources);
            removed << path;
        }
    }

    const QString kept = setBackupsAside().value_or("-");
    if (putBack > 0 || !removed.isEmpty())
        Log::data.notice(u"Took off the mods that had no record by their contents: put back %1 of Roblox's own files, "
                         "removed %2 mods"_s.arg(putBack)
                             .arg(removed.size()));
    if (!unlike.isEmpty())
        Log::data.error(
            u"Couldn't tell what is Roblox's own at %1: what is there is neither the mod nor its backup, so it was "
            "left as it is. The backups are kept in %2"_s.arg(unlike.join(", "), kept));
    if (!backedUp && !removed.isEmpty())
        Log::data.error(u"Couldn't tell whether Roblox has files of its own at %1: with no backups to go by, the mods "
                        "there were removed"_s.arg(removed.join(", ")));
}

/// What the backups hold for places where the mods folder has no mod any more.
QStringList ModOverlay::backedUpBesides(const QStringList &mods) const
{
    QStringList paths;
    const QString root = backups() + '/';
    for (QDirIterator walk(backups(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
         walk.hasNext();) {
        const QFileInfo item = walk.nextFileInfo();
        const QString path = item.filePath().sliced(root.size());
        const auto holds = [&](const QString &mod) { return path == mod || path.startsWith(mod + '/'); };
        // A folder is one of the app's that mods went into; a staged copy or an item that stepped aside is a kill's.
        if ((item.isDir() && !item.isSymLink()) || Files::isTemporary(item.fileName())
            || item.fileName().startsWith(".oryn-old-") || std::ranges::any_of(mods, holds))
            continue;
        paths << path;
    }
    return paths;
}

std::optional<QString> ModOverlay::setBackupsAside() const
{
    if (!isThere(backups()))
        return std::nullopt;
    const QString stem = backups() + ".unrecorded-" + QString::number(QDateTime::currentSecsSinceEpoch());
    const QString place = QFileInfo(Files::firstFreeName(stem, &Files::exists)).fileName();
    Files::rename(backups(), Files::joinName(m_paths.support(), place));
    Log::data.error(u"Mod backups without a record of their mods were kept as %1"_s.arg(place));
    return place;
}
