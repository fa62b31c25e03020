/*
 * Reads the catalogue's JSON into records, one field at a time. Nested lists are passed to the
 * reader of their element, so a search result reads its hits, and a version reads its files and
 * dependencies. Fields read with `optional()` may come without a value; the others are read as
 * plain values of their type.
 */
#include "minecraft/mods/ModrinthRecords.h"

namespace {

/// The catalogue says "no icon" with null, and sometimes with an empty text.
std::optional<QUrl> readIcon(const StrictJson &json)
{
    // The empty text has to be caught first: it isn't null, so it would otherwise be read as an
    // address.
    return json.value() == QJsonValue("") ? std::nullopt : json.optional(&StrictJson::url);
}

} // namespace

ModrinthHit ModrinthHit::fromJson(const StrictJson &json)
{
    return {.projectId = json["project_id"].text(),
            .slug = json["slug"].text(),
            .title = json["title"].text(),
            .description = json["description"].text(),
            .iconURL = readIcon(json["icon_url"]),
            .downloads = json["downloads"].integer(),
            .author = json["author"].text()};
}

ModrinthSearchResult ModrinthSearchResult::fromJson(const StrictJson &json)
{
    return {.hits = json["hits"].list(ModrinthHit::fromJson), .totalHits = json["total_hits"].integer()};
}

ModrinthProject ModrinthProject::fromJson(const StrictJson &json)
{
    return {.id = json["id"].text(), .title = json["title"].text(), .iconURL = readIcon(json["icon_url"])};
}

ModrinthFile ModrinthFile::fromJson(const StrictJson &json)
{
    return {.url = json["url"].url(),
            .filename = json["filename"].text(),
            .primary = json["primary"].flag(),
            .size = json["size"].integer(),
            .hashes = json["hashes"].map(&StrictJson::text)};
}

ModrinthDependency ModrinthDependency::fromJson(const StrictJson &json)
{
    // Either id may be missing. `ModFetcher::visit()` finds the project through the version when
    // only the version is named.
    return {.projectId = json["project_id"].optional(&StrictJson::text),
            .versionId = json["version_id"].optional(&StrictJson::text),
            .dependencyType = json["dependency_type"].text()};
}

ModrinthVersion ModrinthVersion::fromJson(const StrictJson &json)
{
    return {.id = json["id"].text(),
            .projectId = json["project_id"].text(),
            .name = json["name"].text(),
            .versionNumber = json["version_number"].text(),
            .versionType = json["version_type"].text(),
            .files = json["files"].list(ModrinthFile::fromJson),
            .dependencies = json["dependencies"].list(ModrinthDependency::fromJson)};
}

std::optional<ModrinthFile> ModrinthVersion::primaryFile() const
{
    if (files.isEmpty())
        return std::nullopt;
    // If the second and third of three files are marked, the second is taken; if none is, the
    // first. Only a version without files gives nothing, which `ModFetcher::download()` reports as
    // an error.
    const auto marked = std::ranges::find_if(files, &ModrinthFile::primary);
    return marked != files.end() ? *marked : files.first();
}
