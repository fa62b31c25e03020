#pragma once

#include "platform/Pid.h"

#include <QDir>

/// No Man's Sky as Steam and Proton lay it out below a home folder.
class SteamLibrary {
public:
    explicit SteamLibrary(const QString &home = QDir::homePath());

    void installNoMansSky() const;
    /// Makes the desktop hand Steam links to a script that starts the game.
    void handleLinks() const;
    /// Takes the saves along.
    void clear() const;

    QString saveRoot() const;
    /// Writes a save and its companion, which holds "mf " and the same bytes. Returns the save's path.
    QString writeSave(const QString &profile, const QString &name, const QByteArray &bytes) const;

    /// Starts a process of NMS.exe. The caller ends it.
    static platform::Pid startNoMansSky();

private:
    QString m_home;
    QString m_steamApps;
};
