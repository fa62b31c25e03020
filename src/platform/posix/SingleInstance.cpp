#include "platform/SingleInstance.h"

#include "platform/System.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

using namespace std::chrono_literals;

namespace platform {

namespace {

constexpr std::chrono::milliseconds patience = 30s;
constexpr char notAnswering[] = "Oryn is already running but doesn't answer.";

QString socketPath(const QString &dataFolder)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        throw std::runtime_error("Oryn has no private runtime folder. Check XDG_RUNTIME_DIR.");
    const QByteArray key = QDir::cleanPath(QDir(dataFolder).absolutePath()).toUtf8();
    return folder + "/.oryn-" + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(12);
}

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder)
    : m_dataFolder(dataFolder)
{
}

SingleInstance::~SingleInstance()
{
    // The socket goes first: once the lock is free, its name belongs to the next instance.
    m_server.reset();
    if (m_lock >= 0)
        close(m_lock);
}

bool SingleInstance::claimOrHandOver(const QStringList &arguments)
{
    const QString path = socketPath(m_dataFolder);
    // The lock's holder may not be listening yet, or may be on its way out.
    for (const QDeadlineTimer deadline(patience); !deadline.hasExpired(); QThread::msleep(20)) {
        if (claim(path))
            return true;
        if (handOver(path, arguments))
            return false;
    }
    throw std::runtime_error(notAnswering);
}

bool SingleInstance::claim(const QString &path)
{
    // The system releases this lock however the process ends, so it is never stale.
    if (m_lock < 0)
        m_lock = open(QFile::encodeName(path + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0 || flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return false;
        throw std::system_error(errno, std::generic_category(), "Couldn't lock Oryn's data folder");
    }

    QLocalServer::removeServer(path);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            receive(socket);
    });
    // The lock alone protects the data, so Oryn can run without the socket.
    if (!m_server->listen(path))
        writeSystemLog(LogLevel::Error, "launch", "Later starts can't hand over links: " + m_server->errorString());
    return true;
}

bool SingleInstance::handOver(const QString &path, const QStringList &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(patience.count()) || !peerIsThisUser(socket.socketDescriptor()))
        return false;
    QDataStream stream(&socket);
    stream << arguments;
    if (socket.waitForReadyRead(patience.count()))
        return true;
    // Sending again to an instance that is merely stuck would open the link twice.
    if (socket.state() == QLocalSocket::ConnectedState)
        throw std::runtime_error(notAnswering);
    return false;
}

void SingleInstance::receive(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(socket->socketDescriptor())) {
        socket->abort();
        return;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        QDataStream stream(socket);
        QStringList arguments;
        stream.startTransaction();
        stream >> arguments;
        if (!stream.commitTransaction())
            return;
        socket->putChar('\n');
        socket->flush();
        socket->disconnectFromServer();
        emit argumentsReceived(arguments);
    });
}

} // namespace platform
