/*
 * Answers HTTP/1.1 requests on loopback from scripted replies. Each connection gathers its bytes
 * until a whole request can be cut off. That request is logged and its reply made on the spot, by
 * an interference if one applies, else by a route, else as a 404. Only the sending can wait, for a
 * delay or for the release of held replies. No lock guards the shared lists and counts, so calls
 * belong on the thread whose event loop runs the server.
 */
#include "standins/http/StandInServer.h"

#include "core/HttpMessages.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// A socket on 127.0.0.1 that shares its port with the stand-in's own sockets alone: the system hands a port that is
/// bound to no one else's, and another process's server that doesn't ask to share can't bind it.
int portSharer(quint16 port)
{
    // Each socket on the port needs SO_REUSEPORT before its bind, so the placeholder and each
    // later listener are both made here. With port 0 the system picks a free one.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0
        || bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        qFatal("A stand-in can't take a port: %s", std::strerror(errno));
    return socket;
}

// After a bind to port 0, only the system knows which number it picked.
quint16 portOf(int socket)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr *>(&address), &size);
    return ntohs(address.sin_port);
}

// Splits before it decodes, so an encoded "&" or "=" stays part of its value: in "a=1%262+3", "a"
// is "1&2 3". The first field of that name wins.
QString fieldOf(QByteArray fields, const QString &name)
{
    for (const QByteArray &field : fields.replace('+', ' ').split('&')) {
        const qsizetype equals = field.indexOf('=');
        // A field with nothing after its "=" gives an empty text that isn't null, which tells it
        // from a missing one.
        if (equals >= 0 && QUrl::fromPercentEncoding(field.first(equals)) == name)
            return QString("") + QUrl::fromPercentEncoding(field.sliced(equals + 1));
    }
    return {};
}

QByteArray encodedPathOf(const ServedRequest &request)
{
    return request.target.split('?').first();
}

/// Takes one request off the front of `buffer`, once all of it is there.
std::optional<ServedRequest> takeRequest(QByteArray &buffer)
{
    const qsizetype headSize = buffer.indexOf("\r\n\r\n");
    if (headSize < 0)
        return std::nullopt;
    // Each line keeps its "\r". Trimming takes it off the header values, and in the first line it
    // sits on the third word, which nobody reads.
    QByteArrayList lines = buffer.first(headSize).split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    ServedRequest request{.method = words.value(0), .target = words.value(1)};
    request.path = QUrl::fromPercentEncoding(encodedPathOf(request));
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    // Without the header this is 0, and the request ends with its head.
    const qsizetype bodySize = request.headers.value("content-length").toLongLong();
    // The 4 is the blank line's "\r\n\r\n": a head of 50 bytes with a length of 10 needs 64. Until
    // then the buffer stays untouched and is parsed anew when more arrives.
    if (buffer.size() < headSize + 4 + bodySize)
        return std::nullopt;
    request.body = buffer.mid(headSize + 4, bodySize);
    // What is left may be the start of the next request on the same connection.
    buffer.remove(0, headSize + 4 + bodySize);
    return request;
}

void send(QTcpSocket &socket, const Reply &reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Stand-in\r\n";
    for (const auto &[name, value] : reply.headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    // The length is that of the whole body even for a drop midway, so the client can tell that
    // bytes are missing: of 5 it gets 2.
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";

    if (reply.drop != Reply::Drop::BeforeAnswer)
        socket.write(head
                     + (reply.drop == Reply::Drop::MidBody ? reply.body.first(reply.body.size() / 2) : reply.body));
    // Closes only after the bytes written above have gone out.
    if (reply.drop != Reply::Drop::Never)
        socket.disconnectFromHost();
}

} // namespace

QString ServedRequest::query(const QString &name) const
{
    // The 1 skips the "?". Without a query this is past the end, and no field is found.
    return fieldOf(target.mid(encodedPathOf(*this).size() + 1), name);
}

QString ServedRequest::form(const QString &name) const
{
    return fieldOf(body, name);
}

Reply Reply::json(const QJsonValue &value, int status)
{
    HttpRequest encoded;
    encoded.setJson(value);
    return {.status = status, .body = encoded.body, .headers = encoded.headers};
}

// The port must be known before `setDown` opens the first listener on it.
StandInServer::StandInServer()
    : m_server(this)
{
    connect(&m_server, &QTcpServer::newConnection, this, &StandInServer::accept);
    m_placeholder = portSharer(0);
    m_port = portOf(m_placeholder);
    setDown(false);
}

// The placeholder goes last, so the port stays taken until the listener is closed.
StandInServer::~StandInServer()
{
    setDown(true);
    ::close(m_placeholder);
}

QString StandInServer::base() const
{
    return "http://127.0.0.1:" + QString::number(m_port);
}

void StandInServer::route(const QByteArray &method, const QString &pattern, Handler handler)
{
    // Escaping has put a backslash before each "*". The double one must be replaced first, or it
    // would become two single wildcards.
    const QString expression = QRegularExpression::escape(pattern).replace("\\*\\*", "(.+)").replace("\\*", "([^/]+)");
    m_routes.prepend({method, QRegularExpression(QRegularExpression::anchoredPattern(expression)), std::move(handler)});
}

void StandInServer::interfere(const QString &prefix, const Reply &reply, int times)
{
    m_interferences.append({prefix, reply, times});
}

void StandInServer::stopInterfering()
{
    m_interferences.clear();
}

void StandInServer::hold(const QString &prefix)
{
    m_holdPrefixes << prefix;
}

void StandInServer::stopHolding()
{
    m_holdPrefixes.clear();
}

void StandInServer::release()
{
    stopHolding();
    // The list is emptied before the first reply goes out, so nothing held meanwhile can change it
    // under the loop.
    for (const auto &deliver : std::exchange(m_held, {}))
        deliver();
}

void StandInServer::setDown(bool down)
{
    if (down) {
        m_server.close();
        // Closing the server only stops it listening; accepted connections are its children and
        // must be ended one by one. Replies still held for them are dropped when their turn comes.
        for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
            socket->abort();
    } else if (!m_server.isListening()) {
        // The last listener was closed with the server, so coming up again takes a new one, which
        // the server then owns.
        const int listener = portSharer(m_port);
        if (::listen(listener, SOMAXCONN) != 0 || !m_server.setSocketDescriptor(listener))
            qFatal("A stand-in can't listen: %s", std::strerror(errno));
    }
}

QList<ServedRequest> StandInServer::requests(const QString &prefix) const
{
    QList<ServedRequest> matching = m_requests;
    matching.removeIf([&](const ServedRequest &request) { return !request.path.startsWith(prefix); });
    return matching;
}

void StandInServer::forgetRequests()
{
    m_requests.clear();
    // Requests still waiting count towards the new peak, so it doesn't restart from 0.
    m_peakInFlight = m_inFlight;
}

void StandInServer::accept()
{
    // One signal can stand for several waiting connections.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The buffer lives in the lambda, one for each connection, and keeps a partial request
        // between reads.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer = QByteArray()]() mutable {
            buffer += socket->readAll();
            while (const auto request = takeRequest(buffer))
                serve(socket, *request);
        });
    }
}

void StandInServer::serve(QTcpSocket *socket, const ServedRequest &request)
{
    m_requests << request;
    m_peakInFlight = std::max(m_peakInFlight, ++m_inFlight);
    // The reply is made here, while the lambda is built, so a held or delayed request gets the
    // answer of its arrival. The socket may be deleted before delivery, hence the guarded pointer;
    // the count falls either way.
    const auto deliver = [this, socket = QPointer(socket), reply = answer(request)] {
        --m_inFlight;
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            send(*socket, reply);
    };
    // Holding comes before the delay: a held reply goes out on release without waiting further.
    if (std::ranges::any_of(m_holdPrefixes, [&](const QString &prefix) { return request.path.startsWith(prefix); }))
        m_held << deliver;
    else if (m_delay > 0ms)
        QTimer::singleShot(m_delay, Qt::PreciseTimer, this, deliver);
    else
        deliver();
}

Reply StandInServer::answer(ServedRequest request)
{
    for (Interference &interference : m_interferences) {
        // Used-up interferences stay in the list at 0 and are passed over, so the oldest one with
        // uses left answers.
        if (interference.times > 0 && request.path.startsWith(interference.prefix)) {
            --interference.times;
            return interference.reply;
        }
    }
    // Matched before decoding, so that an encoded slash stays inside its segment.
    const QString path = QString::fromLatin1(encodedPathOf(request));
    // Goes through a copy, so a handler may add routes while it runs.
    for (const Route &route : QList(m_routes)) {
        const auto match = route.method == request.method ? route.pattern.match(path) : QRegularExpressionMatch();
        if (!match.hasMatch())
            continue;
        // The first captured text is the whole path, so the wildcards start at the second.
        for (const QString &wildcard : match.capturedTexts().mid(1))
            request.wildcards << QUrl::fromPercentEncoding(wildcard.toLatin1());
        return route.handler(request);
    }
    return {.status = 404};
}
