/*
 * Finds version documents, on disk first and else through Mojang's list, and merges each with the
 * versions it inherits from. The list is fetched anew when asked for, with a stored copy to fall
 * back on.
 */
#include "minecraft/install/VersionCatalog.h"

#include "core/Files.h"
#include "minecraft/install/Documents.h"
#include "minecraft/install/MinecraftInstallError.h"

namespace {

/// Also what ends a chain that leads back to itself.
constexpr int mostAncestors = 4;

} // namespace

VersionCatalog::VersionCatalog(Downloader &downloader, const Endpoints &endpoints, MinecraftPaths paths)
    : m_downloader(downloader)
    , m_endpoints(endpoints)
    , m_paths(std::move(paths))
{
}

Task<MCVersionManifest> VersionCatalog::manifest(CancelToken cancel)
{
    const QUrl url = m_endpoints.url(Service::MojangMeta, MCURL::manifest);
    return Documents::freshOrCached(m_downloader.get(url, "version list", cancel), manifestCache(),
                                    &MCVersionManifest::fromJson, cancel);
}

std::optional<MCVersionManifest> VersionCatalog::cachedManifest() const
{
    return Documents::stored(manifestCache(), &MCVersionManifest::fromJson);
}

// Callers start with a depth of 0. If "loader-x" inherits from "1.20.1", the second call reads
// "1.20.1" at depth 1, finds no parent and returns its id as the jarId, which is passed back
// unchanged while "loader-x" is merged over it.
Task<ResolvedVersion> VersionCatalog::resolved(QString id, int depth, CancelToken cancel)
{
    const MCVersion version = co_await versionJSON(id, cancel);
    // At depth 4 the parent is no longer followed, so a document that names itself as its parent
    // is read five times and then the chain ends.
    if (!version.inheritsFrom || depth >= mostAncestors)
        co_return ResolvedVersion{version, id};
    const ResolvedVersion parent = co_await resolved(*version.inheritsFrom, depth + 1, cancel);
    co_return ResolvedVersion{version.merged(parent.version), parent.jarId};
}

Task<MCVersion> VersionCatalog::versionJSON(QString id, CancelToken cancel)
{
    const QString path = m_paths.versionJSON(id);
    // A document that can be read needs no version list, so a version that isn't in the list, such
    // as a loader's, can be found here.
    if (auto stored = co_await inBackground([=] { return Documents::stored(path, &MCVersion::fromJson); }, cancel))
        co_return std::move(*stored);

    const MCVersionManifest list = co_await manifest(cancel);
    const auto entry = std::ranges::find(list.versions, id, &MCVersionManifest::Entry::id);
    if (entry == list.versions.end())
        throw MinecraftInstallError::unknownVersion(id);

    // Whatever lies there is damaged, and the download would keep it.
    Files::remove(path);
    const GameFile document{.url = entry->url, .dest = path, .sha1 = entry->sha1};
    co_await m_downloader.download({document}, "version", GameFile::Check::Size, [](auto...) {}, cancel);
    // Decoded from the file that the download has just put there, so this and later calls read the
    // same document.
    co_return co_await inBackground([=] { return Documents::downloaded(path, &MCVersion::fromJson); }, cancel);
}

QString VersionCatalog::manifestCache() const
{
    return m_paths.root() + "/version_manifest_v2.json";
}
