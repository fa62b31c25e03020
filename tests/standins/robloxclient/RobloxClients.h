#pragma once

#include "platform/Processes.h"
#include "roblox/web/RobloxJoinTarget.h"
#include "standins/roblox/RobloxStandIn.h"

#include <QLocalServer>
#include <QRect>
#include <deque>

/// What one stand-in client has seen and done, as of its latest report.
struct SeenClient {
    platform::Pid pid = 0;
    bool running = false;
    QStringList arguments;
    /// ClientAppSettings.json as it was just after the start.
    QMap<QString, QString> flags;
    QString log;

    /// The latest launch string or deep link, and what it asked for.
    QString link;
    QString ticket;
    RobloxJoinTarget target;
    /// Of the latest server that let it in.
    qint64 userId = 0;
    QString jobId;
    /// The latest request that was refused.
    QString failure;

    /// "Left", "Right" and "Space", in the order in which they went down and came up.
    QStringList keys;
    QStringList keysReleased;
    /// The frame's corner and the content's size. Null until the window is on screen.
    QRect frame;
};

/// Watches and commands every stand-in client that this process or its children start. `RobloxReleases::install` puts
/// the app in place. A client needs this process's event loop to get anywhere, and has a window if there is a display.
///
/// Each command runs the event loop until the client has carried it out. The clients end with this object.
class RobloxClients {
public:
    /// Clients stamp their log lines with `clock`'s time.
    RobloxClients(RobloxStandIn &roblox, const Clock &clock);
    ~RobloxClients();
    Q_DISABLE_COPY_MOVE(RobloxClients)

    /// In the order of their start, ended ones included. A client appears once it has joined or has been refused.
    QList<SeenClient> all() const;
    QList<SeenClient> running() const;
    SeenClient client(platform::Pid pid) const;
    /// The newest running client that is signed in as this user.
    std::optional<SeenClient> ofUser(qint64 userId) const;

    /// Writes the app's login files, as if the user had signed in to the app itself.
    void signInApp(qint64 userId);
    /// Starts a client without Oryn, and waits until it has joined.
    platform::Pid start(qint64 userId, const RobloxJoinTarget &target);

    /// The client stays open after these three, as the real one does.
    void disconnect(platform::Pid pid, int reason);
    void kick(platform::Pid pid, const QString &message);
    void leave(platform::Pid pid);
    void teleport(platform::Pid pid, const RobloxJoinTarget &target);
    /// Another user signs in on this client and joins `target`.
    void takeOver(platform::Pid pid, qint64 userId, const RobloxJoinTarget &target);

    /// Logs `text` behind a time stamp.
    void writeLog(platform::Pid pid, const QString &text);
    /// As it does by itself whenever it redeems a ticket.
    void overwriteLogin(platform::Pid pid);
    void enterFullScreen(platform::Pid pid);
    void ignoreTerminate(platform::Pid pid);
    /// As when the user closes its window.
    void quit(platform::Pid pid);

private:
    struct Connection {
        QLocalSocket *socket = nullptr;
        QJsonObject report;
    };

    void accept();
    const Connection *find(platform::Pid pid) const;
    void send(QLocalSocket *socket, QJsonObject message) const;
    void command(platform::Pid pid, const QJsonObject &command);
    QString launchString(qint64 userId, const RobloxJoinTarget &target);

    RobloxStandIn &m_roblox;
    const Clock &m_clock;
    std::unique_ptr<platform::Processes> m_processes;
    std::deque<Connection> m_connections;
    QLocalServer m_server;
};
