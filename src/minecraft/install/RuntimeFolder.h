#pragma once

#include "minecraft/install/GameFile.h"
#include "minecraft/meta/MCManifests.h"

/// One Java runtime on disk. It counts as ready only between a `finish` and the next `begin`. Every function blocks.
class RuntimeFolder {
public:
    explicit RuntimeFolder(QString path);

    /// The path of its java, when it was installed from the manifest with this checksum and can still be run.
    std::optional<QString> readyJava(const QString &manifestSha1) const;

    /// Makes the manifest's folders and lists its files. A manifest with a path or a link that leads outside is
    /// refused before anything is written.
    QList<GameFile> begin(const MCJavaManifest &manifest) const;
    /// Once the files are there: makes the links and returns the path of java, or nothing when there is none.
    std::optional<QString> finish(const MCJavaManifest &manifest, const QString &manifestSha1) const;

private:
    void check(const MCJavaManifest &manifest) const;
    void link(const QString &relativePath, const QString &target) const;

    QString m_path;
};
