#pragma once

#include "platform/Workspace.h"

#include <QUrl>

/// Where No Man's Sky keeps its saves, and where Oryn keeps its own files about them. Any thread may call.
class NMSPaths {
public:
    static constexpr char bundleId[] = "uk.co.hellogames.nms";
    static QUrl launchURL();
    static QUrl storeURL();

    NMSPaths(const platform::Workspace &workspace, const QString &dataFolder);

    /// Looked up each time: under Proton it lies in whichever Steam library the game is installed in.
    QString saveRoot() const;
    /// The folder of each Steam profile, in plain text order.
    QStringList profiles() const;
    /// Made along with the first thing that goes into it.
    const QString &support() const { return m_support; }

    /// Unlike the library's state this counts a process in the background, which can write saves just as well.
    bool isRunning() const;

private:
    const platform::Workspace &m_workspace;
    QString m_support;
};
