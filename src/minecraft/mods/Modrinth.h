#pragma once

#include "core/Async.h"
#include "core/Endpoints.h"
#include "core/HTTP.h"
#include "minecraft/mods/ModrinthRecords.h"

/// What a mod must be made for.
struct ModTarget {
    QString game;
    /// "fabric" or "forge".
    QString loader;

    bool operator==(const ModTarget &) const = default;
};

/// The client of the Modrinth catalogue. It keeps no answers.
class Modrinth {
public:
    class Failure : public Error {
    public:
        static Failure http(int status);
        static Failure noCompatibleVersion(const QString &title);

    private:
        using Error::Error;
    };

    using VersionsByHash = QMap<QString, ModrinthVersion>;

    Modrinth(HTTP &http, const Endpoints &endpoints);

    /// One page: the most downloaded mods for an empty query, else the best matches.
    Task<ModrinthSearchResult> search(QString query, ModTarget target, qsizetype offset, CancelToken cancel);
    Task<QList<ModrinthProject>> projects(QStringList ids, CancelToken cancel);
    Task<ModrinthVersion> version(QString id, CancelToken cancel);
    Task<QList<ModrinthVersion>> versions(QString project, ModTarget target, CancelToken cancel);
    /// The version that each SHA-1 digest belongs to. One that the catalogue doesn't know is left out.
    Task<VersionsByHash> versionsByHash(QStringList digests, CancelToken cancel);
    /// For each digest, the newest version of its project that fits.
    Task<VersionsByHash> updates(QStringList digests, ModTarget target, CancelToken cancel);
    /// The file's bytes, not yet checked.
    Task<QByteArray> download(QUrl url, CancelToken cancel);

    /// The first release, else the first version.
    static std::optional<ModrinthVersion> best(const QList<ModrinthVersion> &versions);

private:
    Task<StrictJson> get(QString path, Urls::Fields query, CancelToken cancel);
    Task<VersionsByHash> lookUp(QString path, QStringList digests, QJsonObject body, CancelToken cancel);
    Task<QByteArray> send(HttpRequest request, CancelToken cancel);

    HTTP &m_http;
    const Endpoints &m_endpoints;
    Semaphore m_connections;
};
