#pragma once

#include "minecraft/meta/MCRule.h"

/// One file that can be downloaded.
struct MCArtifact {
    /// Inside the libraries folder.
    std::optional<QString> path;
    std::optional<QString> sha1;
    std::optional<qint64> size;
    /// Empty for a file that a loader's installer makes.
    QString url;

    static MCArtifact fromJson(const StrictJson &json);

    bool operator==(const MCArtifact &) const = default;
};

/// One library of a version.
struct MCLibrary {
    struct Downloads {
        std::optional<MCArtifact> artifact;
        std::optional<QMap<QString, MCArtifact>> classifiers;

        bool operator==(const Downloads &) const = default;
    };

    struct Extract {
        std::optional<QStringList> exclude;

        bool operator==(const Extract &) const = default;
    };

    /// Maven coordinates: "group:artifact:version[:classifier][@extension]".
    QString name;
    std::optional<Downloads> downloads;
    /// The classifier of the natives jar, by system.
    std::optional<QMap<QString, QString>> natives;
    std::optional<QList<MCRule>> rules;
    std::optional<Extract> extract;
    /// The repository, checksum and size of a library that has no `downloads`.
    std::optional<QString> url;
    std::optional<QString> sha1;
    std::optional<qint64> size;

    /// The name without its version.
    QString identity() const;
    /// Where a Maven repository keeps the named file; `classifier` replaces the name's own.
    static std::optional<QString> mavenPath(const QString &name, const std::optional<QString> &classifier = {});
    /// The jar for the classpath. `defaultRepository` serves a library that names none.
    std::optional<MCArtifact> mainArtifact(const QString &defaultRepository) const;
    /// The jar of native code that has to be unpacked on this system.
    std::optional<MCArtifact> nativesArtifact(const QString &os) const;

    static MCLibrary fromJson(const StrictJson &json);

    bool operator==(const MCLibrary &) const = default;
};
