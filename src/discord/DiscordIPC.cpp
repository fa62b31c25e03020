/*
 * Speaks Discord's local socket protocol: frames of a small binary header followed by a JSON
 * object. setActivity() opens a connection if there is none for the given application, sends one
 * command through ask() and waits. Meanwhile receive() parses what arrives, puts the answer in
 * m_answer and sets m_waitIsOver, which resumes ask(). Both members serve a single request, so
 * calls must not overlap. m_clientId is set only once the handshake has succeeded, and drop()
 * clears it with the socket.
 */
#include "discord/DiscordIPC.h"

#include "core/LenientJson.h"
#include "core/Stored.h"
#include "platform/System.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

constexpr int socketsPerFolder = 10;
constexpr Duration answerTimeout = 3s;
constexpr quint32 longestBody = 999'999;

// Two little-endian fields of four bytes on every host, so a header takes 8 bytes.
struct Header {
    quint32_le op;
    quint32_le length;
};
constexpr qint64 headerSize = sizeof(Header);

Task<> setLater(Event event, Clock &clock, Duration pause, CancelToken cancel)
{
    co_await clock.sleep(pause, cancel);
    event.set();
}

std::optional<QString> refusalIn(const LenientJson &answer)
{
    if (answer["evt"].text() != "ERROR")
        return std::nullopt;
    return answer["data"]["message"].text().value_or("Discord refused the status");
}

} // namespace

DiscordIPC::DiscordIPC(QStringList folders, Clock &clock)
    : m_folders(std::move(folders))
    , m_clock(clock)
{
    // Queued, because an answer resumes a caller that may point the socket elsewhere.
    connect(&m_socket, &QLocalSocket::readyRead, this, &DiscordIPC::receive, Qt::QueuedConnection);
    connect(&m_socket, &QLocalSocket::disconnected, this, &DiscordIPC::receive, Qt::QueuedConnection);
}

DiscordIPC::~DiscordIPC()
{
    // Nothing that the socket emits while it is being destroyed may be queued for this object.
    m_socket.disconnect(this);
}

Task<bool> DiscordIPC::setActivity(std::optional<QJsonObject> activity, QString clientId, CancelToken cancel)
{
    // The waits below end for whichever comes first, the caller's cancellation or this object's
    // own.
    cancel = cancel | m_lifetime.token();
    cancel.throwIfCancelled();
    // A connection belongs to the application named in its handshake, so another id needs a new
    // one. With no connection m_clientId is empty and differs as well.
    if (m_clientId != clientId) {
        close();
        if (!co_await open(clientId, cancel))
            co_return false;
    }

    const QJsonObject command{
        {"cmd", "SET_ACTIVITY"},
        {"args", QJsonObject{{"pid", QCoreApplication::applicationPid()},
                             {"activity", activity ? QJsonValue(*activity) : QJsonValue::Null}}},
        {"nonce", Stored::uuidText(QUuid::createUuid())},
    };
    const auto answer = co_await ask(Op::Frame, command, cancel);
    // A refusal is still an answer and keeps the connection; an accepted activity clears the last
    // error. Without an answer the socket is dropped, so a reply after the timeout can't pass for
    // that of the next command.
    if (answer)
        m_lastError = refusalIn(QJsonValue(*answer));
    else
        close();
    co_return answer.has_value();
}

void DiscordIPC::close()
{
    if (connected())
        send(Op::Close, {});
    drop();
}

Task<bool> DiscordIPC::open(QString clientId, CancelToken cancel)
{
    for (const QString &folder : std::as_const(m_folders)) {
        for (int number = 0; number < socketsPerFolder; ++number) {
            const QString path = QDir(folder).absoluteFilePath(u"discord-ipc-%1"_s.arg(number));
            if (QFileInfo::exists(path) && co_await shakeHands(path, clientId, cancel))
                co_return true;
        }
    }
    co_return false;
}

Task<bool> DiscordIPC::shakeHands(QString path, QString clientId, CancelToken cancel)
{
    // Covers the early returns and an exception from a cancelled wait alike: unless the handshake
    // ends in READY, the socket is dropped before the next path is tried.
    auto hangUp = qScopeGuard([this] { drop(); });

    // A local connection is made at once or not at all; a path too long for a socket is refused whole.
    m_socket.connectToServer(path);
    // Anybody can leave a socket in a shared temporary folder, and would learn what the user plays and where.
    if (m_socket.state() != QLocalSocket::ConnectedState || !platform::peerIsThisUser(m_socket.socketDescriptor()))
        co_return false;

    const auto answer = co_await ask(Op::Handshake, {{"v", 1}, {"client_id", clientId}}, cancel);
    if (!answer || answer->value("evt") != "READY")
        co_return false;
    hangUp.dismiss();
    m_clientId = clientId;
    co_return true;
}

Task<std::optional<QJsonObject>> DiscordIPC::ask(Op op, QJsonObject body, CancelToken cancel)
{
    // Clears a frame that came in between requests, which would otherwise be returned as this
    // one's answer.
    m_answer.reset();
    if (m_socket.state() != QLocalSocket::ConnectedState)
        co_return std::nullopt;

    // Each request gets a fresh event, set by receive() or by the timer. A timer from an earlier
    // request holds that request's event and can't end this wait.
    const Event over = m_waitIsOver = Event();
    const CancelSource waiting;
    detach(setLater(over, m_clock, answerTimeout, waiting.token()));
    send(op, body);
    co_await over.wait(cancel);
    // Still empty if the time ran out or the connection ended.
    co_return std::exchange(m_answer, std::nullopt);
}

void DiscordIPC::send(Op op, const QJsonObject &body)
{
    if (m_socket.state() != QLocalSocket::ConnectedState)
        return;
    const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
    const Header header{quint32_le(quint32(op)), quint32_le(quint32(json.size()))};
    // In one piece: Discord gives up on a header that arrives without its body.
    m_socket.write(QByteArray(reinterpret_cast<const char *>(&header), headerSize) + json);
    // close() aborts the socket right after its goodbye, and an abort discards what is still
    // unwritten.
    m_socket.flush();
}

void DiscordIPC::receive()
{
    // Frames are read before the state is checked, so an answer that came just ahead of a
    // disconnect is still delivered.
    const bool goesOn = readFrames() && m_socket.state() == QLocalSocket::ConnectedState;
    if (!goesOn) {
        // Has to be read before close(), which clears m_clientId. A socket that fails during the
        // handshake emits no lost().
        const bool wasOpen = connected();
        close();
        if (wasOpen)
            emit lost();
    }
    // A dead connection ends the wait too, rather than leaving it to the timeout. The event is
    // copied because the resumed caller may start another request, which replaces m_waitIsOver.
    if (m_answer || !goesOn)
        Event(m_waitIsOver).set();
}

bool DiscordIPC::readFrames()
{
    while (m_socket.isOpen() && m_socket.bytesAvailable() >= headerSize) {
        Header header{};
        // Peeking leaves an incomplete frame in the buffer. With a length of 20 the frame takes 28
        // bytes; if 15 have arrived, the loop stops and starts again from the same header on the
        // next signal.
        m_socket.peek(reinterpret_cast<char *>(&header), headerSize);
        if (header.length > longestBody)
            return false;
        if (m_socket.bytesAvailable() < headerSize + header.length)
            break;

        const QJsonDocument body = QJsonDocument::fromJson(m_socket.read(headerSize + header.length).mid(headerSize));
        const auto op = Op(quint32(header.op));
        if (op == Op::Ping) {
            if (body.isObject())
                send(Op::Pong, body.object());
        } else if (op == Op::Close || !body.isObject()) {
            return false;
        } else if (!m_answer) {
            // The first frame since the request is the answer; later ones are read and discarded
            // until it is taken.
            m_answer = body.object();
        }
    }
    return true;
}

void DiscordIPC::drop()
{
    m_clientId.reset();
    m_socket.abort();
}
