/*
 * Plain values for the parts of the catalogue's answers that are kept, each with a reader from
 * JSON. A version holds its files and dependencies itself, but refers to its project, and a
 * dependency to its target, by id only, so following those takes another request.
 */
#pragma once

#include "core/StrictJson.h"

struct ModrinthHit {
    QString projectId;
    QString slug;
    QString title;
    QString description;
    std::optional<QUrl> iconURL;
    qint64 downloads = 0;
    QString author;

    static ModrinthHit fromJson(const StrictJson &json);
    bool operator==(const ModrinthHit &) const = default;
};

struct ModrinthSearchResult {
    QList<ModrinthHit> hits;
    /// Over all pages.
    qint64 totalHits = 0;

    static ModrinthSearchResult fromJson(const StrictJson &json);
};

struct ModrinthProject {
    QString id;
    QString title;
    std::optional<QUrl> iconURL;

    static ModrinthProject fromJson(const StrictJson &json);
};

struct ModrinthFile {
    QUrl url;
    /// Outside text: not yet known to be a safe name.
    QString filename;
    // The catalogue's answer may mark several files or none; `primaryFile()` copes with both.
    bool primary = false;
    qint64 size = 0;
    /// Hexadecimal digests by the name of their algorithm.
    QMap<QString, QString> hashes;

    static ModrinthFile fromJson(const StrictJson &json);
    bool operator==(const ModrinthFile &) const = default;
};

// May name a project, a version or both. A named version is the exact one that gets installed.
struct ModrinthDependency {
    std::optional<QString> projectId;
    std::optional<QString> versionId;
    // Only "required" makes `ModFetcher` fetch the dependency; other values are passed over.
    QString dependencyType;

    static ModrinthDependency fromJson(const StrictJson &json);
    bool operator==(const ModrinthDependency &) const = default;
};

struct ModrinthVersion {
    QString id;
    QString projectId;
    QString name;
    QString versionNumber;
    // `Modrinth::best()` prefers "release" to everything else.
    QString versionType;
    // The order matters, as the first file is the fallback when none is marked primary.
    QList<ModrinthFile> files;
    QList<ModrinthDependency> dependencies;

    /// The first file marked primary, else the first.
    std::optional<ModrinthFile> primaryFile() const;

    static ModrinthVersion fromJson(const StrictJson &json);
    bool operator==(const ModrinthVersion &) const = default;
};
