#pragma once

#include "minecraft/meta/MCLibrary.h"

/// Paths on Mojang's metadata service.
namespace MCURL {
inline constexpr char manifest[] = "/mc/game/version_manifest_v2.json";
inline constexpr char javaRuntimes[] = "/v1/products/java-runtime/2ec0cc96c44e5a76b9c8b7c39df7210883d12871/all.json";
} // namespace MCURL

/// Mojang's list of game versions.
struct MCVersionManifest {
    struct Latest {
        QString release;
        QString snapshot;
    };

    struct Entry {
        QString id;
        /// "release", "snapshot", "old_beta" or "old_alpha".
        QString type;
        /// Of the version's document.
        QUrl url;
        std::optional<QString> sha1;
        QString releaseTime;

        bool operator==(const Entry &) const = default;
    };

    Latest latest;
    QList<Entry> versions;

    static MCVersionManifest fromJson(const StrictJson &json);
};

/// The sounds, texts and pictures of a version.
struct MCAssetIndex {
    struct Object {
        /// The file's SHA-1, which is also its name in the store.
        QString hash;
        qint64 size = 0;
    };

    /// By the asset's name, a relative path.
    QMap<QString, Object> objects;
    /// Old versions read their assets by name: from a shared folder, or from "resources" in the game folder.
    bool isVirtual = false;
    bool mapToResources = false;

    static MCAssetIndex fromJson(const StrictJson &json);
};

/// One build of one of Mojang's Java runtimes.
struct MCJavaRuntimeEntry {
    struct Manifest {
        QString sha1;
        qint64 size = 0;
        QUrl url;
    };

    /// By platform, then by component.
    using List = QMap<QString, QMap<QString, QList<MCJavaRuntimeEntry>>>;

    Manifest manifest;
    QString versionName;

    static List listFromJson(const StrictJson &json);
};

/// Every file, folder and link of a Java runtime.
struct MCJavaManifest {
    struct File {
        /// "file", "directory" or "link".
        QString type;
        bool executable = false;
        /// The content, not compressed.
        std::optional<MCArtifact> raw;
        std::optional<QString> target;
    };

    /// By path inside the runtime's folder.
    QMap<QString, File> files;

    static MCJavaManifest fromJson(const StrictJson &json);
};
