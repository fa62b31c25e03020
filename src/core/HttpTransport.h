#pragma once

#include "core/HttpCarrier.h"

/// Makes single attempts at requests for `HTTP`, which decides about retries, on a thread of the web layer's own:
/// libcurl, its connections and handshakes, the CA store, unpacking and bodies kept in memory never hold up the
/// caller's thread. Answers and a sink's pieces are handed back to the thread that made the transport, a few at a
/// time, so that a burst of them can't either.
class HttpTransport {
public:
    /// `trustedCertificates`, in PEM, are trusted in place of the system's, for a server of one's own.
    explicit HttpTransport(QByteArray trustedCertificates = {});
    /// Stops the thread, and with it whatever requests are still under way.
    ~HttpTransport();
    Q_DISABLE_COPY_MOVE(HttpTransport)

    using Attempt = HttpAttempt;

    /// With a `sink`, a successful answer's body goes there, on this thread, and not into the response. Redirects
    /// are followed. The request goes out at most `mostSends` times, although libcurl sends it again by itself where a
    /// connection closed before any byte of the answer. With `readsJson`, a successful answer's body is read as JSON
    /// where it arrives, and comes as the attempt's `json`.
    Task<Attempt> send(HttpRequest request, const BodySink *sink, int mostSends, CancelToken cancel,
                       bool readsJson = false);

private:
    class Worker;
    class Inbox;
    class Thread;

    void startThread();

    const QByteArray m_trustedCertificates;
    std::unique_ptr<Thread> m_thread;
    std::unique_ptr<Inbox> m_inbox;
    quint64 m_nextId = 0;
    CancelSource m_lifetime;
};
