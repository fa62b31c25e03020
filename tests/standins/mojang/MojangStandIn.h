#pragma once

#include "core/Endpoints.h"
#include "standins/mojang/FileHost.h"

/// Mojang's metadata and downloads, for Linux and both kinds of Mac. Every version really starts: its Java runtime
/// leads to this computer's Java, and its client is java/Game.java.
///
/// 1.21.4 (the latest), 1.20.1, the snapshots 25w02a and "1.14 Pre-Release 5" have the newer form of document.
/// 1.12.2 has the older, with natives to unpack and no arm64 build; 1.6.4 and 1.5.2 also read their assets by name.
class MojangStandIn {
public:
    using Edit = std::function<void(QJsonObject &)>;

    MojangStandIn();

    void attach(Endpoints &endpoints) const;
    void setDown(bool down);

    /// Changes a version's document; the version list follows with its checksum.
    void editVersion(const QString &id, const Edit &edit);
    /// Gives a version these assets, by name. `flags` are the index's other members.
    void setAssets(const QString &id, const QMap<QString, QByteArray> &assets, QJsonObject flags = {});
    /// Changes the "files" of every Java runtime.
    void editRuntimes(const Edit &edit);

    /// The version list and the runtime list, which are asked for again and again.
    StandInServer lists;
    /// Everything else, below /versions, /clients, /maven, /logging, /indexes, /objects and /runtimes.
    FileHost files;

private:
    void addVersion(const QString &id, const QString &type, QJsonObject document);
    QJsonObject versionList() const;
    QJsonObject runtimeList() const;

    /// The newest first.
    QList<QJsonObject> m_versions;
    /// By platform.
    QMap<QString, QJsonObject> m_runtimes;
};
