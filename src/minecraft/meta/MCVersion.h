#pragma once

#include "minecraft/meta/MCLibrary.h"

/// One element of an argument list: its values go on the command line when its rules allow.
struct MCArgument {
    std::optional<QList<MCRule>> rules;
    QStringList values;
    /// A bare text in the document: one value, and no rules.
    bool isPlain = false;

    bool operator==(const MCArgument &) const = default;
};

/// A version document: Mojang's for a game version, or a loader's that extends one.
struct MCVersion {
    struct Arguments {
        std::optional<QList<MCArgument>> game;
        std::optional<QList<MCArgument>> jvm;
        std::optional<QList<MCArgument>> defaultUserJVM;
    };

    /// An asset index or a logging configuration.
    struct FileRef {
        QString id;
        std::optional<QString> sha1;
        std::optional<qint64> size;
        QUrl url;
    };

    struct Downloads {
        std::optional<MCArtifact> client;
    };

    struct JavaVersion {
        QString component;
        qint64 majorVersion = 0;
    };

    struct Logging {
        struct Client {
            /// Names the file as "${path}".
            QString argument;
            FileRef file;
        };

        std::optional<Client> client;
    };

    QString id;
    std::optional<QString> type;
    QString mainClass;
    std::optional<QString> inheritsFrom;
    /// The game arguments of older versions, as one line.
    std::optional<QString> minecraftArguments;
    std::optional<Arguments> arguments;
    std::optional<FileRef> assetIndex;
    /// The asset index's name, in a document that only names it.
    std::optional<QString> assets;
    std::optional<Downloads> downloads;
    QList<MCLibrary> libraries;
    std::optional<JavaVersion> javaVersion;
    std::optional<Logging> logging;

    /// The document's own, or those that every version needed before documents listed them.
    QList<MCArgument> jvmArguments() const;
    /// Whether it runs on an Apple silicon Mac without Rosetta.
    bool supportsArm64() const;
    /// This version completed by the one it inherits from.
    MCVersion merged(const MCVersion &parent) const;

    static MCVersion fromJson(const StrictJson &json);
};
