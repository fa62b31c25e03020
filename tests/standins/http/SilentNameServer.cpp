#include "standins/http/SilentNameServer.h"

#include <QNetworkDatagram>
#include <QRandomGenerator>

namespace {

constexpr char systemConfiguration[] = "/etc/resolv.conf";

} // namespace

SilentNameServer::SilentNameServer()
{
    // Name servers listen on port 53 alone. Each server takes an address of its own in 127/8, so that tests that run
    // at once don't meet.
    for (int tries = 0; tries < 20 && m_socket.state() != QAbstractSocket::BoundState; ++tries) {
        const quint32 address = (127U << 24) | (QRandomGenerator::global()->bounded(1U << 24) | 1U);
        m_socket.bind(QHostAddress(address), 53);
    }
    if (m_socket.state() != QAbstractSocket::BoundState) {
        m_whyNot = "Can't listen on port 53: " + m_socket.errorString();
        return;
    }
    QObject::connect(&m_socket, &QUdpSocket::readyRead, [this] {
        while (m_socket.hasPendingDatagrams()) {
            m_socket.receiveDatagram();
            ++m_queries;
        }
    });

    m_cover.emplace(systemConfiguration,
                    "nameserver " + m_socket.localAddress().toString().toLatin1() + "\noptions timeout:1 attempts:1\n");
    m_whyNot = m_cover->whyNot();
}

SilentNameServer::~SilentNameServer() = default;
