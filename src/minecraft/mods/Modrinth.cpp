/*
 * Sends requests to the catalogue's web API and turns its JSON answers into records. Reads go
 * through `get()` and digest lookups through `lookUp()`; both of them, like file downloads, end in
 * `send()`, the one place that uses the network. There a request gets its user agent, waits for a
 * free connection and fails on any status but 200. Downloads and API calls therefore compete for
 * the same few connections.
 */
#include "minecraft/mods/Modrinth.h"

#include "core/Version.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxConnections = 6;
constexpr int pageSize = 20;

QString jsonText(const QJsonArray &list)
{
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

QString listText(const QStringList &texts)
{
    return jsonText(QJsonArray::fromStringList(texts));
}

/// The outer list means "and", each inner list "or".
QString facets(const ModTarget &target)
{
    // For Fabric and game 1.20.1 this gives
    // [["project_type:mod"],["categories:fabric"],["versions:1.20.1"]].
    return jsonText({QJsonArray{"project_type:mod"}, QJsonArray{"categories:" + target.loader},
                     QJsonArray{"versions:" + target.game}});
}

} // namespace

Modrinth::Failure Modrinth::Failure::http(int status)
{
    return Failure(u"Modrinth request failed (HTTP %1)."_s.arg(status));
}

// Thrown when no version fits the target, and also when the chosen version has no files.
Modrinth::Failure Modrinth::Failure::noCompatibleVersion(const QString &title)
{
    return Failure(title + " has no version for this Minecraft version and loader.");
}

Modrinth::Modrinth(HTTP &http, const Endpoints &endpoints)
    : m_http(http)
    , m_endpoints(endpoints)
    , m_connections(maxConnections)
{
}

// `offset` counts hits, not pages: with 20 to a page, the third page starts at 40.
Task<ModrinthSearchResult> Modrinth::search(QString query, ModTarget target, qsizetype offset, CancelToken cancel)
{
    const Urls::Fields fields{{"query", query},
                              {"facets", facets(target)},
                              {"index", query.isEmpty() ? "downloads" : "relevance"},
                              {"offset", QString::number(offset)},
                              {"limit", QString::number(pageSize)}};
    co_return ModrinthSearchResult::fromJson(co_await get("/v2/search", fields, cancel));
}

Task<QList<ModrinthProject>> Modrinth::projects(QStringList ids, CancelToken cancel)
{
    // Answered without a request. `ModFetcher::identify()` gets here when the catalogue knew none
    // of the files.
    if (ids.isEmpty())
        co_return QList<ModrinthProject>();
    const StrictJson answer = co_await get("/v2/projects", {{"ids", listText(ids)}}, cancel);
    co_return answer.list(ModrinthProject::fromJson);
}

Task<ModrinthVersion> Modrinth::version(QString id, CancelToken cancel)
{
    // The id becomes part of the path, so it is encoded; a slash in it would otherwise lead to
    // another address.
    co_return ModrinthVersion::fromJson(co_await get("/v2/version/" + Urls::encode(id), {}, cancel));
}

Task<QList<ModrinthVersion>> Modrinth::versions(QString project, ModTarget target, CancelToken cancel)
{
    const Urls::Fields fields{{"loaders", listText({target.loader})}, {"game_versions", listText({target.game})}};
    const StrictJson answer = co_await get("/v2/project/" + Urls::encode(project) + "/version", fields, cancel);
    co_return answer.list(ModrinthVersion::fromJson);
}

Task<Modrinth::VersionsByHash> Modrinth::versionsByHash(QStringList digests, CancelToken cancel)
{
    // Not a coroutine itself: it hands on the task of `lookUp()`, which takes its arguments by
    // value and so still has them after a wait. Keep them by value, as a reference could outlive
    // what it refers to.
    return lookUp("/v2/version_files", std::move(digests), {}, std::move(cancel));
}

Task<Modrinth::VersionsByHash> Modrinth::updates(QStringList digests, ModTarget target, CancelToken cancel)
{
    return lookUp("/v2/version_files/update", std::move(digests),
                  {{"loaders", QJsonArray{target.loader}}, {"game_versions", QJsonArray{target.game}}},
                  std::move(cancel));
}

Task<QByteArray> Modrinth::download(QUrl url, CancelToken cancel)
{
    return send({.url = std::move(url)}, std::move(cancel));
}

// Goes by the order of the list and compares no version numbers: beta 3, release 2, release 1
// gives release 2, while beta 3, beta 2 gives beta 3.
std::optional<ModrinthVersion> Modrinth::best(const QList<ModrinthVersion> &versions)
{
    if (versions.isEmpty())
        return std::nullopt;
    const auto release = std::ranges::find(versions, u"release"_s, &ModrinthVersion::versionType);
    return release != versions.end() ? *release : versions.first();
}

Task<StrictJson> Modrinth::get(QString path, Urls::Fields query, CancelToken cancel)
{
    if (!query.isEmpty())
        path += '?' + Urls::query(query);
    co_return StrictJson::parse(co_await send({.url = m_endpoints.url(Service::Modrinth, path)}, cancel));
}

// `body` arrives with the filters of the particular request, if it has any, and the digests are
// added here. The answer is an object keyed by digest, which is why it is read as a map.
Task<Modrinth::VersionsByHash> Modrinth::lookUp(QString path, QStringList digests, QJsonObject body, CancelToken cancel)
{
    if (digests.isEmpty())
        co_return VersionsByHash();
    body.insert("hashes", QJsonArray::fromStringList(digests));
    // Tells the catalogue how to read the digests, so callers must pass SHA-1 and nothing else.
    body.insert("algorithm", "sha1");
    HttpRequest request{.url = m_endpoints.url(Service::Modrinth, path), .method = "POST"};
    request.setJson(body);
    co_return StrictJson::parse(co_await send(request, cancel)).map(ModrinthVersion::fromJson);
}

Task<QByteArray> Modrinth::send(HttpRequest request, CancelToken cancel)
{
    request.headers.insert("User-Agent", "Oryn-Launcher/" + Version::name.toUtf8());
    // Held until this coroutine ends, by return or by exception, so the connection counts as taken
    // for the whole transfer.
    const Semaphore::Permit connection = co_await m_connections.acquire(cancel);
    const HttpResponse response = co_await m_http.data(request, cancel);
    // Even other success codes such as 204 fail, because the callers need a body to read.
    if (response.status != 200)
        throw Failure::http(response.status);
    co_return response.body;
}
