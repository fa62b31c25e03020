/*
 * Runs two servers: `lists` answers with the version and runtime lists, built at each request, and
 * `files` holds everything they lead to. Each file is named with its checksum by the one above it,
 * from asset to index to version document to list. A change therefore has to be carried upwards,
 * which `setAssets`, `editVersion` and `editRuntimes` do by publishing again and storing the new
 * checksum.
 */
#include "standins/mojang/MojangStandIn.h"

#include "standins/mojang/MojangDocuments.h"

using namespace Qt::StringLiterals;

namespace {

QString documentPath(const QString &id)
{
    return "/versions/" + id + ".json";
}

QString manifestPath(const QString &platform)
{
    return "/runtimes/" + platform + ".json";
}

QMap<QString, QByteArray> someAssets()
{
    QMap<QString, QByteArray> assets;
    // Each has its own length and its own character, from 1000 times "0" to 1039 times "W", so no
    // two share a hash.
    for (int i = 0; i < 40; ++i)
        assets.insert(u"sounds/step%1.ogg"_s.arg(i), QByteArray(1000 + i, char('0' + i)));
    // A second name for the same content: 41 names lead to 40 objects.
    assets.insert("sounds/same as step0.ogg", assets.value("sounds/step0.ogg"));
    return assets;
}

} // namespace

MojangStandIn::MojangStandIn()
{
    const QJsonObject newer = MojangDocuments::newerVersion(files);
    const QJsonObject older = MojangDocuments::olderVersion(files);
    addVersion("25w02a", "snapshot", newer);
    addVersion("1.21.4", "release", newer);
    addVersion("1.20.1", "release", newer);
    addVersion("1.14 Pre-Release 5", "snapshot", newer);
    for (const char *id : {"1.12.2", "1.6.4", "1.5.2"})
        addVersion(id, "release", older);

    // The edits come after `addVersion`, since they read back the document that it published.
    editVersion("1.12.2", [](QJsonObject &version) {
        version["minecraftArguments"] = version["minecraftArguments"].toString() + " --assetIndex ${assets_index_name}";
    });
    // Replaces the plain index that `addVersion` has set with one that carries a flag.
    setAssets("1.6.4", someAssets(), {{"virtual", true}});
    setAssets("1.5.2", someAssets(), {{"map_to_resources", true}});

    for (const QString platform : {"linux", "mac-os", "mac-os-arm64"})
        m_runtimes[platform] = files.publish(manifestPath(platform), MojangDocuments::runtimeManifest(files, platform));

    lists.route("GET", "/mc/game/version_manifest_v2.json",
                [this](const auto &) { return Reply::json(versionList()); });
    lists.route("GET", "/v1/products/java-runtime/2ec0cc96c44e5a76b9c8b7c39df7210883d12871/all.json",
                [this](const auto &) { return Reply::json(runtimeList()); });
}

void MojangStandIn::attach(Endpoints &endpoints) const
{
    endpoints.setBase(Service::MojangMeta, lists.base());
    endpoints.setBase(Service::MojangAssets, files.base() + "/objects");
    endpoints.setBase(Service::MojangLibraries, files.base() + "/maven");
}

void MojangStandIn::setDown(bool down)
{
    lists.setDown(down);
    files.setDown(down);
}

// The id has to be one that `addVersion` has listed. The document's checksum changes with its
// content, so the list entry is brought up to date as well.
void MojangStandIn::editVersion(const QString &id, const Edit &edit)
{
    QJsonObject document = QJsonDocument::fromJson(files.content(documentPath(id))).object();
    edit(document);
    const QJsonObject file = files.publish(documentPath(id), document);
    for (QJsonObject &entry : m_versions) {
        if (entry["id"] == id) {
            entry["url"] = file["url"];
            entry["sha1"] = file["sha1"];
        }
    }
}

void MojangStandIn::setAssets(const QString &id, const QMap<QString, QByteArray> &assets, QJsonObject flags)
{
    QJsonObject objects;
    for (const auto &[name, content] : assets.asKeyValueRange()) {
        const QString hash = sha1Text(content);
        // Stored by hash below its first two digits, so names with equal content share one object.
        files.publish(u"/objects/%1/%2"_s.arg(hash.first(2), hash), content);
        objects[name] = QJsonObject{{"hash", hash}, {"size", content.size()}};
    }
    // `flags` becomes the index itself, so a flag such as "virtual" stands beside "objects".
    flags["objects"] = objects;
    QJsonObject index = files.publish("/indexes/" + id + ".json", flags);
    // What `publish` returned describes the index file, and with the id added it is the entry that
    // the version document needs.
    index["id"] = id;
    editVersion(id, [&](QJsonObject &version) { version["assetIndex"] = index; });
}

void MojangStandIn::editRuntimes(const Edit &edit)
{
    for (const QString &platform : m_runtimes.keys()) {
        // `edit` gets the entries of one platform at a time. Their paths differ, as the Mac ones
        // begin with "jre.bundle/Contents/Home/".
        QJsonObject entries = QJsonDocument::fromJson(files.content(manifestPath(platform)))["files"].toObject();
        edit(entries);
        m_runtimes[platform] = files.publish(manifestPath(platform), QJsonObject{{"files", entries}});
    }
}

// Takes the document by value, so that one template can serve several versions.
void MojangStandIn::addVersion(const QString &id, const QString &type, QJsonObject document)
{
    const QByteArray client = jarOf("Game", {{"version.txt", id.toUtf8()}});
    document["id"] = id;
    document["type"] = type;
    document["mainClass"] = "standin.Game";
    document["downloads"] = QJsonObject{{"client", files.publish("/clients/" + id + ".jar", client)}};
    files.publish(documentPath(id), document);
    // The entry has no address or checksum yet. `setAssets` below ends in `editVersion`, which
    // fills them in, so the entry has to be in the list and the document published before that
    // call.
    m_versions << QJsonObject{{"id", id}, {"type", type}, {"releaseTime", "2025-01-08T12:00:00+00:00"}};
    setAssets(id, someAssets());
}

QJsonObject MojangStandIn::versionList() const
{
    QJsonArray versions;
    std::ranges::copy(m_versions, std::back_inserter(versions));
    return {{"latest", QJsonObject{{"release", "1.21.4"}, {"snapshot", "25w02a"}}}, {"versions", versions}};
}

QJsonObject MojangStandIn::runtimeList() const
{
    QJsonObject list;
    for (const auto &[platform, manifest] : m_runtimes.asKeyValueRange()) {
        const QJsonObject build{{"manifest", manifest}, {"version", QJsonObject{{"name", "17.0.15"}}}};
        const QJsonArray builds = QJsonArray() << build;
        // On "mac-os-arm64" the older runtime is listed with no builds, so finding the key doesn't
        // mean there is one to install.
        list[platform] = QJsonObject{
            {"java-runtime-gamma", builds},
            {"jre-legacy", platform == "mac-os-arm64" ? QJsonArray() : builds},
        };
    }
    return list;
}
