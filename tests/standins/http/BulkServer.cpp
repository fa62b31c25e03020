/*
 * Streams a body of a given size whose end is marked by closing the connection. Each connection
 * tops up its socket when a request arrives and whenever bytes have left, so memory stays bounded
 * however large the body is.
 */
#include "standins/http/BulkServer.h"

#include <QTcpSocket>
#include <QUrl>

namespace {

/// As much as the server keeps waiting in its socket at a time.
constexpr qint64 ahead = 4 * 1024 * 1024;

} // namespace

BulkServer::BulkServer(qint64 size)
    : m_size(size)
{
    listen(QHostAddress::LocalHost);
}

QUrl BulkServer::url() const
{
    return QUrl("http://127.0.0.1:" + QString::number(serverPort()) + "/bulk");
}

void BulkServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    // What remains to be queued, shared by both handlers; -1 until a request's head has come.
    auto left = std::make_shared<qint64>(-1);
    const auto more = [socket, left] {
        static const QByteArray piece(256 * 1024, 'x');
        while (*left > 0 && socket->bytesToWrite() < ahead) {
            const qint64 size = std::min<qint64>(piece.size(), *left);
            socket->write(piece.first(size));
            *left -= size;
        }
        // Closes only once the socket's buffer has drained. With a size of 0, that is after the
        // head alone.
        if (*left == 0 && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, left, more] {
        if (*left < 0 && socket->readAll().contains("\r\n\r\n")) {
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            *left = m_size;
        }
        more();
    });
    connect(socket, &QTcpSocket::bytesWritten, socket, [this, more](qint64 bytes) {
        // Counts the response's head along with the body.
        m_written += bytes;
        more();
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}
