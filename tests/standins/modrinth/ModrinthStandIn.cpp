/*
 * Answers catalogue requests from two lists in memory, the projects and the versions. The
 * constructor binds the routes to const methods which build their replies anew for each request,
 * so whatever is added or published later shows up at once. `versionsOf` is the filter shared by
 * the search, a project's versions and the update lookup, and `toJson` writes a version the same
 * way for all its callers. The handlers hold `this`, so the object has to stay at its address for
 * as long as its server answers.
 */
#include "standins/modrinth/ModrinthStandIn.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>

namespace {

constexpr auto published = "2024-05-01T10:00:00Z";

// In lowercase hex. Any name but "sha1" gives SHA-512, so a name that comes from a request has to
// be checked first, as `byHash` does.
QString digest(const QByteArray &bytes, const QString &algorithm)
{
    return QCryptographicHash::hash(bytes, algorithm == "sha1" ? QCryptographicHash::Sha1 : QCryptographicHash::Sha512)
        .toHex();
}

// JSON null turns into an empty list, which `passes` then takes as no filter.
QStringList texts(const LenientJson &list)
{
    return list.value().toVariant().toStringList();
}

/// A query value that holds a JSON list.
LenientJson listIn(const ServedRequest &request, const QString &name)
{
    return LenientJson::parse(request.query(name).toUtf8());
}

/// An empty filter lets everything through.
bool passes(const QStringList &values, const QStringList &filter)
{
    // One shared entry is enough: {"fabric"} passes the filter {"forge", "fabric"}. Without
    // values, only an empty filter passes.
    return filter.isEmpty() || std::ranges::find_first_of(values, filter) != values.end();
}

// Where both have a key, the value from `more` wins, because insert() replaces. The first object
// is taken by value, so the caller's own stays as it was.
QJsonObject joined(QJsonObject object, const QJsonObject &more)
{
    for (auto member = more.begin(); member != more.end(); ++member)
        object.insert(member.key(), member.value());
    return object;
}

Reply invalidInput(const QString &description)
{
    return Reply::json(QJsonObject{{"error", "invalid_input"}, {"description", description}}, 400);
}

/// A mirrored pattern whose pixels and hue follow from the id.
Reply icon(const ServedRequest &request)
{
    // SHA-256 gives 32 bytes. The pattern below reads bytes 6 to 20 and the hue reads byte 31, so
    // the two don't depend on the same byte.
    const QByteArray seed = QCryptographicHash::hash(request.wildcards[0].toUtf8(), QCryptographicHash::Sha256);
    // The cast keeps bytes above 127 from counting as negative where char is signed. The largest
    // byte gives 255 * 360 / 256 = 358, which stays below the 360 that a hue may not reach.
    const int hue = quint8(seed[31]) * 360 / 256;
    QImage image(9, 9, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue, 170, 130));
    // The pattern fills the middle 5 by 5 pixels and leaves a border of two on each side.
    for (int y = 2; y < 7; ++y) {
        for (int x = 2; x < 7; ++x) {
            // The distance from column 4 makes the mirror: columns 2 and 6 both read offset 2, and
            // 3 and 5 both read offset 1. Each row has three bytes of its own, such as 6 to 8 for
            // y = 2. Five of the eight remainders light a pixel, and the colour grows stronger
            // from saturation 40 in the top row to 120 in the bottom one.
            if (quint8(seed[y * 3 + std::abs(x - 4)]) % 8 < 5)
                image.setPixelColor(x, y, QColor::fromHsv(hue, 20 * y, 255));
        }
    }
    QBuffer png;
    // Each pixel becomes a square of 11 by 11. The default transformation doesn't smooth, so the
    // edges stay sharp. The writer opens the buffer itself.
    image.scaled(99, 99).save(&png, "PNG");
    return {.body = png.data(), .headers = {{"Content-Type", "image/png"}}};
}

} // namespace

ModrinthStandIn::ModrinthStandIn()
{
    using Self = ModrinthStandIn;
    // Takes `handler` by copy into the route, since the reference ends with this call.
    const auto api = [this](const QByteArray &method, const QString &path, const StandInServer::Handler &handler) {
        server.route(method, "/v2" + path, [handler](const ServedRequest &request) {
            // The catalogue turns away clients that don't say who they are.
            return request.headers["user-agent"].startsWith("Oryn-Launcher/") ? handler(request) : Reply{.status = 403};
        });
    };
    // Looks the version up at the time of the request, so the reference that `answer` gets is good
    // for that call only. If an id was published twice, the newer one is found, as it stands
    // first.
    const auto ofVersion = [this](const std::function<Reply(const Version &)> &answer) {
        return [this, answer](const ServedRequest &request) {
            const auto version = std::ranges::find(m_versions, request.wildcards[0], &Version::id);
            return version == m_versions.end() ? Reply{.status = 404} : answer(*version);
        };
    };

    api("GET", "/search", std::bind_front(&Self::search, this));
    api("GET", "/projects", std::bind_front(&Self::projects, this));
    api("GET", "/project/*/version", std::bind_front(&Self::projectVersions, this));
    api("GET", "/version/*", ofVersion([this](const Version &version) { return Reply::json(toJson(version)); }));
    // The bound flag is `newest`: false finds the version that a file belongs to, true the version
    // to update it to.
    api("POST", "/version_files", std::bind_front(&Self::byHash, this, false));
    api("POST", "/version_files/update", std::bind_front(&Self::byHash, this, true));
    // Downloads and icons lie outside "/v2" and are served without a look at the user agent. The
    // path has to agree with the address that `toJson` writes.
    server.route("GET", "/data/*", ofVersion([](const Version &version) { return Reply{.body = version.bytes()}; }));
    server.route("GET", "/icons/*", icon);
}

ModrinthStandIn::Version ModrinthStandIn::publish(const Version &version)
{
    // `add` doesn't look for duplicates, so a project that needs a title or details of its own has
    // to be added before its first version. Added afterwards, it would be in the list twice.
    if (std::ranges::count(m_projects, version.project, &Project::id) == 0)
        add({.id = version.project, .title = version.project.toUpper()});
    m_versions.prepend(version);
    return version;
}

QJsonObject ModrinthStandIn::needs(const QString &project, const QString &version, const QString &type)
{
    const auto nullable = [](const QString &id) { return id.isEmpty() ? QJsonValue() : QJsonValue(id); };
    return {{"project_id", nullable(project)}, {"version_id", nullable(version)}, {"dependency_type", type}};
}

// Keeps a version that shares at least one loader and at least one game with the filters. The
// order of `m_versions` is kept, so first() of the result is the newest that fits.
QList<ModrinthStandIn::Version> ModrinthStandIn::versionsOf(const QString &project, const QStringList &loaders,
                                                            const QStringList &games) const
{
    QList<Version> versions = m_versions;
    versions.removeIf([&](const Version &version) {
        return version.project != project || !passes(version.loaders, loaders) || !passes(version.games, games);
    });
    return versions;
}

QJsonObject ModrinthStandIn::summary(const Project &project) const
{
    return {{"slug", project.id},
            {"title", project.title},
            {"description", project.description},
            {"categories", QJsonArray()},
            {"client_side", "required"},
            {"server_side", "optional"},
            {"project_type", "mod"},
            {"downloads", project.downloads},
            {"icon_url", project.hasIcon ? server.base() + "/icons/" + project.id : QString("")}};
}

QJsonObject ModrinthStandIn::toJson(const Version &version) const
{
    // Hashes and size come from the same bytes() that "/data/" serves, so a download agrees with
    // them. Project "a" with number "1.0" gives the id "a-1.0", the file "a-1.0.jar" and a size of
    // 20.
    QJsonObject hashes;
    for (const QString &algorithm : version.algorithms)
        hashes.insert(algorithm, digest(version.bytes(), algorithm));
    const QJsonObject file{{"hashes", hashes},
                           {"url", server.base() + "/data/" + version.id()},
                           {"filename", version.filename.isEmpty() ? version.id() + ".jar" : version.filename},
                           {"primary", true},
                           {"size", version.bytes().size()}};
    return {{"id", version.id()},
            {"project_id", version.project},
            {"author_id", "author"},
            {"name", version.id()},
            {"version_number", version.number},
            {"version_type", version.type},
            {"game_versions", QJsonArray::fromStringList(version.games)},
            {"loaders", QJsonArray::fromStringList(version.loaders)},
            {"dependencies", version.dependencies},
            {"featured", false},
            {"date_published", published},
            {"downloads", 0},
            {"files", QJsonArray{file}}};
}

Reply ModrinthStandIn::search(const ServedRequest &request) const
{
    const QString index = request.query("index");
    if (!listIn(request, "facets").isList() || (index != "relevance" && index != "downloads"))
        return invalidInput("The facets or the index are not valid.");
    QMap<QString, QStringList> facets;
    // Facets are gathered by the part before the first colon: [["categories:fabric"],
    // ["versions:1.20.1", "versions:1.21.4"]] gives "categories" one value and "versions" two. A
    // key that isn't named reads as an empty list below and filters nothing.
    for (const LenientJson &alternatives : listIn(request, "facets").list()) {
        for (const QString &facet : texts(alternatives))
            facets[facet.section(':', 0, 0)] << facet.section(':', 1);
    }

    QList<Project> matches = m_projects;
    // Dropping projects without a fitting version also makes sure that first() below has something
    // to return.
    matches.removeIf([&](const Project &project) {
        return !(project.title + ' ' + project.description).contains(request.query("query"), Qt::CaseInsensitive)
            || !passes({"mod"}, facets["project_type"])
            || versionsOf(project.id, facets["categories"], facets["versions"]).isEmpty();
    });
    // Stable, so projects with equal downloads stay in the order in which they were added. That is
    // also the order for "relevance".
    if (index == "downloads")
        std::ranges::stable_sort(matches, std::greater(), &Project::downloads);

    // A missing offset reads as 0. The total is counted before the page is cut: with 12 matches,
    // offset 10 and limit 10 give two hits and a total of 12.
    const int offset = request.query("offset").toInt();
    const int limit = request.query("limit").isNull() ? 10 : request.query("limit").toInt();
    QJsonArray hits;
    for (const Project &project : matches.mid(offset, limit)) {
        hits << joined(summary(project),
                       {{"project_id", project.id},
                        {"author", project.author},
                        {"versions", QJsonArray::fromStringList(versionsOf(project.id, {}, {}).first().games)},
                        {"follows", 0},
                        {"date_created", published},
                        {"date_modified", published},
                        {"license", "MIT"}});
    }
    return Reply::json(
        QJsonObject{{"hits", hits}, {"offset", offset}, {"limit", limit}, {"total_hits", matches.size()}});
}

Reply ModrinthStandIn::projects(const ServedRequest &request) const
{
    if (!listIn(request, "ids").isList())
        return invalidInput("The ids are not a list.");
    QJsonArray found;
    // Going through the projects rather than the ids leaves out unknown ids without an error, and
    // answers in the catalogue's order.
    for (const Project &project : m_projects) {
        if (!texts(listIn(request, "ids")).contains(project.id))
            continue;
        found << joined(summary(project), {{"id", project.id},
                                           {"team", "team"},
                                           {"body", project.description},
                                           {"status", "approved"},
                                           {"published", published},
                                           {"updated", published},
                                           {"followers", 0}});
    }
    return Reply::json(found);
}

Reply ModrinthStandIn::projectVersions(const ServedRequest &request) const
{
    const QString id = request.wildcards[0];
    // An unknown project is a 404, while a known one without a fitting version gets an empty list.
    if (std::ranges::count(m_projects, id, &Project::id) == 0)
        return {.status = 404};
    QJsonArray found;
    for (const Version &version :
         versionsOf(id, texts(listIn(request, "loaders")), texts(listIn(request, "game_versions"))))
        found << toJson(version);
    return Reply::json(found);
}

Reply ModrinthStandIn::byHash(bool newest, const ServedRequest &request) const
{
    const LenientJson body = request.json();
    const QString algorithm = body["algorithm"].text().value_or("");
    // Loaders and games are required only when looking for updates.
    if (!body["hashes"].isList() || (algorithm != "sha1" && algorithm != "sha512")
        || (newest && !(body["loaders"].isList() && body["game_versions"].isList())))
        return invalidInput("A required field is missing.");

    QJsonObject found;
    for (const Version &version : m_versions) {
        const QString hash = digest(version.bytes(), algorithm);
        // The reply is keyed by the hash that was asked for, not by the answer's own. With "a-1.0"
        // and a newer "a-1.1" that fits, asking for updates by the hash of "a-1.0" gives "a-1.1"
        // under that hash. Hashes without an answer are left out.
        const QList<Version> answers =
            newest ? versionsOf(version.project, texts(body["loaders"]), texts(body["game_versions"])) : QList{version};
        if (texts(body["hashes"]).contains(hash) && !answers.isEmpty())
            found.insert(hash, toJson(answers.first()));
    }
    return Reply::json(found);
}
