#pragma once

#include "accounts/AccountStore.h"
#include "roblox/live/RobloxSwarmStore.h"
#include "roblox/live/TrackedLogs.h"
#include "roblox/web/RobloxWeb.h"

/// Auto-rejoin's knowledge and judgement: it tracks the recent player logs, remembers private links and decides what
/// to do about a disconnect. It never touches a client; `RejoinLoop` carries its decisions out.
class RobloxRejoiner : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        /// Holds rejoin.json.
        QString folder;
        QString logsDir;
        Settings &settings;
        Clock &clock;
        RobloxWeb &web;
        AccountStore &accounts;
        RobloxSwarmStore &swarms;
    };

    struct Skip {
        QString reason;

        bool operator==(const Skip &) const = default;
    };
    struct Rejoin {
        QUuid account;
        RobloxJoinTarget target;

        bool operator==(const Rejoin &) const = default;
    };
    using Decision = std::variant<Skip, Rejoin>;

    explicit RobloxRejoiner(Dependencies dependencies);

    /// Rejoins are made only while anti-AFK is on as well.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    const std::optional<QString> &lastEvent() const { return m_lastEvent; }
    /// Logs the text and makes it `lastEvent`.
    void report(const QString &event);
    /// By Roblox user id.
    const QMap<QString, RobloxPrivateLink> &privateLinks() const { return m_privateLinks; }

    /// Reads what is new in the logs written within the last hour, and forgets the others.
    Task<> scan(CancelToken cancel);
    /// Takes the lines as the next ones of `log`, which need not exist.
    void ingest(const QStringList &lines, const QString &log);
    TrackedLogs &logs() { return m_logs; }
    /// The job ids of the servers that clients are in, but for those of the given Roblox users.
    QSet<QString> liveJobs(const QSet<QString> &except = {}) const { return m_logs.liveJobs(except); }

    std::optional<Account> accountOf(const LogState &state) const;
    /// Every `Rejoin` counts against the user's three attempts in a quarter of an hour.
    Task<Decision> decide(LogState state, qint64 reason, bool spread, CancelToken cancel);
    /// Any server of the place; when spreading, one that no other window is in, if there is one.
    Task<RobloxJoinTarget> freshTarget(QString userId, qint64 placeId, bool spread, CancelToken cancel);

signals:
    void enabledChanged();
    void lastEventChanged();
    void privateLinksChanged();

private:
    void remember(const RobloxPrivateLink &link, const QString &userId);

    Dependencies m_uses;
    DataFile m_file;
    bool m_enabled;
    std::optional<QString> m_lastEvent;
    QMap<QString, RobloxPrivateLink> m_privateLinks;
    TrackedLogs m_logs;
    /// When each Roblox user was last rejoined.
    QHash<QString, QList<QDateTime>> m_attempts;
    CancelSource m_lifetime;
};
