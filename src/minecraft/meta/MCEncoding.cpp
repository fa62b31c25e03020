#include "minecraft/meta/MCEncoding.h"

#include "core/Stored.h"

namespace {

/// One overload for each kind of field and each record; being members, they can call each other in any order.
struct Encoder {
    static QJsonValue of(const QString &text) { return text; }
    static QJsonValue of(const QUrl &url) { return Stored::urlText(url); }
    static QJsonValue of(qint64 number) { return number; }
    static QJsonValue of(bool flag) { return flag; }

    template <typename T>
    static QJsonValue of(const std::optional<T> &value)
    {
        return value ? of(*value) : QJsonValue::Undefined;
    }

    template <typename T>
    static QJsonValue of(const QList<T> &list)
    {
        return Stored::array(list, [](const T &value) { return of(value); });
    }

    template <typename T>
    static QJsonValue of(const QMap<QString, T> &map)
    {
        QJsonObject object;
        for (const auto &[key, value] : map.asKeyValueRange())
            object.insert(key, of(value));
        return object;
    }

    /// Takes a key, its value, the next key and so on.
    template <typename T, typename... Rest>
    static QJsonValue object(const char *key, const T &value, const Rest &...rest)
    {
        QJsonObject members = object(rest...).toObject();
        members.insert(key, of(value));
        return members;
    }
    static QJsonValue object() { return QJsonObject(); }
    static QJsonValue of(const QJsonValue &value) { return value; }
    static std::optional<bool> ifOn(bool flag) { return flag ? std::optional(true) : std::nullopt; }

    static QJsonValue of(const MCRule::OS &os) { return object("name", os.name, "arch", os.arch); }
    static QJsonValue of(const MCLibrary::Extract &extract) { return object("exclude", extract.exclude); }
    static QJsonValue of(const MCVersion::Downloads &downloads) { return object("client", downloads.client); }
    static QJsonValue of(const MCVersion::Logging &logging) { return object("client", logging.client); }
    static QJsonValue of(const MCAssetIndex::Object &asset) { return object("hash", asset.hash, "size", asset.size); }

    static QJsonValue of(const MCRule &rule)
    {
        return object("action", rule.action, "os", rule.os, "features", rule.features);
    }

    static QJsonValue of(const MCArtifact &file)
    {
        return object("path", file.path, "sha1", file.sha1, "size", file.size, "url", file.url);
    }

    static QJsonValue of(const MCLibrary::Downloads &downloads)
    {
        return object("artifact", downloads.artifact, "classifiers", downloads.classifiers);
    }

    static QJsonValue of(const MCLibrary &library)
    {
        return object("name", library.name, "downloads", library.downloads, "natives", library.natives, "rules",
                      library.rules, "extract", library.extract, "url", library.url, "sha1", library.sha1, "size",
                      library.size);
    }

    static QJsonValue of(const MCArgument &argument)
    {
        return argument.isPlain ? of(argument.values.first())
                                : object("rules", argument.rules, "value", argument.values);
    }

    static QJsonValue of(const MCVersion::Arguments &lists)
    {
        return object("game", lists.game, "jvm", lists.jvm, "default-user-jvm", lists.defaultUserJVM);
    }

    static QJsonValue of(const MCVersion::FileRef &file)
    {
        return object("id", file.id, "sha1", file.sha1, "size", file.size, "url", file.url);
    }

    static QJsonValue of(const MCVersion::JavaVersion &java)
    {
        return object("component", java.component, "majorVersion", java.majorVersion);
    }

    static QJsonValue of(const MCVersion::Logging::Client &client)
    {
        return object("argument", client.argument, "file", client.file);
    }

    static QJsonValue of(const MCVersionManifest::Entry &entry)
    {
        return object("id", entry.id, "type", entry.type, "url", entry.url, "sha1", entry.sha1, "releaseTime",
                      entry.releaseTime);
    }

    static QJsonValue of(const MCJavaRuntimeEntry &build)
    {
        const auto &[sha1, size, url] = build.manifest;
        return object("manifest", object("sha1", sha1, "size", size, "url", url), "version",
                      object("name", build.versionName));
    }

    static QJsonValue of(const MCJavaManifest::File &file)
    {
        const auto downloads = file.raw ? std::optional(object("raw", file.raw)) : std::nullopt;
        return object("type", file.type, "executable", ifOn(file.executable), "downloads", downloads, "target",
                      file.target);
    }
};

} // namespace

QJsonObject MCEncoding::toJson(const MCVersion &version)
{
    return Encoder::object("id", version.id, "type", version.type, "mainClass", version.mainClass, "inheritsFrom",
                           version.inheritsFrom, "minecraftArguments", version.minecraftArguments, "arguments",
                           version.arguments, "assetIndex", version.assetIndex, "assets", version.assets, "downloads",
                           version.downloads, "libraries", version.libraries, "javaVersion", version.javaVersion,
                           "logging", version.logging)
        .toObject();
}

QJsonObject MCEncoding::toJson(const MCVersionManifest &manifest)
{
    const QJsonValue latest = Encoder::object("release", manifest.latest.release, "snapshot", manifest.latest.snapshot);
    return Encoder::object("latest", latest, "versions", manifest.versions).toObject();
}

QJsonObject MCEncoding::toJson(const MCAssetIndex &index)
{
    return Encoder::object("objects", index.objects, "virtual", Encoder::ifOn(index.isVirtual), "map_to_resources",
                           Encoder::ifOn(index.mapToResources))
        .toObject();
}

QJsonObject MCEncoding::toJson(const MCJavaRuntimeEntry::List &runtimes)
{
    return Encoder::of(runtimes).toObject();
}

QJsonObject MCEncoding::toJson(const MCJavaManifest &manifest)
{
    return Encoder::object("files", manifest.files).toObject();
}
