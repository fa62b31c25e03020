#pragma once

#include "standins/http/CoveredFile.h"

#include <QString>
#include <QUdpSocket>
#include <optional>

/// A name server on loopback that takes every query and answers none, as a network without a way out does. A
/// resolv.conf that names it covers the system's, in a mount namespace of this thread's own, which the threads that
/// it starts afterwards share: their name lookups wait for it until the system gives up, after a second.
///
/// Making the namespace takes the right to, which root has; where it is missing, `whyNot` says so.
class SilentNameServer {
public:
    SilentNameServer();
    ~SilentNameServer();
    Q_DISABLE_COPY_MOVE(SilentNameServer)

    /// Empty once the server is the one that lookups ask.
    QString whyNot() const { return m_whyNot; }
    /// The queries it swallowed so far.
    int queries() const { return m_queries; }

private:
    QString m_whyNot;
    QUdpSocket m_socket;
    /// The system's resolv.conf, naming this server.
    std::optional<CoveredFile> m_cover;
    int m_queries = 0;
};
