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
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

/// Where the first instance listens: in this session's runtime folder, under a name of the data folder itself, which
/// `folder` has open, so that a start through another path to it, a link or a bind mount, finds the first. Empty when
/// the session has no runtime folder of its own.
QString socketPath(int folder, const QString &runtimeFolder)
{
    struct stat status{};
    if (runtimeFolder.isEmpty() || ::fstat(folder, &status) != 0 || !ownFolder(runtimeFolder))
        return {};
    const QByteArray key =
        QByteArray::number(quint64(status.st_dev)) + ':' + QByteArray::number(quint64(status.st_ino));
    return runtimeFolder + "/.oryn-" + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(12);
}

std::optional<struct stat> statusOf(const QString &path)
{
    struct stat status{};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, const QString &runtimeFolder)
    : m_dataFolder(dataFolder)
    , m_runtimeFolder(runtimeFolder)
{
}

SingleInstance::~SingleInstance()
{
    letGo();
    if (m_lock >= 0)
        close(m_lock);
}

bool SingleInstance::holdsItsFolder() const
{
    struct stat locked{};
    struct stat atPath{};
    // A folder that was removed lives on for as long as it is open, and keeps its number from a new one meanwhile.
    return m_lock >= 0 && !m_letGo && ::fstat(m_lock, &locked) == 0 && locked.st_nlink > 0
        && ::stat(QFile::encodeName(m_dataFolder).constData(), &atPath) == 0 && atPath.st_dev == locked.st_dev
        && atPath.st_ino == locked.st_ino;
}

void SingleInstance::letGo()
{
    // The socket goes first: once the lock is free, its name belongs to the next instance. Another may have put its
    // own there already, where the folder was replaced.
    if (m_server) {
        const auto now = statusOf(m_socketPath);
        const bool ours = now && quint64(now->st_dev) == m_socketDevice && quint64(now->st_ino) == m_socketInode;
        m_server.reset();
        if (ours)
            ::unlink(QFile::encodeName(m_socketPath).constData());
    }
    // The folder stays open, so that no folder made later takes its number, by which the saves tell it apart.
    if (m_lock >= 0)
        flock(m_lock, LOCK_UN);
    m_letGo = true;
}

bool SingleInstance::claimOrHandOver(const QStringList &arguments)
{
    // The system releases this lock however the process ends, so it is never stale. It is the folder's own: no file
    // in it that a cleaning tool removes or a sync program replaces takes it along, none is made that a start as root
    // would leave to root, and it holds through the link that the folder's move from its older name leaves. It
    // belongs to this opening alone, so the folder's other openings, closed as its files are read and written, leave
    // it be, and no program that Oryn starts inherits it.
    if (m_lock < 0)
        m_lock = open(QFile::encodeName(m_dataFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0)
        throw std::system_error(errno, std::generic_category(), "Couldn't lock Oryn's data folder");
    const QString path = socketPath(m_lock, m_runtimeFolder);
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
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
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
    // Bound under a name of its own and then renamed into place, in one step over one that a crash left. Qt removes
    // the name that it was bound under when it closes, and so never the one that a later instance put in its place.
    const QString bound = path + ".new-" + QString::number(::getpid());
    const QByteArray name = QFile::encodeName(bound);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const auto fail = [](const QString &reason) {
        writeSystemLog(LogLevel::Error, "launch", "Later starts can't hand over links: " + reason);
    };
    if (size_t(name.size()) >= sizeof address.sun_path)
        return fail("the runtime folder's name is too long");
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::unlink(name.constData());
    if (socket < 0 || ::fcntl(socket, F_SETFD, FD_CLOEXEC) != 0
        || ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::chmod(name.constData(), 0600) != 0 || ::listen(socket, SOMAXCONN) != 0
        || ::rename(name.constData(), QFile::encodeName(path).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        if (socket >= 0)
            ::close(socket);
        ::unlink(name.constData());
        return fail(reason);
    }
    m_server = std::make_unique<QLocalServer>();
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            receive(socket);
    });
    if (!m_server->listen(socket)) {
        const QString reason = m_server->errorString();
        m_server.reset();
        ::close(socket);
        ::unlink(QFile::encodeName(path).constData());
        return fail(reason);
    }
    const auto placed = statusOf(path);
    m_socketPath = path;
    m_socketDevice = placed ? quint64(placed->st_dev) : 0;
    m_socketInode = placed ? quint64(placed->st_ino) : 0;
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
