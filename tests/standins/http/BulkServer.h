#pragma once

#include <QTcpServer>
#include <atomic>

/// Answers every request over HTTP/1.1 with a body of `size` bytes and no length, as fast as the client reads it,
/// and counts what it has written so far: how far a client has read, less what lies in the system's buffers.
class BulkServer : public QTcpServer {
public:
    explicit BulkServer(qint64 size);

    QUrl url() const;
    /// Safe on any thread.
    qint64 written() const { return m_written; }

private:
    void incomingConnection(qintptr descriptor) override;

    const qint64 m_size;
    std::atomic<qint64> m_written = 0;
};
