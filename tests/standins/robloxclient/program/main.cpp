// Stands in for the Roblox client. It reports to, and takes its commands from, the `RobloxClients` whose socket the
// environment names, one JSON object a line, and it ends when that goes away.

#include "standins/robloxclient/program/GameWindow.h"
#include "standins/robloxclient/program/Player.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QThread>
#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// Turns SIGTERM into something to read from a descriptor, so that it is handled in the event loop
// like other input. While blocked, the signal no longer ends the process by itself.
int catchTerminate()
{
    sigset_t terminate;
    sigemptyset(&terminate);
    sigaddset(&terminate, SIGTERM);
    sigprocmask(SIG_BLOCK, &terminate, nullptr);
    return signalfd(-1, &terminate, SFD_CLOEXEC);
}

QJsonObject readFlags()
{
    // Not at once: a launcher that changes the file right after the start must show.
    QThread::msleep(100);
    QFile file(QCoreApplication::applicationDirPath() + "/ClientSettings/ClientAppSettings.json");
    // Without a readable file the flags are an empty object.
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// Ties the player and the window to the control socket. Commands come in through obey(), and a
// report sends the whole of `seen`, not just what changed, so the last line received is the full
// state.
class Client {
public:
    Client(QLocalSocket &control, const QJsonObject &greeting, int terminations)
        : m_control(control)
        , m_player(greeting["auth"].toString(), greeting["site"].toString())
        , m_terminations(terminations, QSocketNotifier::Read)
    {
        // Comes before the first log line, which would otherwise bear the real time.
        m_player.setTime(greeting["now"].toInteger());
        m_player.log("[FLog::Output] Stand-in client started");
        m_window.onClose = [this] { quit(); };
        m_window.onKey = [this](const QString &key, bool down) {
            const char *list = down ? "keys" : "keysReleased";
            // Adds to what was reported before: Left, then Space, gives ["Left","Space"]. A list
            // that doesn't exist yet counts as empty.
            report(list, m_player.seen[list].toArray() + key);
        };
        m_window.onFrame = [this](int x, int y, int width, int height) {
            report("frame", QJsonArray{x, y, width, height});
        };
        QObject::connect(&m_terminations, &QSocketNotifier::activated, [this] { terminate(); });
        // The notifier is the context because the socket outlives this object: the connection ends
        // with the member.
        QObject::connect(&control, &QLocalSocket::readyRead, &m_terminations, [this] { obey(); });
    }

    void start(const QStringList &arguments, const QJsonObject &flags)
    {
        m_player.seen["pid"] = getpid();
        m_player.seen["flags"] = flags;
        m_player.seen["arguments"] = QJsonArray::fromStringList(arguments);
        if (!arguments.isEmpty())
            m_player.open(arguments.last());
        // Set after the link has been followed, since the user is known only from a join. Without
        // one the title says user 0.
        m_window.setTitle("Roblox stand-in: user " + QString::number(m_player.seen["userId"].toInteger()));
        // The first report, sent once the link has been dealt with. Commands count up from this 0.
        report("commandsDone", 0);
    }

private:
    void report(const char *name, const QJsonValue &value)
    {
        m_player.seen[name] = value;
        // Compact JSON escapes line breaks within strings, so the one added here marks the end of
        // the report.
        m_control.write(QJsonDocument(m_player.seen).toJson(QJsonDocument::Compact) + '\n');
        m_control.flush();
    }

    void obey()
    {
        // One signal may stand for several commands, and a line that is still incomplete stays in
        // the socket until the next.
        while (m_control.canReadLine()) {
            const QJsonObject command = QJsonDocument::fromJson(m_control.readLine()).object();
            // Needed in every command: without "now" the time would be 0 and the log would go back
            // to 1970.
            m_player.setTime(command["now"].toInteger());
            for (const QJsonValue &line : command["log"].toArray())
                m_player.log(line.toString());
            // Only the presence of these keys counts, not their values. With both in one command,
            // the client leaves before it opens the link.
            if (command.contains("leave"))
                m_player.leave();
            if (command.contains("open"))
                m_player.open(command["open"].toString());
            if (command.contains("overwriteLogin"))
                m_player.overwriteLogin();
            if (command.contains("fullScreen"))
                m_window.enterFullScreen();
            m_ignoresTerminate |= command.contains("ignoreTerminate");
            // Counted after the steps above, whose requests block, so the sender can wait for this
            // number before it looks at the results.
            report("commandsDone", m_player.seen["commandsDone"].toInt() + 1);
        }
    }

    void terminate()
    {
        signalfd_siginfo signal{};
        // The signal is read even if it is then ignored, or the descriptor would stay readable and
        // wake the loop again and again.
        if (read(int(m_terminations.socket()), &signal, sizeof signal) > 0 && !m_ignoresTerminate)
            quit();
    }

    void quit()
    {
        // Asked before leave(), which clears the flag. A "leave" command by itself doesn't log
        // this line.
        if (m_player.isInGame())
            m_player.log("[DFLog::NetworkClient] Client:Disconnect");
        m_player.leave();
        QCoreApplication::quit();
    }

    QLocalSocket &m_control;
    Player m_player;
    GameWindow m_window;
    QSocketNotifier m_terminations;
    bool m_ignoresTerminate = false;
};

} // namespace

int main(int argc, char **argv)
{
    // Done before Qt can start threads, because a new thread inherits the blocked signal from the
    // one that creates it.
    const int terminations = catchTerminate();
    // The plain dispatcher announces every wait, which the window relies on.
    qputenv("QT_NO_GLIB", "1");
    const QCoreApplication application(argc, argv);
    const QJsonObject flags = readFlags();

    QLocalSocket control;
    control.connectToServer(qEnvironmentVariable("ORYN_ROBLOX_CLIENTS"));
    // Waits without a limit for the complete greeting. A failed or closed connection ends the
    // program with 1.
    while (!control.canReadLine()) {
        if (!control.waitForReadyRead(-1))
            return 1;
    }
    // Queued, because a quit before exec() has no effect and the socket may close while the client
    // is still starting. This way out bypasses Client::quit, so no disconnect is logged and no
    // leave request sent.
    QObject::connect(&control, &QLocalSocket::disconnected, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    Client client(control, QJsonDocument::fromJson(control.readLine()).object(), terminations);
    client.start(QCoreApplication::arguments().mid(1), flags);
    return QCoreApplication::exec();
}
