/*
 * Changes the files in a mods folder and keeps a JSON index of their identities in step. A
 * download is first staged under a temporary name in the same folder, then renamed into place, and
 * the index is written last. Index keys are the mods' file names without regard to whether they
 * are enabled; only the name on disk depends on that. The index is read once, in the constructor,
 * and written back whole, so two objects for one instance that overlap could overwrite each
 * other's entries.
 */
#include "minecraft/mods/ModFolder.h"

#include "core/Files.h"
#include "core/Log.h"

#include <QDir>
#include <ranges>

using namespace Qt::StringLiterals;

ModFolder::ModFolder(QString modsDir, const QString &instanceFolder, platform::Desktop &desktop)
    : m_modsDir(std::move(modsDir))
    , m_desktop(desktop)
    , m_indexFile(instanceFolder + "/oryn-mods.json", DataFile::Style::Pretty)
{
    // Without a loaded index the object starts with an empty one, and the files simply have no
    // identity.
    if (auto index = m_indexFile.load([](const StrictJson &json) { return json.map(MCModMeta::fromJson); }))
        m_index = std::move(*index);
}

FetchedMod ModFolder::stage(const QString &modsDir, FetchedMod mod)
{
    // Not a ".jar", which a loader would take for a mod.
    const QString path = Files::temporaryFor(Files::joinName(modsDir, mod.filename) + ".part");
    Files::makeFolder(modsDir);
    try {
        // Takes the bytes out of `mod`, so the returned value doesn't keep a whole file in memory
        // beside the one on disk.
        Files::replace(path, std::exchange(mod.bytes, {}));
    } catch (const FileError &error) {
        throw FileError("save", mod.filename, error.code);
    }
    // The file lives as long as the last copy of this pointer. Once `put()` has renamed it,
    // nothing is left at the old path and the removal has no effect.
    mod.staged.reset(new QString(path), [](const QString *leftover) {
        QFile::remove(*leftover);
        delete leftover;
    });
    return mod;
}

QList<MCInstalledMod> ModFolder::paired(QList<MCInstalledMod> mods) const
{
    for (MCInstalledMod &mod : mods) {
        const auto entry = m_index.find(mod.filename);
        // Assigned in both cases, so an identity that the caller's list still carried is cleared
        // when the index has none.
        mod.meta = entry == m_index.end() ? std::nullopt : std::optional(*entry);
    }
    return mods;
}

QSet<QString> ModFolder::projects() const
{
    QSet<QString> ids;
    for (const auto &[filename, meta] : m_index.asKeyValueRange()) {
        if (holds(filename))
            ids.insert(meta.projectId);
    }
    return ids;
}

void ModFolder::identify(const QMap<QString, MCModMeta> &found)
{
    for (const auto &[filename, meta] : found.asKeyValueRange()) {
        // The lookup takes time, and meanwhile a file may have gone or been given an identity by
        // an install. An existing entry wins.
        if (!m_index.contains(filename) && holds(filename))
            m_index.insert(filename, meta);
    }
    saveIndex();
}

void ModFolder::add(const QList<FetchedMod> &mods)
{
    struct Placed {
        QString path;
        /// A copy of the file that was there before, if any.
        std::shared_ptr<const QString> before;
    };
    // Kept to restore the index in memory, since `put()` changes it mod by mod.
    const QMap<QString, MCModMeta> index = m_index;
    QList<Placed> placed;
    try {
        for (const FetchedMod &mod : mods) {
            Placed file{.path = path(mod.filename, true)};
            // A file of that name that isn't known as this project is replaced, so it is kept until the index is saved.
            if (const auto bytes = Files::exists(file.path) ? Files::read(file.path) : std::nullopt)
                file.before = stage(m_modsDir, {.filename = mod.filename, .bytes = *bytes}).staged;
            // Noted before the move, so a failure inside `put()` is undone as well.
            placed << file;
            put(mod, true);
        }
        saveIndex();
    } catch (const std::exception &) {
        // Backwards, because two mods may share a file name. The second one's backup is then the
        // first one's file: undoing the second brings that back, and undoing the first restores
        // what was there originally.
        for (const Placed &file : std::views::reverse(placed)) {
            try {
                if (file.before)
                    Files::rename(*file.before, file.path);
                else
                    Files::remove(file.path);
            } catch (const std::exception &error) {
                // Only logged, so the remaining files are still taken back and the caller gets the
                // error that caused all this.
                Log::minecraft.error(
                    u"Couldn't take back %1: %2"_s.arg(QFileInfo(file.path).fileName(), errorText(error)));
            }
        }
        m_index = index;
        throw;
    }
}

void ModFolder::replace(const MCInstalledMod &old, const FetchedMod &mod)
{
    if (!holds(old.filename))
        return;
    // The switch may have been flipped during the download.
    const bool enabled = Files::exists(path(old.filename, old.enabled)) ? old.enabled : !old.enabled;
    // The old version leaves first: a loader refuses to start with two versions of one mod.
    if (mod.filename != old.filename)
        moveToTrash(path(old.filename, enabled));
    // With an unchanged file name nothing went to the Trash, and this rename takes the place of
    // the old file.
    put(mod, enabled);
    // Does nothing when the name is unchanged, as the new file now holds it. Otherwise the old
    // entry goes, unless a copy in the other state remains.
    forgetIfGone(old.filename);
    saveIndex();
}

void ModFolder::setEnabled(const MCInstalledMod &mod, bool on)
{
    const QString from = path(mod.filename, mod.enabled);
    const QString to = path(mod.filename, on);
    // Keeps a file that already has the other state's name from being overwritten. Asking for the
    // state that the mod is already in also ends here, because both paths are then the same. The
    // index needs no change, as its key is the same in both states.
    if (Files::exists(to))
        throw Error(QFileInfo(to).fileName() + " already exists.");
    Files::rename(from, to);
}

void ModFolder::trash(const MCInstalledMod &mod)
{
    // A file that has already gone is no error; its index entry is still dropped below.
    if (const QString file = path(mod.filename, mod.enabled); Files::exists(file))
        moveToTrash(file);
    forgetIfGone(mod.filename);
    saveIndex();
}

QString ModFolder::path(const QString &filename, bool enabled) const
{
    return m_modsDir + '/' + MCInstalledMod::nameOnDisk(filename, enabled);
}

bool ModFolder::holds(const QString &filename) const
{
    return Files::exists(path(filename, true)) || Files::exists(path(filename, false));
}

void ModFolder::moveToTrash(const QString &path)
{
    if (!m_desktop.moveToTrash(path))
        throw Error(u"Couldn't move %1 to the Trash."_s.arg(QFileInfo(path).fileName()));
}

// Needs a mod that has been through `stage()`, since `staged` is dereferenced. It changes the
// index in memory only, so the caller must call `saveIndex()` afterwards.
void ModFolder::put(const FetchedMod &mod, bool enabled)
{
    Files::rename(*mod.staged, Files::joinName(m_modsDir, MCInstalledMod::nameOnDisk(mod.filename, enabled)));
    m_index.insert(mod.filename, mod.meta);
    Log::minecraft.notice(u"Installed mod %1 %2"_s.arg(mod.meta.title, mod.meta.versionNumber));
}

void ModFolder::forgetIfGone(const QString &filename)
{
    if (!holds(filename))
        m_index.remove(filename);
}

void ModFolder::saveIndex()
{
    QJsonObject json;
    for (const auto &[filename, meta] : m_index.asKeyValueRange())
        json.insert(filename, meta.toJson());
    QDir().mkpath(QFileInfo(m_indexFile.path()).path());
    // A change whose identities weren't written must not look done; the files found later are identified again.
    m_indexFile.saveOrThrow(json);
}
