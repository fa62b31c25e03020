#pragma once

#include "core/Async.h"
#include "core/CurlMulti.h"
#include "core/HttpMessages.h"
#include "core/PackedBody.h"
#include "core/SinkFlow.h"

#include <curl/system.h>

/// One request and its answer, on libcurl: one hop of a redirect, which it doesn't follow. libcurl sends a request
/// again by itself on a new connection where the old one closed before any byte of the answer, or where the server
/// said that it didn't act on it; an exchange lets it go out at most `mostSends` times.
class HttpExchange : private CurlMulti::Transfer, private SinkFlow::Listener {
public:
    struct Settings {
        int mostSends = 1;
        /// In PEM; trusted in place of the system's certificates when there are any.
        QByteArray trustedCertificates;
        /// Where the sink is on another thread: the transfer waits while it is behind.
        SinkFlow *flow = nullptr;
    };

    /// Starts at once.
    HttpExchange(CurlMulti &multi, const HttpRequest &request, const BodySink *sink, const Settings &settings);
    ~HttpExchange();
    Q_DISABLE_COPY_MOVE(HttpExchange)

    /// The whole answer. With a `sink`, a successful answer's body went there.
    Task<HttpResponse> response(CancelToken cancel);

    /// How often the request went out, at least once.
    int sends() const { return std::max(1, m_sends); }

private:
    static size_t onHeader(char *data, size_t size, size_t count, void *self);
    static size_t onBody(char *data, size_t size, size_t count, void *self);

    void configure(const HttpRequest &request, const Settings &settings);
    bool takeHeader(QByteArrayView line);
    void take(QByteArrayView piece);
    void takeField(const QByteArray &name, const QByteArray &value);
    void endHead();
    bool cameOnKeptConnection() const;
    void began() override;
    bool sending() override;
    void afterTurn(bool connectionMoved) override;
    void ended(int code) override;
    void sinkHasRoom() override;
    void sinkFailed() override;
    bool isHeldBack() const { return m_flow && feedsSink() && m_flow->isFull(); }
    void goOn();
    void deliver(bool isLast = false);
    void fail(HttpError::Code code, bool isSpoilt = false);

    bool hasBody() const;
    bool feedsSink() const { return m_sink && (m_hasBegun || (m_status >= 200 && m_status <= 299)); }
    std::optional<qint64> length() const;
    bool isPacked() const { return m_packed != nullptr; }

    CurlMulti &m_multi;
    void *m_easy;
    const BodySink *m_sink;
    SinkFlow *const m_flow;
    const bool m_isHead;
    const int m_mostSends;
    const qint64 m_largestBody;
    const QByteArray m_requestBody;
    std::unique_ptr<struct curl_slist, void (*)(struct curl_slist *)> m_requestHeaders;
    int m_sends = 0;

    int m_status = 0;
    QMap<QByteArray, QByteArray> m_headers;
    QByteArray m_lastHeader;
    qsizetype m_headSize = 0;
    /// Once the head of the final answer is whole. What comes after it, trailers among them, isn't taken.
    bool m_hasHead = false;
    bool m_isPaused = false;
    /// Bytes of the body that libcurl handed over and that haven't gone on yet.
    QByteArray m_unread;
    qint64 m_received = 0;
    bool m_hasBegun = false;
    QByteArray m_body;
    std::unique_ptr<PackedBody> m_packed;

    QTimer m_idle;
    QTimer m_total;
    /// Whether the request has left the queue for a connection, and its time runs.
    bool m_isUnderway = false;
    /// Of the head and the body sent, what had come or gone by the last turn.
    qsizetype m_headSeen = 0;
    curl_off_t m_sent = 0;
    Event m_ended;
    int m_code = 0;
    std::exception_ptr m_failure;
};
