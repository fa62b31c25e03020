#include "platform/SingleInstance.h"

#include "platform/System.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace platform {

namespace {

constexpr std::chrono::milliseconds patience = 30s;
/// How long the lock's holder may take to open its socket after the lock, or to give up the lock after the socket.
constexpr std::chrono::milliseconds listening = 3s;
constexpr char notAnswering[] = "Oryn is already running but doesn't answer.";

/// Makes the runtime folder where there is none, as Qt does, and tells whether it is this user's alone. It may lie in
/// the temporary folder, where anybody could have made it first.
bool ownFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status{};
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

/// Where the first instance listens: in this session's runtime folder, under a name of the data folder. Empty when the
/// session has no runtime folder of its own.
QString socketPath(const QString &dataFolder, const QString &folder)
{
    if (folder.isEmpty() || !ownFolder(folder))
        return {};
    QString key = QFileInfo(dataFolder).canonicalFilePath();
    if (key.isEmpty())
        key = QDir::cleanPath(QDir(dataFolder).absolutePath());
    return folder + "/.oryn-" + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
}

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, const QString &runtimeFolder)
    : m_dataFolder(dataFolder)
    , m_runtimeFolder(runtimeFolder)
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
    const QString path = socketPath(m_dataFolder, m_runtimeFolder);
    std::optional<QDeadlineTimer> unreachable;
    // The lock's holder may not be listening yet, or may be on its way out.
    for (const QDeadlineTimer deadline(patience); !deadline.hasExpired(); QThread::msleep(20)) {
        if (claim(path))
            return true;
        switch (handOver(path, arguments)) {
        case HandOver::Done:
            return false;
        case HandOver::Again:
            unreachable.reset();
            break;
        case HandOver::Unreachable:
            // Another session's runtime folder, or none: the data folder is taken all the same.
            if (!unreachable)
                unreachable.emplace(listening);
            else if (unreachable->hasExpired())
                throw std::runtime_error(u"Oryn is already running on the data folder %1, in a session that this "
                                         "start can't reach."_s.arg(m_dataFolder)
                                             .toStdString());
            break;
        }
    }
    throw std::runtime_error(notAnswering);
}

bool SingleInstance::claim(const QString &path)
{
    // The system releases this lock however the process ends, so it is never stale. It is the folder's own: no file
    // in it that a cleaning tool removes or a sync program replaces takes it along, none is made that a start as root
    // would leave to root, and it holds through the link that the folder's move from its older name leaves. It
    // belongs to this opening alone, so the folder's other openings, closed as its files are read and written, leave
    // it be, and no program that Oryn starts inherits it.
    if (m_lock < 0)
        m_lock = open(QFile::encodeName(m_dataFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0 || flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        if (m_lock >= 0 && errno == EWOULDBLOCK)
            return false;
        throw std::system_error(errno, std::generic_category(), "Couldn't lock Oryn's data folder");
    }
    listen(path);
    return true;
}

void SingleInstance::listen(const QString &path)
{
    // The lock alone protects the data, so Oryn can run without the socket.
    if (path.isEmpty()) {
        writeSystemLog(LogLevel::Error, "launch", "Later starts can't hand over links: there is no runtime folder.");
        return;
    }
    QLocalServer::removeServer(path);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            receive(socket);
    });
    if (!m_server->listen(path))
        writeSystemLog(LogLevel::Error, "launch", "Later starts can't hand over links: " + m_server->errorString());
}

SingleInstance::HandOver SingleInstance::handOver(const QString &path, const QStringList &arguments)
{
    if (path.isEmpty())
        return HandOver::Unreachable;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(patience.count()) || !peerIsThisUser(socket.socketDescriptor()))
        return HandOver::Unreachable;
    QDataStream stream(&socket);
    stream << arguments;
    if (socket.waitForReadyRead(patience.count()))
        return HandOver::Done;
    // Sending again to an instance that is merely stuck would open the link twice.
    if (socket.state() == QLocalSocket::ConnectedState)
        throw std::runtime_error(notAnswering);
    return HandOver::Again;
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
