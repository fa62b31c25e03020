/*
 * Turns catalogue answers into identities for files and into downloads that are ready to be
 * staged. Identification goes from digest to version to project. Installing is one recursive walk:
 * a project's version is chosen and downloaded, then its required dependencies are visited the
 * same way. All the steps share one record of what has been visited, so a project that several
 * mods require is fetched once. An error in the walk ends it, and the caller gets no partial list.
 */
#include "minecraft/mods/ModFetcher.h"

#include "core/Files.h"
#include "minecraft/install/MinecraftInstallError.h"

#include <QCryptographicHash>

namespace {

struct Checksum {
    QCryptographicHash::Algorithm algorithm;
    QString digest;
};

// SHA-1 is preferred, and SHA-512 is used only when there is no SHA-1. A file with neither is
// refused rather than installed unchecked.
Checksum checksumOf(const ModrinthFile &file)
{
    if (file.hashes.contains("sha1"))
        return {QCryptographicHash::Sha1, file.hashes["sha1"]};
    if (file.hashes.contains("sha512"))
        return {QCryptographicHash::Sha512, file.hashes["sha512"]};
    throw Error(file.filename + " has no checksum, so it wasn't installed.");
}

MCModMeta metaOf(const ModrinthProject &project, const ModrinthVersion &version)
{
    return {.projectId = project.id,
            .versionId = version.id,
            .title = project.title,
            .versionNumber = version.versionNumber,
            .iconURL = project.iconURL};
}

} // namespace

ModFetcher::ModFetcher(Modrinth &modrinth)
    : m_modrinth(modrinth)
{
}

// Takes two requests, one for the versions behind the digests and one for their projects. The
// result is keyed by file name, so two files with the same bytes share a digest but each get an
// entry.
Task<QMap<QString, MCModMeta>> ModFetcher::identify(QList<MCInstalledMod> mods, CancelToken cancel)
{
    QStringList digests;
    for (const MCInstalledMod &mod : mods)
        digests << mod.sha1;
    const Modrinth::VersionsByHash versions = co_await m_modrinth.versionsByHash(digests, cancel);

    QStringList projectIds;
    for (const ModrinthVersion &version : versions)
        projectIds << version.projectId;
    projectIds.removeDuplicates();
    const QList<ModrinthProject> projects = co_await m_modrinth.projects(projectIds, cancel);

    QMap<QString, MCModMeta> found;
    for (const MCInstalledMod &mod : mods) {
        const auto version = versions.find(mod.sha1);
        if (version == versions.end())
            continue;
        // A version whose project isn't in the answer leaves its file out, as title and icon come
        // from the project.
        const auto project = std::ranges::find(projects, version->projectId, &ModrinthProject::id);
        if (project != projects.end())
            found.insert(mod.filename, metaOf(*project, *version));
    }
    co_return found;
}

Task<QList<FetchedMod>> ModFetcher::withDependencies(ModrinthProject project, ModTarget target, QSet<QString> installed,
                                                     CancelToken cancel)
{
    // The installed projects count as visited from the start, so neither they nor their own
    // requirements are looked at. If the chosen project is among them, the list comes back empty.
    const auto walk = std::make_shared<Walk>(Walk{.target = target, .visited = installed});
    co_await visit({.projectId = project.id, .project = project}, walk, cancel);
    co_return walk->fetched;
}

Task<FetchedMod> ModFetcher::download(ModrinthVersion version, ModrinthProject project, CancelToken cancel)
{
    const auto file = version.primaryFile();
    if (!file)
        throw Modrinth::Failure::noCompatibleVersion(project.title);
    Files::joinName({}, file->filename); // Refuses an unsafe name before anything is fetched.
    // Worked out before the download, so a file without a usable checksum costs no transfer.
    const Checksum expected = checksumOf(*file);

    const QByteArray bytes = co_await m_modrinth.download(file->url, cancel);
    // Captured by value, so the work doesn't lean on this coroutine's frame. `toHex()` writes
    // lowercase letters, and the comparison below is exact.
    const auto hash = [bytes, expected] { return QCryptographicHash::hash(bytes, expected.algorithm).toHex(); };
    if (co_await inBackground(hash, cancel) != expected.digest.toLatin1())
        throw MinecraftInstallError::badChecksum(file->filename);
    co_return FetchedMod{.filename = file->filename, .meta = metaOf(project, version), .bytes = bytes};
}

Task<> ModFetcher::visit(Wanted wanted, std::shared_ptr<Walk> walk, CancelToken cancel)
{
    if (walk->visited.contains(wanted.projectId))
        co_return;
    // Marked before its dependencies are followed, which is what ends a cycle: if A requires B and
    // B requires A, the second visit to A returns at once.
    walk->visited.insert(wanted.projectId);

    const ModrinthVersion version = co_await choose(wanted, walk->target, cancel);
    if (!wanted.project)
        wanted.project = co_await describe(wanted.projectId, cancel);
    const FetchedMod mod = co_await download(version, *wanted.project, cancel);

    for (ModrinthDependency dependency : version.dependencies) {
        if (dependency.dependencyType != "required")
            continue;
        // A dependency may name only a version. Its project is needed for the visited check, so it
        // is looked up first; a dependency with neither id is passed over.
        if (!dependency.projectId && dependency.versionId)
            dependency.projectId = (co_await m_modrinth.version(*dependency.versionId, cancel)).projectId;
        if (dependency.projectId)
            co_await visit({.projectId = *dependency.projectId, .pinnedVersion = dependency.versionId}, walk, cancel);
    }
    // Added only after the dependencies, so if A requires B, the list is B, A.
    walk->fetched << mod;
}

Task<ModrinthVersion> ModFetcher::choose(Wanted wanted, ModTarget target, CancelToken cancel)
{
    // A pinned version is fetched by its own id, so the target plays no part in this branch.
    if (wanted.pinnedVersion)
        co_return co_await m_modrinth.version(*wanted.pinnedVersion, cancel);
    const auto best = Modrinth::best(co_await m_modrinth.versions(wanted.projectId, target, cancel));
    if (!best)
        throw Modrinth::Failure::noCompatibleVersion(wanted.project ? wanted.project->title : wanted.projectId);
    co_return *best;
}

// Title and icon are only for show, so a lookup without a result doesn't stop the install: the id
// then serves as the title. The id is the one asked for, which keeps it equal to the one marked as
// visited.
Task<ModrinthProject> ModFetcher::describe(QString projectId, CancelToken cancel)
{
    const auto found = co_await orNothing(m_modrinth.projects({projectId}, cancel));
    if (!found || found->isEmpty())
        co_return ModrinthProject{.id = projectId, .title = projectId};
    co_return ModrinthProject{.id = projectId, .title = found->first().title, .iconURL = found->first().iconURL};
}
