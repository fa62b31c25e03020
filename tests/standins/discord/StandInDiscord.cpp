/*
 * Speaks a framed JSON protocol over a local socket, one connection at a time. accept() takes the
 * newest connection, receive() records each frame and hands it to answer(), and reply() sends the
 * outcome to the socket or to the diverting handler. Commands count only after a good handshake on
 * the same connection. The recorded frames outlive connections, the profile doesn't.
 */
#include "standins/discord/StandInDiscord.h"

#include "platform/System.h"

#include <QJsonDocument>
#include <QtEndian>

StandInDiscord::StandInDiscord(const QString &path)
{
    connect(&m_server, &QLocalServer::newConnection, this, &StandInDiscord::accept);
    // Worked out even when `path` is given, so the list of folders must not be empty.
    const QString usual = QDir(platform::System::current().discordSocketFolders.first()).filePath("discord-ipc-0");
    if (!m_server.listen(path.isEmpty() ? usual : path))
        qFatal("The Discord stand-in can't listen: %s", qPrintable(m_server.errorString()));
}

StandInDiscord::~StandInDiscord()
{
    // The server owns the socket and is destroyed after m_profile, which the handler of
    // `disconnected` would still write to.
    if (m_client)
        m_client->disconnect(this);
}

QByteArray StandInDiscord::frame(quint32 op, const QByteArray &body)
{
    // Two little-endian numbers, the op and the body's size: op 1 with the body {} starts 01 00 00
    // 00 02 00 00 00.
    QByteArray header(8, 0);
    qToLittleEndian(op, header.data());
    qToLittleEndian(quint32(body.size()), header.data() + 4);
    return header + body;
}

QList<quint32> StandInDiscord::ops() const
{
    QList<quint32> ops;
    for (const Frame &frame : m_frames)
        ops << frame.op;
    return ops;
}

QList<QJsonValue> StandInDiscord::activities() const
{
    QList<QJsonValue> activities;
    for (const Frame &frame : m_frames) {
        // Refused commands are listed too, as the frame is recorded before it is judged.
        if (frame.op == Command)
            activities << frame.body["args"]["activity"];
    }
    return activities;
}

bool StandInDiscord::hasClient() const
{
    return m_client && m_client->state() == QLocalSocket::ConnectedState;
}

void StandInDiscord::write(const QByteArray &bytes)
{
    if (!hasClient())
        return;
    m_client->write(bytes);
    m_client->flush();
}

void StandInDiscord::hangUp()
{
    m_profile = {};
    if (m_client)
        m_client->disconnectFromServer();
}

void StandInDiscord::accept()
{
    // Takes in what the former client sent last, so that its frames still come before the new
    // one's.
    if (m_client) {
        receive();
        delete m_client;
    }
    m_client = m_server.nextPendingConnection();
    m_greeted = false;
    connect(m_client, &QLocalSocket::readyRead, this, &StandInDiscord::receive);
    connect(m_client, &QLocalSocket::disconnected, this, [this] { m_profile = {}; });
}

void StandInDiscord::receive()
{
    while (m_client->isOpen() && m_client->bytesAvailable() > 0) {
        // A short header is padded so that both numbers can be read. A body that is cut short
        // doesn't parse, which ends the connection.
        const QByteArray header = m_client->read(8).leftJustified(8, 0);
        const QJsonDocument body =
            QJsonDocument::fromJson(m_client->read(qFromLittleEndian<quint32>(header.data() + 4)));
        if (!body.isObject())
            return hangUp();
        m_frames.append({qFromLittleEndian<quint32>(header.data()), body.object()});
        answer(m_frames.last());
    }
}

void StandInDiscord::answer(const Frame &request)
{
    const QJsonObject &body = request.body;
    if (request.op == Pong)
        return;
    if (request.op == Handshake && body["v"] == 1 && body["client_id"] == applicationId) {
        m_greeted = true;
        return reply(Command, {{"cmd", "DISPATCH"}, {"evt", "READY"}});
    }
    // No return here: the op isn't Command, so the next condition hangs up once the refusal is
    // sent.
    if (request.op == Handshake)
        reply(Close, {{"code", 4000}, {"message", "Invalid Client ID"}});
    if (request.op != Command || !m_greeted)
        return hangUp();

    std::optional<QJsonObject> refusal = m_refusal;
    // A malformed command gets this error even while another refusal is set.
    if (body["cmd"] != "SET_ACTIVITY" || !body["nonce"].isString() || !body["args"]["pid"].isDouble())
        refusal = QJsonObject{{"message", "Invalid command"}};
    // A null activity becomes an empty object, which clears the profile; a refused one leaves it
    // as it was.
    if (!refusal)
        m_profile = body["args"]["activity"].toObject();
    reply(Command, {{"cmd", body["cmd"]},
                    {"nonce", body["nonce"]},
                    {"evt", refusal ? QJsonValue("ERROR") : QJsonValue::Null},
                    {"data", refusal.value_or(m_profile)}});
}

void StandInDiscord::reply(quint32 op, const QJsonObject &body)
{
    const QByteArray bytes = frame(op, QJsonDocument(body).toJson(QJsonDocument::Compact));
    if (m_divert)
        m_divert(bytes);
    else
        write(bytes);
}
