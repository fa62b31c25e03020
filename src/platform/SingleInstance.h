#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace platform {

/// Keeps two Oryns from writing one data folder: the first holds a lock, and later ones hand it their arguments.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    /// `dataFolder` only names the lock; it need not exist and isn't created.
    explicit SingleInstance(const QString &dataFolder);
    ~SingleInstance() override;

    /// True when this is the first instance; false when the first has taken `arguments` and this one should exit.
    /// Throws `std::runtime_error` when it can be neither.
    bool claimOrHandOver(const QStringList &arguments);

signals:
    /// A later start, with its arguments if it had any.
    void argumentsReceived(const QStringList &arguments);

private:
    bool claim(const QString &path);
    static bool handOver(const QString &path, const QStringList &arguments);
    void receive(QLocalSocket *socket);

    QString m_dataFolder;
    int m_lock = -1;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace platform
