#include "standins/http/StandInServer.h"

#include "core/HttpMessages.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QString fieldOf(QByteArray fields, const QString &name)
{
    for (const QByteArray &field : fields.replace('+', ' ').split('&')) {
        const qsizetype equals = field.indexOf('=');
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
    QByteArrayList lines = buffer.first(headSize).split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    ServedRequest request{.method = words.value(0), .target = words.value(1)};
    request.path = QUrl::fromPercentEncoding(encodedPathOf(request));
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    const qsizetype bodySize = request.headers.value("content-length").toLongLong();
    if (buffer.size() < headSize + 4 + bodySize)
        return std::nullopt;
    request.body = buffer.mid(headSize + 4, bodySize);
    buffer.remove(0, headSize + 4 + bodySize);
    return request;
}

void send(QTcpSocket &socket, const Reply &reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Stand-in\r\n";
    for (const auto &[name, value] : reply.headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";

    if (reply.drop != Reply::Drop::BeforeAnswer)
        socket.write(head
                     + (reply.drop == Reply::Drop::MidBody ? reply.body.first(reply.body.size() / 2) : reply.body));
    if (reply.drop != Reply::Drop::Never)
        socket.disconnectFromHost();
}

} // namespace

QString ServedRequest::query(const QString &name) const
{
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

StandInServer::StandInServer()
    : m_server(this)
{
    connect(&m_server, &QTcpServer::newConnection, this, &StandInServer::accept);
    setDown(false);
}

StandInServer::~StandInServer()
{
    setDown(true);
    m_placeholder.reset();
}

QString StandInServer::base() const
{
    return "http://127.0.0.1:" + QString::number(m_port);
}

void StandInServer::route(const QByteArray &method, const QString &pattern, Handler handler)
{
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
    for (const auto &deliver : std::exchange(m_held, {}))
        deliver();
}

void StandInServer::setDown(bool down)
{
    if (down) {
        const bool wasListening = m_server.isListening();
        m_server.close();
        for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
            socket->abort();
        if (wasListening) {
            m_placeholder = std::make_unique<QTcpSocket>();
            m_placeholder->bind(QHostAddress::LocalHost, m_port, QAbstractSocket::DontShareAddress);
        }
    } else if (!m_server.isListening()) {
        m_placeholder.reset();
        if (!m_server.listen(QHostAddress::LocalHost, m_port))
            qFatal("A stand-in can't listen: %s", qPrintable(m_server.errorString()));
        m_port = m_server.serverPort();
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
    m_peakInFlight = m_inFlight;
}

void StandInServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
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
    const auto deliver = [this, socket = QPointer(socket), reply = answer(request)] {
        --m_inFlight;
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            send(*socket, reply);
    };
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
        if (interference.times > 0 && request.path.startsWith(interference.prefix)) {
            --interference.times;
            return interference.reply;
        }
    }
    // Matched before decoding, so that an encoded slash stays inside its segment.
    const QString path = QString::fromLatin1(encodedPathOf(request));
    for (const Route &route : QList(m_routes)) {
        const auto match = route.method == request.method ? route.pattern.match(path) : QRegularExpressionMatch();
        if (!match.hasMatch())
            continue;
        for (const QString &wildcard : match.capturedTexts().mid(1))
            request.wildcards << QUrl::fromPercentEncoding(wildcard.toLatin1());
        return route.handler(request);
    }
    return {.status = 404};
}
