#pragma once

#include "platform/Workspace.h"

/// Where the Roblox app and its logs are, and where Oryn keeps its own Roblox files. Any thread may call.
class RobloxPaths {
public:
    /// Creates `support` inside `dataFolder`. If that fails, the first write into it says so.
    RobloxPaths(const platform::Workspace &workspace, const QString &home, const QString &dataFolder);

    /// Looked up on every call, like `version`: the app can be installed, updated or removed at any time.
    std::optional<QString> app() const;
    std::optional<QString> version() const;
    /// The client's own log folder, which need not exist.
    const QString &logsDir() const { return m_logsDir; }
    /// The app's own login, which every client shares: its cookie store and its local storage.
    const QString &cookieFile() const { return m_cookieFile; }
    const QString &storageFile() const { return m_storageFile; }
    const QString &support() const { return m_support; }

private:
    const platform::Workspace &m_workspace;
    QString m_logsDir;
    QString m_cookieFile;
    QString m_storageFile;
    QString m_support;
};
