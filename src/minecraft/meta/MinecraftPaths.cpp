/*
 * Builds the paths below the Minecraft folder from ids and library paths. The functions build on
 * one another, so a check made for a folder also covers the files in it.
 */
#include "minecraft/meta/MinecraftPaths.h"

#include "core/Files.h"
#include "core/Stored.h"

#include <QDirIterator>

MinecraftPaths::MinecraftPaths(const QString &dataFolder)
    : m_root(dataFolder + "/Minecraft")
{
    try {
        Files::makeFolder(m_root);
    } catch (const Error &) {
        // That shows when the first save fails.
    }
}

QString MinecraftPaths::versionFolder(const QString &id) const
{
    // versionJSON and clientJar both call this before they append the id again, so an id that is
    // refused here never reaches their file names.
    return Files::joinName(m_root + "/versions", id);
}

QString MinecraftPaths::versionJSON(const QString &id) const
{
    return versionFolder(id) + '/' + id + ".json";
}

QString MinecraftPaths::clientJar(const QString &id) const
{
    return versionFolder(id) + '/' + id + ".jar";
}

bool MinecraftPaths::hasInstalledVersion() const
{
    // One folder with a jar of its own name is enough, such as versions/1.20.1/1.20.1.jar. A
    // missing versions folder yields no entries and so answers no.
    QDirIterator versions(m_root + "/versions", QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    while (versions.hasNext()) {
        const QString folder = versions.next();
        if (QFileInfo::exists(folder + '/' + versions.fileName() + ".jar"))
            return true;
    }
    return false;
}

QString MinecraftPaths::library(const QString &path) const
{
    return Files::join(libraries(), path);
}

QString MinecraftPaths::instanceFolder(const QUuid &id) const
{
    return m_root + "/instances/" + Stored::uuidText(id);
}

QString MinecraftPaths::gameFolder(const QUuid &id) const
{
    // This lies inside the instance folder, so moving that one to the Trash takes worlds, mods and
    // logs along.
    return instanceFolder(id) + "/minecraft";
}

QString MinecraftPaths::modsDir(const QUuid &id) const
{
    return gameFolder(id) + "/mods";
}

QString MinecraftPaths::launchLog(const QUuid &id) const
{
    return gameFolder(id) + "/logs/oryn-launch.log";
}
