#pragma once

#include <QDir>

/// Where the Roblox app keeps its own login. The stand-in's cookie file is just the session cookie.
namespace LoginFiles {

inline QString cookies()
{
    return QDir::homePath() + "/Library/HTTPStorages/com.roblox.RobloxPlayer.binarycookies";
}

inline QString storage()
{
    return QDir::homePath() + "/Library/Roblox/LocalStorage/appStorage.json";
}

} // namespace LoginFiles
