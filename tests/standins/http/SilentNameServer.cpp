#include "standins/http/SilentNameServer.h"

#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {

constexpr char systemConfiguration[] = "/etc/resolv.conf";

QString failed(const char *what)
{
    return QString("%1: %2").arg(what, std::strerror(errno));
}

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

    QTemporaryFile file;
    file.setAutoRemove(false);
    if (!file.open()) {
        m_whyNot = "Can't write a resolv.conf: " + file.errorString();
        return;
    }
    m_configuration = file.fileName();
    file.write("nameserver " + m_socket.localAddress().toString().toLatin1() + "\noptions timeout:1 attempts:1\n");
    file.close();

    if (unshare(CLONE_NEWNS) != 0) {
        m_whyNot = failed("Can't make a mount namespace");
        return;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        m_whyNot = failed("Can't keep mounts to the namespace");
        return;
    }
    if (mount(QFile::encodeName(m_configuration).constData(), systemConfiguration, nullptr, MS_BIND, nullptr) != 0) {
        m_whyNot = failed("Can't cover the system's resolv.conf");
        return;
    }
    m_isMounted = true;
}

SilentNameServer::~SilentNameServer()
{
    // The namespace stays, and shows what the system's does again.
    if (m_isMounted)
        umount2(systemConfiguration, MNT_DETACH);
    if (!m_configuration.isEmpty())
        QFile::remove(m_configuration);
}
