#pragma once

#include "core/GameLibrary.h"
#include "discord/DiscordIPC.h"
#include "discord/MainGameFinder.h"
#include "roblox/web/RobloxWeb.h"

/// Decides every five seconds what the user's Discord profile shows: the running games, or the Roblox experience that
/// the main account is in.
class DiscordPresence : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        /// Nothing connects without one.
        QString applicationId;
        QStringList socketFolders;
        Settings &settings;
        Clock &clock;
        const GameLibrary &library;
        AccountStore &accounts;
        const ActivityWatcher &activity;
        RobloxWeb &web;
    };

    explicit DiscordPresence(Dependencies dependencies);

    /// A second call does nothing.
    void start();
    /// The pass that `start` makes every five seconds. Changing a setting cancels the one under way.
    Task<> tick();

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Whether the main account's experience takes the place of the launcher line.
    bool showGame() const { return m_showGame; }
    void setShowGame(bool show);
    /// Whether a public server gets a button to join it.
    bool showJoin() const { return m_showJoin; }
    void setShowJoin(bool show);

    const QString &statusText() const { return m_status.text; }
    /// Whether the last activity reached a Discord that is still there.
    bool connected() const { return m_status.connected; }

signals:
    void settingsChanged();
    /// `statusText` or `connected`.
    void statusChanged();

private:
    struct Status {
        QString text;
        bool connected = false;

        bool operator==(const Status &) const = default;
    };

    void change(bool &setting, const char *key, bool value);
    Task<> withdraw(CancelToken cancel);
    Task<> present(CancelToken cancel);
    QStringList runningGames() const;
    void updateTimer(const DiscordActivity::Game &game);
    Task<DiscordActivity::Experience> experience(qint64 placeId, CancelToken cancel);
    /// `subject` completes "Showing …".
    Task<> send(QJsonObject activity, QString subject, CancelToken cancel);
    void noteDiscordGone();
    void setStatus(Status status);

    Dependencies m_uses;
    bool m_enabled;
    bool m_showGame;
    bool m_showJoin;
    Status m_status{.text = "Waiting for Roblox"};

    DiscordIPC m_ipc;
    MainGameFinder m_mainGame;
    std::optional<QJsonObject> m_lastSent;
    QDateTime m_launcherStart;
    /// Since when any game has been running.
    std::optional<QDateTime> m_playingSince;
    std::optional<DiscordActivity::Game> m_shown;
    QDateTime m_shownSince;
    /// By place id; a lookup that failed isn't repeated.
    QHash<qint64, DiscordActivity::Experience> m_experiences;
    bool m_started = false;
    Latest m_tick;
    CancelSource m_lifetime;
};
