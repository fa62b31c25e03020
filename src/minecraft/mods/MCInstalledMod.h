#pragma once

#include "core/StrictJson.h"

/// Which Modrinth project and version a mod file is.
struct MCModMeta {
    QString projectId;
    QString versionId;
    QString title;
    QString versionNumber;
    std::optional<QUrl> iconURL;

    static MCModMeta fromJson(const StrictJson &json);
    QJsonObject toJson() const;

    bool operator==(const MCModMeta &) const = default;
};

/// One file in an instance's mods folder.
struct MCInstalledMod {
    static constexpr QLatin1StringView disabledSuffix{".disabled"};

    /// The name that it has while enabled.
    QString filename;
    bool enabled = true;
    QString sha1;
    qint64 size = 0;
    /// Nothing while it is unidentified.
    std::optional<MCModMeta> meta;

    QString title() const;
    /// Unlike `filename`, this tells a jar from a disabled copy beside it.
    QString nameOnDisk() const { return nameOnDisk(filename, enabled); }
    static QString nameOnDisk(const QString &filename, bool enabled);

    bool operator==(const MCInstalledMod &) const = default;
};
