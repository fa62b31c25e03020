#pragma once

#include "core/Game.h"
#include "roblox/launch/GroupLaunch.h"
#include "roblox/launch/LaunchQueue.h"
#include "roblox/launch/LaunchesUnderway.h"

/// The one service that starts Roblox clients.
///
/// Every call returns at once. The work goes through one queue, shows its progress in `status`, and tells its failures
/// in `errorMessage`. Without an installed app the download page opens instead. An account that a launch to the same
/// place waits or runs for already isn't launched again.
class RobloxLauncher : public QObject {
    Q_OBJECT

public:
    static constexpr std::array schemes{"roblox-player", "roblox"};

    RobloxLauncher(const LaunchServices &services, const Game &roblox);

    /// Without an account, the app's own signed-in user plays.
    void play(const RobloxJoinTarget &target, const std::optional<Account> &account);
    /// One client for each account, at the pace unless there is a `spacing`.
    void launch(const QList<Account> &accounts, const RobloxJoinTarget &target,
                std::optional<Spacing> spacing = std::nullopt);
    void launchTogether(const QList<Account> &accounts, qint64 placeId);
    /// `avoid` holds job ids.
    void launchSpread(const QList<Account> &accounts, qint64 placeId, const QSet<QString> &avoid);

    /// Opens a Roblox link, or without one the bare client. While the launcher is busy the request is dropped.
    void launchURL(const std::optional<QString> &link);
    /// Launches the first Roblox link among those that the system has handed over.
    void handleOpen(const QStringList &urls);

    const std::optional<QString> &status() const { return m_status; }
    void clearStatus();
    bool isBusy() const { return m_queue.isBusy(); }
    /// The jobs that wait, not counting the one that runs.
    qsizetype queued() const { return m_queue.queued(); }
    /// The latest client of each account.
    const QHash<QUuid, StartedClient> &lastPid() const { return m_starter.lastPid(); }

    const std::optional<QString> &errorMessage() const { return m_alert.message; }
    /// The alert should offer to open the App Management settings.
    bool errorNeedsAppManagement() const { return m_alert.needsAppManagement; }
    void report(const std::exception &error);
    void report(const QString &message);
    void dismissError();

    Pace pace() const { return m_pace; }
    void setPace(Pace pace);
    /// A link opens a further client while one runs.
    bool multiInstance() const { return m_multiInstance; }
    void setMultiInstance(bool on);

    /// Whether the system hands Roblox links to Oryn, as of the last refresh that has finished.
    bool isDefaultHandler() const { return m_isDefaultHandler; }
    void refreshHandlerState();
    /// Off gives the links back to the Roblox app.
    void setDefaultHandler(bool on);

signals:
    void statusChanged();
    void busyChanged();
    void queuedChanged();
    void errorChanged();
    void paceChanged();
    void multiInstanceChanged();
    void isDefaultHandlerChanged();

private:
    /// Starts the clients of a job with the app at this path, and yields the lines to report.
    using Starts = std::function<Task<QStringList>(const QString &app, CancelToken)>;

    struct Alert {
        std::optional<QString> message;
        bool needsAppManagement = false;

        bool operator==(const Alert &) const = default;
    };

    void showStatus(const std::optional<QString> &status);
    std::optional<QString> appOrDownloadPage();
    /// Those of `accounts` that no launch under way sends to `destination`.
    QList<Account> going(const QList<Account> &accounts, const LaunchDestination &destination) const;
    void enqueue(const QList<Account> &accounts, const LaunchDestination &destination,
                 const std::optional<QString> &status, const Starts &starts);
    Task<> runJob(QString app, std::optional<QString> status, Starts starts, quint64 underway, CancelToken cancel);
    Task<> runLink(QString app, std::optional<QString> link, CancelToken cancel);
    Task<> prepare(CancelToken cancel);
    Task<> readHandler(CancelToken cancel);
    Task<> changeHandler(QString scheme, std::optional<QString> app, CancelToken cancel);

    LaunchContext m_use;
    const Game &m_roblox;
    std::optional<QString> m_status;
    Alert m_alert;
    Pace m_pace;
    bool m_multiInstance;
    bool m_isDefaultHandler = false;
    QList<UnderwayLaunch> m_underway;
    quint64 m_nextLaunch = 0;
    ClientStarter m_starter;
    GroupLaunch m_groups;
    /// One thread: two changes at once would overwrite each other in the desktop's list of handlers.
    QThreadPool m_handlerRequests;
    LaunchQueue m_queue;
    CancelSource m_lifetime;
};
