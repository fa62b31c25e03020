/*
 * Manages the mods of the selected instance: listing, installing, switching, removing and updating
 * them. select and reload lead to refresh, where rescan reads the folder on a worker thread and
 * publishes the list, and identifyUnknown then looks up the files without an identity. Changes to
 * files go through a ModFolder and raise m_generation, which makes a scan under way start over.
 * The selection can change during any co_await, so the coroutines keep the instance's id and
 * compare it again before they touch the shown list.
 */
#include "minecraft/mods/MinecraftMods.h"

#include "core/Log.h"
#include "core/Observable.h"

using namespace Qt::StringLiterals;

namespace {

/// Whether installing `version` would change the file: a version whose file is this one is no update.
bool replaces(const ModrinthVersion &version, const MCInstalledMod &mod)
{
    return version.primaryFile().value_or(ModrinthFile()).hashes.value("sha1") != mod.sha1;
}

QMap<QString, ModrinthVersion> updatesFor(const QList<MCInstalledMod> &mods, const Modrinth::VersionsByHash &newest)
{
    QMap<QString, ModrinthVersion> updates;
    for (const MCInstalledMod &mod : mods) {
        // The answer is looked up by the digest of the file on disk, so a file that the catalogue
        // gave no version for gets no update.
        const auto version = newest.find(mod.sha1);
        if (version != newest.end() && replaces(*version, mod))
            updates.insert(mod.filename, *version);
    }
    return updates;
}

/// The updates still to do for the files listed. A file that has gone, or has become its new version, needs none; an
/// update whose index couldn't be saved leaves it so.
QMap<QString, ModrinthVersion> stillDue(QMap<QString, ModrinthVersion> updates, const QList<MCInstalledMod> &mods)
{
    // If a.jar was to become b.jar, the entry for a.jar goes because no such file is listed any
    // more. If the name stayed, it goes once the digest is the new version's.
    updates.removeIf([&](const auto &update) {
        const auto mod = std::ranges::find(mods, update.key(), &MCInstalledMod::filename);
        return mod == mods.end() || !replaces(update.value(), *mod);
    });
    return updates;
}

ModrinthProject projectOf(const MCInstalledMod &mod, const ModrinthVersion &update)
{
    if (mod.meta)
        return {.id = mod.meta->projectId, .title = mod.meta->title, .iconURL = mod.meta->iconURL};
    // Without an identity the update supplies the project's id, and the file's name has to serve
    // as the title.
    return {.id = update.projectId, .title = mod.title()};
}

} // namespace

std::optional<ModTarget> modTarget(const MCInstance &instance)
{
    // install and checkUpdates test the loader themselves before they dereference the result.
    if (!instance.loader)
        return std::nullopt;
    return ModTarget{.game = instance.versionId, .loader = MCLoader::key(instance.loader->kind)};
}

MinecraftMods::MinecraftMods(MinecraftInstanceStore &store, Modrinth &modrinth, platform::Desktop &desktop)
    : m_store(store)
    , m_modrinth(modrinth)
    , m_desktop(desktop)
    , m_fetcher(modrinth)
{
    // An edit in the store can change the selected instance's version or loader, or remove the
    // instance.
    connect(&store, &MinecraftInstanceStore::changed, this, &MinecraftMods::dropOutdatedUpdates);
}

QSet<QString> MinecraftMods::installedProjects() const
{
    QSet<QString> ids;
    for (const MCInstalledMod &mod : m_mods) {
        if (mod.meta)
            ids.insert(mod.meta->projectId);
    }
    return ids;
}

void MinecraftMods::clearError()
{
    publish(this, m_errorMessage, std::nullopt, &MinecraftMods::changed);
}

Task<> MinecraftMods::select(std::optional<QUuid> id)
{
    // An empty list is read again even for the same instance, since it may be empty only because
    // nothing was loaded yet.
    if (id == m_instanceId && !m_mods.isEmpty())
        co_return;
    m_instanceId = id;
    // Cleared and announced before the wait, so the previous instance's mods aren't shown under
    // the new selection.
    m_mods.clear();
    m_updates.clear();
    emit changed();
    co_await reload();
}

Task<> MinecraftMods::reload()
{
    // Without a selection the null id matches nothing in rescan, which then ends at once.
    return refresh(m_instanceId.value_or(QUuid()));
}

Task<> MinecraftMods::install(ModrinthProject project)
{
    const auto instance = selected();
    if (!instance || !instance->loader || busy().contains(project.id))
        co_return;
    // The downloads belong to this instance even if the user selects another one meanwhile.
    const QUuid id = instance->id;
    auto working = begin({id, Work::Changing, project.id});
    try {
        QList<FetchedMod> fetched = co_await m_fetcher.withDependencies(project, *modTarget(*instance),
                                                                        folder(id).projects(), m_lifetime.token());
        // All files are staged before the first one is added, so an error in between ends the
        // install with none of them added.
        for (FetchedMod &mod : fetched)
            mod = co_await stage(id, mod);

        // Nothing suspends between this and files.add, so a scan that overlaps the change sees the
        // new number when it resumes and reads the folder again.
        ++m_generation;
        ModFolder files = folder(id);
        // Another install may have brought the same dependency in the meantime, perhaps in another version.
        const QSet<QString> present = files.projects();
        fetched.removeIf([&](const FetchedMod &mod) { return present.contains(mod.meta.projectId); });
        files.add(fetched);
    } catch (const std::exception &error) {
        working.reset();
        fail(u"Couldn't install %1: %2"_s.arg(project.title, errorText(error)));
    }
    // A file that couldn't be taken back stays, so the list is read again either way. A success has ended once the
    // folder is read: asking the catalogue about other files may take as long as a silent service makes it.
    if (co_await rescan(id)) {
        working.reset();
        co_await identifyUnknown(id);
    }
}

void MinecraftMods::setEnabled(const MCInstalledMod &mod, bool on)
{
    if (!selected() || mod.enabled == on)
        return;
    try {
        folder(*m_instanceId).setEnabled(mod, on);
    } catch (const std::exception &error) {
        fail(u"Couldn't %1 %2: %3"_s.arg(on ? u"enable"_s : u"disable"_s, mod.title(), errorText(error)));
        return;
    }
    ++m_generation;
    // The row is changed in place and no scan is started. One already under way repeats because of
    // the new generation.
    if (const qsizetype row = m_mods.indexOf(mod); row >= 0) {
        m_mods[row].enabled = on;
        emit changed();
    }
}

void MinecraftMods::remove(const MCInstalledMod &mod)
{
    if (!selected())
        return;
    // Raised before the attempt, because a failed one may have changed the folder too.
    ++m_generation;
    try {
        folder(*m_instanceId).trash(mod);
    } catch (const std::exception &error) {
        fail(errorText(error));
        // The file may be in the Trash by now, with only the index left unwritten.
        detach(refresh(*m_instanceId));
        return;
    }
    m_updates.remove(mod.filename);
    // Compared by name on disk, so removing a.jar keeps the row of a.jar.disabled.
    m_mods.removeIf([name = mod.nameOnDisk()](const MCInstalledMod &other) { return other.nameOnDisk() == name; });
    emit changed();
}

Task<> MinecraftMods::checkUpdates()
{
    const auto instance = selected();
    if (!instance || !instance->loader)
        co_return;
    const auto working = begin({instance->id, Work::Checking});
    QStringList digests;
    for (const MCInstalledMod &mod : m_mods)
        digests << mod.sha1;
    try {
        const auto newest = co_await m_modrinth.updates(digests, *modTarget(*instance), m_lifetime.token());
        // The answer is about another instance's files by now.
        if (m_instanceId != instance->id)
            co_return;
        // This records the target that was asked about, not the current one. If the instance went
        // from 1.20.1 to 1.21 during the wait, dropOutdatedUpdates finds the two different and
        // empties the map again.
        m_updatesTarget = modTarget(*instance);
        publish(this, m_updates, updatesFor(m_mods, newest), &MinecraftMods::changed);
        dropOutdatedUpdates();
    } catch (const std::exception &error) {
        fail(errorText(error));
    }
}

Task<> MinecraftMods::update(MCInstalledMod mod)
{
    if (!selected() || !m_updates.contains(mod.filename) || busy().contains(mod.filename))
        co_return;
    const QUuid id = *m_instanceId;
    // Copied before the first wait, since m_updates may be replaced or cleared during it.
    const ModrinthVersion version = m_updates.value(mod.filename);
    const auto working = begin({id, Work::Changing, mod.filename});
    try {
        const FetchedMod fetched = co_await m_fetcher.download(version, projectOf(mod, version), m_lifetime.token());
        const FetchedMod staged = co_await stage(id, fetched);
        ++m_generation;
        folder(id).replace(mod, staged);
        // After a change of selection m_updates belongs to another instance, which may have a file
        // of the same name.
        if (m_instanceId == id && m_updates.remove(mod.filename))
            emit changed();
    } catch (const std::exception &error) {
        fail(u"Couldn't update %1: %2"_s.arg(mod.title(), errorText(error)));
    }
    // Runs after a failure too, as the folder may have been changed part of the way.
    co_await refresh(id);
}

Task<> MinecraftMods::updateAll()
{
    const auto id = m_instanceId;
    // Each update publishes a new m_mods, so the loop goes over a copy. update itself skips the
    // mods that have none due, and a change of selection skips the rest.
    for (const MCInstalledMod &mod : QList(m_mods)) {
        if (m_instanceId == id)
            co_await update(mod);
    }
}

std::optional<MCInstance> MinecraftMods::selected() const
{
    // Also empty when the selected instance has been deleted from the store.
    return m_instanceId ? m_store.instance(*m_instanceId) : std::nullopt;
}

ModFolder MinecraftMods::folder(const QUuid &id) const
{
    return {m_store.paths().modsDir(id), m_store.paths().instanceFolder(id), m_desktop};
}

QSet<QString> MinecraftMods::marks(Work::Kind kind) const
{
    QSet<QString> marks;
    for (const Work &work : m_work) {
        if (work.instanceId == m_instanceId && work.kind == kind)
            marks.insert(work.mark);
    }
    return marks;
}

std::shared_ptr<void> MinecraftMods::begin(const Work &work)
{
    m_work << work;
    emit changed();
    // The pointer is null and serves only for its deleter, which ends the work when the last copy
    // goes, be it by reset, return or exception. Testing the pointer itself would always give
    // false. The token is checked before m_work is touched, because the deleter may run after this
    // object's lifetime has ended.
    return {nullptr, [this, work, alive = m_lifetime.token()](void *) {
                if (!alive.isCancelled() && m_work.removeOne(work))
                    emit changed();
            }};
}

Task<> MinecraftMods::refresh(QUuid id)
{
    if (co_await rescan(id))
        co_await identifyUnknown(id);
}

Task<bool> MinecraftMods::rescan(QUuid id)
{
    const auto isShown = [this, id] { return m_instanceId == id && selected(); };
    if (!isShown())
        co_return false;
    const auto working = begin({id, Work::Loading});
    // The worker gets copies of what it needs and doesn't touch this object, which belongs to the
    // main thread.
    const auto scan = [files = m_files, modsDir = m_store.paths().modsDir(id)] { return files->scan(modsDir); };

    QList<MCInstalledMod> scanned;
    // The value -1 forces the first pass. If the generation is 4 when a scan starts and a removal
    // makes it 5, the result may be stale and the loop scans again; it ends once the number held
    // still for a whole scan.
    for (int seen = -1; seen != m_generation;) {
        seen = m_generation;
        scanned = co_await inBackground(scan, m_lifetime.token());
    }
    if (!isShown())
        co_return false;
    // A scan knows no identities, so paired adds them. The updates come second because stillDue
    // compares them with the new list.
    publish(this, m_mods, folder(id).paired(scanned), &MinecraftMods::changed);
    publish(this, m_updates, stillDue(m_updates, m_mods), &MinecraftMods::changed);
    co_return true;
}

Task<> MinecraftMods::identifyUnknown(QUuid id)
{
    // m_mods is taken to be the list of `id`, so this has to follow a rescan that returned true
    // without a wait in between.
    QList<MCInstalledMod> unknown = m_mods;
    unknown.removeIf([](const MCInstalledMod &mod) { return mod.meta.has_value(); });
    if (unknown.isEmpty())
        co_return;
    try {
        const auto found = co_await m_fetcher.identify(unknown, m_lifetime.token());
        // A deleted instance gets no index written. One that is merely no longer shown still does,
        // and only the list on screen is left alone.
        if (!m_store.instance(id))
            co_return;
        ModFolder files = folder(id);
        files.identify(found);
        if (m_instanceId == id)
            publish(this, m_mods, files.paired(m_mods), &MinecraftMods::changed);
    } catch (const std::exception &error) {
        // The mods are already listed and stay usable under their file names, so this isn't shown
        // as an error.
        Log::minecraft.info("Mod lookup failed: " + errorText(error));
    }
}

Task<FetchedMod> MinecraftMods::stage(QUuid id, FetchedMod mod)
{
    // Writing would bring a deleted instance's folder back.
    if (!m_store.instance(id))
        throw Error("Its instance was deleted.");
    // The path is worked out here and captured by value, so the worker doesn't use the store.
    const auto write = [mod, modsDir = m_store.paths().modsDir(id)] { return ModFolder::stage(modsDir, mod); };
    co_return co_await inBackground(write, m_lifetime.token());
}

void MinecraftMods::dropOutdatedUpdates()
{
    // Updates for the version or loader that an instance used to have would break it.
    if (const auto instance = selected(); !instance || modTarget(*instance) != m_updatesTarget)
        publish(this, m_updates, {}, &MinecraftMods::changed);
}

void MinecraftMods::fail(const QString &message)
{
    publish(this, m_errorMessage, message, &MinecraftMods::changed);
}
