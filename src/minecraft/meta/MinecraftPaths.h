#pragma once

#include <QString>
#include <QUuid>

/// The places in Oryn's Minecraft folder. A plain value, usable on any thread.
///
/// Ids, names and paths come from web services, so each function that takes one throws `Error` rather than answer
/// with a place outside its folder.
class MinecraftPaths {
public:
    /// Creates the folder "Minecraft" in Oryn's data folder.
    explicit MinecraftPaths(const QString &dataFolder);

    const QString &root() const { return m_root; }

    QString versionFolder(const QString &id) const;
    QString versionJSON(const QString &id) const;
    QString clientJar(const QString &id) const;
    /// A loader's profile has no jar of its own and doesn't count.
    bool hasInstalledVersion() const;

    QString libraries() const { return m_root + "/libraries"; }
    QString library(const QString &path) const;
    QString assets() const { return m_root + "/assets"; }
    QString runtimes() const { return m_root + "/runtimes"; }

    QString instanceFolder(const QUuid &id) const;
    /// Where the game keeps an instance's worlds, settings, logs and mods.
    QString gameFolder(const QUuid &id) const;
    QString modsDir(const QUuid &id) const;
    QString launchLog(const QUuid &id) const;

private:
    QString m_root;
};
