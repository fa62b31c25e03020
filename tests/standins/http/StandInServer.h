#pragma once

#include "core/Clock.h"
#include "core/LenientJson.h"

#include <QMap>
#include <QRegularExpression>
#include <QTcpServer>

struct ServedRequest {
    QByteArray method;
    /// The path and query exactly as they were sent.
    QByteArray target;
    /// Decoded.
    QString path;
    /// By lower-case name.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    /// What the route's wildcards matched, decoded.
    QStringList wildcards;

    /// A decoded value of the query, or of a form body; a null text when it isn't there.
    QString query(const QString &name) const;
    QString form(const QString &name) const;
    LenientJson json() const { return LenientJson::parse(body); }
};

struct Reply {
    enum class Drop { Never, BeforeAnswer, MidBody };

    int status = 200;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
    /// Closes the connection early. When no byte of an answer came, Qt itself may send the request again.
    Drop drop = Drop::Never;

    /// An object or a list.
    static Reply json(const QJsonValue &value, int status = 200);
};

/// A web service on loopback, with the faults of a real one on demand. It answers from the thread it lives in.
/// Wherever a `prefix` is taken, it selects requests by the start of their path.
class StandInServer : public QObject {
public:
    using Handler = std::function<Reply(const ServedRequest &)>;

    StandInServer();
    ~StandInServer() override;

    /// "http://127.0.0.1:port"
    QString base() const;
    QUrl url(const QString &path) const { return QUrl(base() + path); }

    /// In `pattern`, "*" stands for text within one segment and "**" for any text. The newest matching route answers,
    /// so a test can replace one; without any the answer is 404.
    void route(const QByteArray &method, const QString &pattern, Handler handler);

    /// Answers the next `times` matching requests with `reply` and keeps them from their route.
    void interfere(const QString &prefix, const Reply &reply, int times = 1);
    void stopInterfering();

    /// Holds back the answers to matching requests until `release`. Each is made when its request arrives.
    void hold(const QString &prefix);
    /// Later requests are answered at once again, while those that are held stay held.
    void stopHolding();
    void release();
    qsizetype heldCount() const { return m_held.size(); }

    void setDelay(Duration delay) { m_delay = delay; }
    /// A server that is down has closed its connections and refuses new ones.
    void setDown(bool down);

    QList<ServedRequest> requests(const QString &prefix = {}) const;
    void forgetRequests();
    /// The most requests that were waiting for their answers at one time.
    int peakInFlight() const { return m_peakInFlight; }

private:
    struct Route {
        QByteArray method;
        QRegularExpression pattern;
        Handler handler;
    };
    struct Interference {
        QString prefix;
        Reply reply;
        int times;
    };

    void accept();
    void serve(QTcpSocket *socket, const ServedRequest &request);
    Reply answer(ServedRequest request);

    QTcpServer m_server;
    /// Holds the port for the stand-in's whole life, so that a stand-in of another test can't take it while this one
    /// is down and answer in its place: bound but not listening, it refuses connections.
    int m_placeholder = -1;
    quint16 m_port = 0;
    QList<Route> m_routes;
    QList<Interference> m_interferences;
    QStringList m_holdPrefixes;
    QList<std::function<void()>> m_held;
    Duration m_delay = 0ms;
    QList<ServedRequest> m_requests;
    int m_inFlight = 0;
    int m_peakInFlight = 0;
};
