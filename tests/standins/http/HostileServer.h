#pragma once

#include "core/Clock.h"

#include <QTcpServer>
#include <QUrl>
#include <memory>
#include <variant>

/// A web server on loopback that breaks the rules on purpose, one scripted answer after another: over HTTP/1.1 in
/// plain or over TLS, where an answer is the bytes it writes, or over HTTP/2 on TLS, where it is a move of the
/// protocol.
class HostileServer : public QObject {
public:
    enum class Kind { Plain, Tls, Http2 };

    /// Part of an HTTP/1.1 answer, written `after` the part before it.
    struct Piece {
        QByteArray bytes;
        Duration after = 0ms;
    };
    /// An HTTP/1.1 answer. The connection closes after it, or stays open for the next request.
    struct Bytes {
        QList<Piece> pieces;
        bool close = false;
    };
    /// What HTTP/2 does with a request.
    enum class Move {
        /// 200 with the body "ok".
        Answer,
        /// The notice of a shutdown, a GOAWAY that names the request's stream, then the answer to it.
        GoAwayThenAnswer,
        /// A GOAWAY that stops short of the request's stream, which the server promises not to have touched.
        GoAwayUnanswered,
        /// RST_STREAM with REFUSED_STREAM, a promise too.
        Refuse,
        /// 103 Early Hints with a Link, then the answer with a Link of its own.
        EarlyHintsThenAnswer,
        /// 200 with `largeBody`, as fast as the client takes it.
        LargeAnswer,
        /// Nothing, then or later: the connection stays open, and the server counts the requests that come on it but
        /// writes nothing more.
        Silence,
        /// 413 and the end of the connection as soon as the head of the request is there, its body unread. HTTP/1.1
        /// alone.
        RefuseUpload,
        /// 200 with 10,000 small header fields, a head of about 140 KB. HTTP/2 alone.
        HugeHead,
        /// The connection starts with a flow-control window of no bytes for each request, and the server never opens
        /// it: no byte of a body can go out. HTTP/2 alone, and only as the first move on its connection.
        ShutWindow,
        /// As `ShutWindow`, but the server lets 2 KB more of the body in every 100 ms, and answers once it is whole.
        SlowWindow,
        /// The head of a 200 with a length of 10 and 4 bytes of its body, then nothing of it, while a PING comes every
        /// 100 ms. HTTP/2 alone.
        StallWithPings,
        /// Nothing for the request, while a PING comes every 100 ms. HTTP/2 alone.
        Pings,
        /// A push of "/pushed" that the request never asked for, then the answer. The server pushes whatever the
        /// client said of pushes. HTTP/2 alone.
        PushThenAnswer,
    };
    using Fields = QList<std::pair<QByteArray, QByteArray>>;
    /// An HTTP/2 answer made of any fields, ":status" among them, with the body that follows them, or trailers after
    /// no body.
    struct Frames {
        Fields fields;
        QByteArray body;
        Fields trailers;
    };
    using Answer = std::variant<Bytes, Move, Frames>;

    /// On a `port` of its own, the server takes a loopback address that no other server is likely to have; whether it
    /// got one, `isListening` tells.
    explicit HostileServer(Kind kind, quint16 port = 0);
    ~HostileServer() override;

    /// 8 MB that don't repeat soon.
    static QByteArray largeBody();
    /// The certificate that the TLS kinds show, in PEM: the one to trust.
    static QByteArray certificate();

    bool isListening() const;
    /// Without the port where it is the scheme's own.
    QUrl url(const QString &path = "/") const;
    /// Requests are answered in this order. After them, each is answered with a 200 and "ok". In HTTP/1.1 answers,
    /// "{host}" stands for the server's address.
    void script(QList<Answer> answers);
    /// HTTP/2 streams that each new connection takes at once; with none, the server sets no limit.
    void limitStreams(int most) { m_mostStreams = most; }
    int mostStreams() const { return m_mostStreams; }

    /// Requests whose head arrived, and connections accepted: HTTP/2 streams and connections alike.
    int requests() const { return m_requests; }
    int connections() const { return m_connections; }
    /// The path and query of each request, as they were sent.
    const QList<QByteArray> &targets() const { return m_targets; }
    /// The most connections that were open at one time, and those open now.
    int peakConnections() const { return m_peakConnections; }
    int openConnections() const { return m_openConnections; }

private:
    class Listener;
    class Http1;
    class Http2;

    void accept(qintptr descriptor);
    const Answer *upcoming() const { return m_script.isEmpty() ? nullptr : &m_script.first(); }
    Answer next();

    Kind m_kind;
    std::unique_ptr<Listener> m_listener;
    QList<Answer> m_script;
    QList<QByteArray> m_targets;
    int m_requests = 0;
    int m_connections = 0;
    int m_openConnections = 0;
    int m_peakConnections = 0;
    int m_mostStreams = 0;
};
