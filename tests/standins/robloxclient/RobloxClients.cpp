#include "standins/robloxclient/RobloxClients.h"

#include "platform/Platform.h"
#include "standins/desktop/AppBundle.h"
#include "standins/robloxclient/LoginFiles.h"
#include "support/Await.h"
#include "support/Scratch.h"

#include <QLocalSocket>
#include <QThread>

using namespace Qt::StringLiterals;
using platform::Pid;

namespace {

constexpr char disconnectLine[] = "[DFLog::NetworkClient] Client:Disconnect";

// Rebuilds the target from what the client understood of its link, so a test can compare it with
// the one it launched. A request other than the two named here counts as a plain place.
RobloxJoinTarget targetIn(const QJsonObject &report)
{
    const qint64 placeId = report["placeId"].toInteger();
    const QString linkCode = report["linkCode"].toString();
    if (report["request"] == "RequestGameJob")
        return RobloxJoinTarget::server(placeId, report["jobId"].toString());
    if (report["request"] != "RequestPrivateGame")
        return RobloxJoinTarget::place(placeId);
    // The link code goes first; the access code is used only when there is none.
    return linkCode.isEmpty() ? RobloxJoinTarget::privateAccess(placeId, report["accessCode"].toString())
                              : RobloxJoinTarget::privateServer(placeId, linkCode);
}

// `running` comes from the socket, not from the report, so a client that has ended still shows the
// last things it told.
SeenClient seenIn(const QJsonObject &report, const QLocalSocket *socket)
{
    const auto texts = [&](const char *name) { return report[name].toVariant().toStringList(); };
    // Without a frame in the report all four numbers read as 0, which makes the rectangle null.
    // `enterFullScreen` relies on that.
    const QJsonValue frame = report["frame"];
    SeenClient seen{.pid = report["pid"].toInt(),
                    .running = socket->state() == QLocalSocket::ConnectedState,
                    .arguments = texts("arguments"),
                    .log = report["log"].toString(),
                    .link = report["link"].toString(),
                    .ticket = report["ticket"].toString(),
                    .target = targetIn(report),
                    .userId = report["userId"].toInteger(),
                    .jobId = report["jobId"].toString(),
                    .failure = report["failure"].toString(),
                    .keys = texts("keys"),
                    .keysReleased = texts("keysReleased"),
                    .frame = QRect(frame[0].toInt(), frame[1].toInt(), frame[2].toInt(), frame[3].toInt())};
    const QJsonObject flags = report["flags"].toObject();
    for (const QString &name : flags.keys())
        seen.flags.insert(name, flags[name].toString());
    return seen;
}

// Running out of time ends the whole test process, so code after a call may rely on the condition
// having held.
void waitUntil(const std::function<bool()> &condition)
{
    if (!eventually(condition))
        qFatal("A stand-in Roblox client didn't answer.");
}

} // namespace

RobloxClients::RobloxClients(RobloxStandIn &roblox, const Clock &clock)
    : m_roblox(roblox)
    , m_clock(clock)
    , m_processes(platform::makeNative().processes)
{
    // A name of its own, so that a straggler of an earlier test finds nobody and ends.
    if (!m_server.listen("roblox-" + QUuid::createUuid().toString(QUuid::Id128)))
        qFatal("Couldn't listen for stand-in Roblox clients.");
    // Child processes inherit the environment as it is when they start, so this has to be set
    // before the first client is launched.
    qputenv("ORYN_ROBLOX_CLIENTS", QFile::encodeName(m_server.fullServerName()));
    QObject::connect(&m_server, &QLocalServer::newConnection, [this] { accept(); });
}

// Uses `kill`, since a client may have been told to ignore `terminate`. The loop blocks until each
// process is gone, so none outlives this object.
RobloxClients::~RobloxClients()
{
    for (const SeenClient &client : running()) {
        m_processes->kill(client.pid);
        while (m_processes->isAlive(client.pid))
            QThread::msleep(1);
    }
}

void RobloxClients::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        // The handler below keeps a reference to this element. A deque leaves references valid
        // when it grows at the end; a vector would move its elements and break the handlers of
        // earlier clients.
        Connection &connection = m_connections.emplace_back(Connection{.socket = socket});
        QObject::connect(socket, &QLocalSocket::readyRead, [&connection] {
            // One signal may bring several reports or only part of one. Whole lines alone are
            // read, and the last one wins.
            while (connection.socket->canReadLine())
                connection.report = QJsonDocument::fromJson(connection.socket->readLine()).object();
        });
        // The first message tells the client which addresses to use, before any command can reach
        // it.
        send(socket, {{"auth", m_roblox.server(Service::RobloxAuth).base()},
                      {"site", m_roblox.server(Service::RobloxSite).base()}});
    }
}

QList<SeenClient> RobloxClients::all() const
{
    QList<SeenClient> clients;
    for (const Connection &connection : m_connections) {
        // A client that has connected but not yet reported has nothing to show, not even its pid.
        if (!connection.report.isEmpty())
            clients << seenIn(connection.report, connection.socket);
    }
    return clients;
}

QList<SeenClient> RobloxClients::running() const
{
    QList<SeenClient> clients = all();
    clients.removeIf([](const SeenClient &client) { return !client.running; });
    return clients;
}

SeenClient RobloxClients::client(Pid pid) const
{
    const Connection *connection = find(pid);
    // An unknown pid yields a default value, which isn't running and has a null frame, so wait
    // conditions can ask at any time.
    return connection ? seenIn(connection->report, connection->socket) : SeenClient();
}

std::optional<SeenClient> RobloxClients::ofUser(qint64 userId) const
{
    const QList<SeenClient> clients = running();
    // Clients are listed in the order in which they connected, so searching from the back finds
    // the newest.
    const auto newest = std::ranges::find(clients.rbegin(), clients.rend(), userId, &SeenClient::userId);
    return newest == clients.rend() ? std::nullopt : std::optional(*newest);
}

void RobloxClients::signInApp(qint64 userId)
{
    const RobloxState::User &user = m_roblox.user(userId);
    const QJsonObject storage{
        {"UserId", QString::number(userId)}, {"Username", user.name}, {"DisplayName", user.displayName}};
    writeFile(LoginFiles::storage(), QJsonDocument(storage).toJson(QJsonDocument::Compact));
    // This session is separate from the user's `cookie`, but `expire` ends both.
    writeFile(LoginFiles::cookies(), m_roblox.signIn(userId).toUtf8());
}

// The pid is known at once, but the client can be commanded only after its first report, which is
// what the wait is for.
Pid RobloxClients::start(qint64 userId, const RobloxJoinTarget &target)
{
    const Pid pid = AppBundle{.name = "Roblox"}.start({"-protocolString", launchString(userId, target)});
    waitUntil([&] { return find(pid) != nullptr; });
    return pid;
}

void RobloxClients::disconnect(Pid pid, int reason)
{
    // Reason 7, for example, ends the line in "disconnect reason to 7".
    const QString line = u"%1 setting replicator disconnect reason to %2"_s.arg(disconnectLine).arg(reason);
    command(pid, {{"log", QJsonArray{line}}, {"leave", true}});
}

void RobloxClients::kick(Pid pid, const QString &message)
{
    const QString reason = "You have been kicked from the game";
    // Only the first line carries the message; the other two give the same fixed reason.
    const QJsonArray lines{u"[FLog::CreatorError] Error: Server Kick Message: %1; Metadata: "_s.arg(message),
                           "[FLog::Network] Client has been disconnected with reason: " + reason,
                           "[FLog::Network] Lost connection with reason : " + reason};
    command(pid, {{"log", lines}, {"leave", true}});
}

void RobloxClients::leave(Pid pid)
{
    // The bare line, without a reason, is what sets this apart from `disconnect`.
    command(pid, {{"log", QJsonArray{disconnectLine}}, {"leave", true}});
}

void RobloxClients::teleport(Pid pid, const RobloxJoinTarget &target)
{
    const QString line = u"%1 setting replicator disconnect reason to 285"_s.arg(disconnectLine);
    // Unlike `takeOver`, this sends a deep link and registers no ticket, and it has no "leave"
    // because the client goes on to another server.
    command(pid, {{"log", QJsonArray{line}}, {"open", target.deepLink()}});
}

void RobloxClients::takeOver(Pid pid, qint64 userId, const RobloxJoinTarget &target)
{
    command(pid, {{"open", launchString(userId, target)}});
}

void RobloxClients::writeLog(Pid pid, const QString &text)
{
    command(pid, {{"log", QJsonArray{text}}});
}

void RobloxClients::overwriteLogin(Pid pid)
{
    command(pid, {{"overwriteLogin", true}});
}

void RobloxClients::enterFullScreen(Pid pid)
{
    // A client without a display never reports a frame, so this command needs one.
    waitUntil([&] { return !client(pid).frame.isNull(); });
    command(pid, {{"fullScreen", true}});
}

void RobloxClients::ignoreTerminate(Pid pid)
{
    command(pid, {{"ignoreTerminate", true}});
}

void RobloxClients::quit(Pid pid)
{
    // A client that has already ended gets no signal, because its pid may by now belong to another
    // process.
    if (client(pid).running)
        m_processes->terminate(pid);
    // Both are awaited: the process can be gone while the socket's state here still says
    // connected.
    waitUntil([&] { return !m_processes->isAlive(pid) && !client(pid).running; });
}

// Before its first report a client's pid reads as 0, so finding a real pid also means that it has
// reported.
const RobloxClients::Connection *RobloxClients::find(Pid pid) const
{
    const auto connection =
        std::ranges::find(m_connections, pid, [](const Connection &one) { return one.report["pid"].toInt(); });
    return connection == m_connections.end() ? nullptr : &*connection;
}

void RobloxClients::send(QLocalSocket *socket, QJsonObject message) const
{
    message.insert("now", m_clock.now().toMSecsSinceEpoch());
    // Compact JSON has no line breaks of its own, so the newline marks the end of the message.
    socket->write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
}

void RobloxClients::command(Pid pid, const QJsonObject &command)
{
    waitUntil([&] { return find(pid) != nullptr; });
    const Connection *connection = find(pid);
    // The count is taken before sending: if 2 commands were done, the wait below ends at 3. The
    // pointer stays good while the event loop runs, as connections are added but never removed.
    const int done = connection->report["commandsDone"].toInt();
    send(connection->socket, command);
    // Oryn may close the client for the very thing that it was told to do.
    waitUntil([&] { return connection->report["commandsDone"].toInt() > done || !client(pid).running; });
}

QString RobloxClients::launchString(qint64 userId, const RobloxJoinTarget &target)
{
    const QString ticket = QUuid::createUuid().toString(QUuid::Id128);
    // Puts the ticket straight into the state, without the route that issues them, so no caller
    // has to be signed in. The client can redeem it once; each launch needs a string of its own.
    m_roblox.tickets.insert(ticket, userId);
    Endpoints endpoints;
    m_roblox.attach(endpoints);
    return target.playerURL(ticket, endpoints, m_clock.now()).value();
}
