#include "roblox/web/RobloxPaths.h"

#include "core/Files.h"
#include "platform/Bundle.h"
#include "roblox/web/Roblox.h"

RobloxPaths::RobloxPaths(const platform::Workspace &workspace, const QString &home, const QString &dataFolder)
    : m_workspace(workspace)
    , m_logsDir(home + "/Library/Logs/Roblox")
    , m_cookieFile(home + "/Library/HTTPStorages/com.roblox.RobloxPlayer.binarycookies")
    , m_storageFile(home + "/Library/Roblox/LocalStorage/appStorage.json")
    , m_support(dataFolder + "/Roblox")
{
    try {
        Files::makeFolder(m_support);
    } catch (const Error &) {
        // That shows when the first save fails.
    }
}

std::optional<QString> RobloxPaths::app() const
{
    return m_workspace.application(Roblox::bundleId);
}

std::optional<QString> RobloxPaths::version() const
{
    const auto bundle = app();
    return bundle ? platform::Bundle::info(*bundle).version : std::nullopt;
}
