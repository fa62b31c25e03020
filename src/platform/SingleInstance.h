#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace platform {

/// Keeps two Oryns from writing one data folder: the first holds a lock on it, and later ones hand it their arguments.
/// The lock is on the folder itself, so it holds for every start on the folder, whatever session it comes from and
/// whatever becomes of the files in it.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    /// `dataFolder` must exist. Later starts find the first in `runtimeFolder`, which is made if need be; without one
    /// they can't hand it their arguments.
    SingleInstance(const QString &dataFolder, const QString &runtimeFolder);
    ~SingleInstance() override;

    /// True when this is the first instance; false when the first has taken `arguments` and this one should exit.
    /// Throws `std::runtime_error` when it can be neither, as when the first runs where this start can't reach it.
    bool claimOrHandOver(const QStringList &arguments);

    /// Whether the folder at the data folder's path is still the one that this instance locked, and not one moved,
    /// removed or put in its place since. Looks afresh each time.
    bool holdsItsFolder() const;
    /// Stops taking later starts and frees the folder, once it is no longer at its path: the next start on the path is
    /// then the one Oryn of the folder there.
    void letGo();

signals:
    /// A later start, with its arguments if it had any.
    void argumentsReceived(const QStringList &arguments);

private:
    enum class HandOver { Done, Unreachable, Again };

    bool claim(const QString &path);
    void listen(const QString &path);
    static HandOver handOver(const QString &path, const QStringList &arguments);
    void receive(QLocalSocket *socket);

    QString m_dataFolder;
    QString m_runtimeFolder;
    int m_lock = -1;
    bool m_letGo = false;
    QString m_socketPath;
    /// Of the socket that this instance put at `m_socketPath`, to tell it from one that a later instance put there.
    quint64 m_socketDevice = 0;
    quint64 m_socketInode = 0;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace platform
