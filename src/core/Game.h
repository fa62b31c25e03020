#pragma once

#include "platform/Workspace.h"

#include <QColor>
#include <QStringList>
#include <QUrl>
#include <optional>

/// One of the games in the library. By default it is installed and running when its application is.
class Game {
public:
    struct Info {
        /// Also the game's page selection and the `gameId` of its accounts.
        QString id;
        QString name;
        QString tagline;
        QString developer;
        QColor accent;
        /// In order of preference.
        QStringList bundleIdentifiers;
        QUrl downloadURL;
        /// A link that starts the game through another program.
        std::optional<QUrl> launchURL;
    };

    Game(Info info, platform::Workspace &workspace);
    virtual ~Game() = default;
    Q_DISABLE_COPY_MOVE(Game)

    const QString &id() const { return m_info.id; }
    const QString &name() const { return m_info.name; }
    const QString &tagline() const { return m_info.tagline; }
    const QString &developer() const { return m_info.developer; }
    QColor accent() const { return m_info.accent; }
    const QStringList &bundleIdentifiers() const { return m_info.bundleIdentifiers; }
    const QUrl &downloadURL() const { return m_info.downloadURL; }
    const std::optional<QUrl> &launchURL() const { return m_info.launchURL; }

    virtual bool isInstalled() const;
    /// Helpers in the background don't count.
    virtual bool isRunning() const;
    /// Asks the game and its helpers to quit, and doesn't wait.
    virtual void terminate();

    /// The path of the game's application.
    std::optional<QString> installedAppURL() const;
    /// Null when the application is missing or has no icon.
    QImage icon() const;
    /// Helpers in the background included.
    QList<platform::RunningApplication> runningApplications() const;

private:
    Info m_info;
    platform::Workspace &m_workspace;
};
