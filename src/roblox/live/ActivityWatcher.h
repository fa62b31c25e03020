#pragma once

#include "platform/Workspace.h"
#include "roblox/client/AltUserIds.h"
#include "roblox/live/MainLogFollower.h"
#include "roblox/web/RobloxAPI.h"
#include "roblox/web/RobloxSession.h"

/// Learns from the player logs which server the main account is in, and keeps the history of its visits.
class ActivityWatcher : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        /// Holds history.json.
        QString folder;
        QString logsDir;
        Settings &settings;
        Clock &clock;
        platform::Workspace &workspace;
        RobloxAPI &api;
    };

    using AltIds = std::function<QSet<QString>()>;

    explicit ActivityWatcher(Dependencies dependencies);

    /// Catches up on the newest log, then follows it. A second call only replaces `altIds`.
    void start(AltIds altIds);
    /// What `start` does every second.
    Task<> poll(CancelToken cancel);

    /// The running Roblox clients, without their helpers.
    QList<platform::RunningApplication> gameWindows() const;

    const std::optional<RobloxSession> &current() const { return m_current; }
    /// Newest first, at most 60.
    const QList<RobloxSession> &history() const { return m_history; }

    bool lookupRegion() const { return m_lookupRegion; }
    void setLookupRegion(bool on);

signals:
    void currentChanged();
    void historyChanged();
    void lookupRegionChanged();

private:
    Task<> catchUp(CancelToken cancel);
    /// Whether the event had an effect, after which the rest of its line is passed over.
    bool apply(const RobloxLog::Event &event, const QDateTime &at);
    void beginSession(const RobloxLog::Join &join, const QDateTime &at);
    void endSession(const QDateTime &at);

    Task<> lookupGame(QUuid id, qint64 placeId);
    Task<> lookupServer(QUuid id, QString ip);
    Task<> purgeAltHistory();
    /// Changes the visit with this id, whether it is still in progress or has ended.
    void update(QUuid id, const std::function<void(RobloxSession &)> &change);
    void setHistory(QList<RobloxSession> history);

    Dependencies m_uses;
    DataFile m_historyFile;
    std::optional<RobloxSession> m_current;
    QList<RobloxSession> m_history;
    bool m_lookupRegion;

    AltIds m_altIds = [] { return QSet<QString>(); };
    bool m_started = false;
    /// Until then a poll reads the logs even without a window, for the visits made while Oryn wasn't running.
    bool m_caughtUp = false;
    MainLogFollower m_follower;
    /// The followed log's last private join request. It holds for every later join in that log.
    std::optional<RobloxJoinTarget> m_privateTarget;
    CancelSource m_lifetime;
};
