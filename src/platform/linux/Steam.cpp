/*
 * Finds a game's install folder, saves and icon by probing known places under a home folder and
 * reading Steam's text files. Nothing is cached: each library lookup builds the list anew through
 * libraries() and values(), so a library added in between is seen. A lookup that finds nothing
 * gives nullopt, except roamingFolder(), which names a path in any case.
 */
#include "platform/linux/Steam.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

/// Every value of `key` in one of Steam's files of quoted keys and values.
QStringList values(const QString &path, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only blanks and tabs may part key and value, so a block's name, whose brace stands on the
    // next line, is no pair.
    static const QRegularExpression pair(R"re("(\w+)"[ \t]+"((?:[^"\\]|\\.)*)")re");
    // Drops a backslash and keeps the character after it, so a doubled backslash becomes a single
    // one.
    static const QRegularExpression escape(R"(\\(.))");
    QStringList found;
    for (const auto &match : pair.globalMatch(QString::fromUtf8(file.readAll()))) {
        if (match.captured(1) == key)
            found << match.captured(2).replace(escape, "\\1");
    }
    return found;
}

/// The steamapps folder of each library there may be.
QStringList libraries(const QString &home)
{
    // Holds at least the four roots, so std::ranges::max in roamingFolder() has something to
    // choose from.
    QStringList folders;
    for (const char *root : {"/.steam/steam", "/.local/share/Steam", "/.steam/debian-installation",
                             "/.var/app/com.valvesoftware.Steam/.local/share/Steam"}) {
        folders << home + root + "/steamapps";
        for (const QString &library : values(folders.constLast() + "/libraryfolders.vdf", "path"))
            folders << library + "/steamapps";
    }
    return folders;
}

QString manifest(const QString &library, const SteamGame &game)
{
    return u"%1/appmanifest_%2.acf"_s.arg(library, game.appId);
}

} // namespace

const SteamGame *SteamGame::find(const QString &bundleId)
{
    const auto found =
        std::ranges::find_if(steamGames, [&](const SteamGame &game) { return bundleId == game.bundleId; });
    return found == steamGames.end() ? nullptr : &*found;
}

std::optional<QString> SteamGame::installFolder(const QString &home) const
{
    for (const QString &library : libraries(home)) {
        if (const QString path = manifest(library, *this); QFileInfo::exists(path))
            return library + "/common/" + values(path, "installdir").value(0);
    }
    return std::nullopt;
}

QString SteamGame::roamingFolder(const QString &home) const
{
    const auto roaming = [this](const QString &library) {
        return u"%1/compatdata/%2/pfx/drive_c/users/steamuser/AppData/Roaming"_s.arg(library, appId);
    };
    // Saves outlive an uninstall, and a game that was moved to another library may leave an old prefix behind.
    const auto rank = [&](const QString &library) {
        // The prefix counts before the manifest: a library with only a prefix beats one with only
        // a manifest. On a tie the earlier library wins, so with neither anywhere it is the first
        // root.
        return std::pair(QFileInfo::exists(roaming(library)), QFileInfo::exists(manifest(library, *this)));
    };
    return roaming(std::ranges::max(libraries(home), {}, rank));
}

std::optional<QString> SteamGame::icon(const QString &home) const
{
    for (const char *size : {"256x256", "128x128", "96x96", "64x64", "48x48", "32x32"}) {
        const QString path = u"%1/.local/share/icons/hicolor/%2/apps/steam_icon_%3.png"_s.arg(home, size, appId);
        if (QFileInfo::exists(path))
            return path;
    }
    return std::nullopt;
}

bool SteamGame::isProgram(const QString &programName) const
{
    // Without a separator both searches give -1, and the name starts at 0. In Z:\games\NMS.exe the
    // last one is at 8, so the name starts at 9.
    const qsizetype start = std::max(programName.lastIndexOf('/'), programName.lastIndexOf('\\')) + 1;
    return QStringView(programName).sliced(start).compare(QLatin1StringView(program), Qt::CaseInsensitive) == 0;
}

} // namespace platform
