/*
 * Writes the files by which a Steam library, its link handler and a game's saves are found below a
 * home folder. The library and the saves share the steamapps folder and are cleared together,
 * while the handler's script and desktop entries lie outside it and stay.
 */
#include "standins/steam/SteamLibrary.h"

#include "standins/desktop/AppBundle.h"
#include "support/Scratch.h"

SteamLibrary::SteamLibrary(const QString &home)
    : m_home(home)
    , m_steamApps(home + "/.local/share/Steam/steamapps")
{
}

void SteamLibrary::installNoMansSky() const
{
    writeFile(m_steamApps + "/appmanifest_275850.acf",
              "\"AppState\"\n{\n\t\"appid\"\t\t\"275850\"\n\t\"installdir\"\t\t\"No Man's Sky\"\n}\n");
    QDir().mkpath(m_steamApps + "/common/No Man's Sky");
}

void SteamLibrary::handleLinks() const
{
    const QString script = m_home + "/.local/share/Steam/steam.sh";
    // Does nothing for other links. `exec -a` replaces the shell, so the game keeps the script's
    // process id and shows up as NMS.exe.
    writeFile(script, "#!/bin/bash\n[ \"$1\" != steam://rungameid/275850 ] || exec -a NMS.exe \""
                          + idlerProgram().toUtf8() + "\"\n");
    // These permissions replace the old ones. Bash has to read the script as well as execute it.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeFile(m_home + "/.local/share/applications/steam.desktop",
              "[Desktop Entry]\nType=Application\nName=Steam\nMimeType=x-scheme-handler/steam;\nExec=" + script.toUtf8()
                  + " %u\n");
    writeFile(m_home + "/.local/share/applications/mimeapps.list",
              "[Default Applications]\nx-scheme-handler/steam=steam.desktop\n");
}

void SteamLibrary::clear() const
{
    QDir(m_steamApps).removeRecursively();
}

QString SteamLibrary::saveRoot() const
{
    return m_steamApps + "/compatdata/275850/pfx/drive_c/users/steamuser/AppData/Roaming/HelloGames/NMS";
}

QString SteamLibrary::writeSave(const QString &profile, const QString &name, const QByteArray &bytes) const
{
    const QString folder = saveRoot() + '/' + profile;
    writeFile(folder + '/' + name, bytes);
    // For "save.hg" the companion is "mf_save.hg".
    writeFile(folder + "/mf_" + name, "mf " + bytes);
    return folder + '/' + name;
}

platform::Pid SteamLibrary::startNoMansSky()
{
    return startWindowsProgram(R"(Z:\steamapps\common\No Man's Sky\Binaries\NMS.exe)");
}
