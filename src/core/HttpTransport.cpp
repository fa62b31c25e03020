#include "core/HttpTransport.h"

#include "core/Async.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QTimer>

namespace {

constexpr int connectionsPerLane = 6;
constexpr size_t mostLanes = 6;
/// On a fast line, whole large bodies would otherwise reach their sinks in one turn of the event loop and stall it.
constexpr qint64 largestPiece = 256L * 1024;

bool mayCarrySecret(const HttpRequest &request)
{
    const auto isCredential = [](const QByteArray &name) {
        return name.toLower() == "cookie" || name.toLower() == "authorization";
    };
    return !request.body.isEmpty() || std::ranges::any_of(request.headers.keys(), isCredential);
}

bool breaksLine(const QByteArray &text)
{
    return text.contains('\r') || text.contains('\n') || text.contains('\0');
}

QNetworkRequest networkRequest(const HttpRequest &request)
{
    if (!Urls::isWeb(request.url))
        throw HttpError(HttpError::Code::BadRequest);

    QNetworkRequest result(request.url);
    for (const auto &[name, value] : request.headers.asKeyValueRange()) {
        if (breaksLine(name) || breaksLine(value))
            throw HttpError(HttpError::Code::BadRequest);
        result.setRawHeader(name, value);
    }
    // No cookie jar: the requests of many accounts share these connections.
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, mayCarrySecret(request)
                                                                      ? QNetworkRequest::SameOriginRedirectPolicy
                                                                      : QNetworkRequest::NoLessSafeRedirectPolicy);
    return result;
}

QNetworkReply *start(QNetworkAccessManager &manager, const HttpRequest &request)
{
    // Only through their own calls do these two follow redirects by the usual rules.
    if (request.method == "GET")
        return manager.get(networkRequest(request));
    QNetworkRequest withBody = networkRequest(request);
    if (!withBody.hasRawHeader("Content-Type"))
        withBody.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    if (request.method == "POST")
        return manager.post(withBody, request.body);
    return manager.sendCustomRequest(withBody, request.method, request.body);
}

HttpResponse headOf(const QNetworkReply &reply)
{
    HttpResponse response{.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    for (const auto &[name, value] : reply.rawHeaderPairs())
        response.headers.insert(name.toLower(), value);
    return response;
}

/// Qt also calls a status of 400 or above an error; those are answers here.
std::optional<HttpError::Code> transportFailure(QNetworkReply::NetworkError error, int status)
{
    using enum HttpError::Code;
    switch (error) {
    case QNetworkReply::TimeoutError:
        return TimedOut;
    case QNetworkReply::ConnectionRefusedError:
        return CannotConnect;
    case QNetworkReply::RemoteHostClosedError:
        return ConnectionLost;
    case QNetworkReply::HostNotFoundError:
        return HostNotFound;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return BadRedirect;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return Offline;
    case QNetworkReply::SslHandshakeFailedError:
        return InsecureConnection;
    case QNetworkReply::UnknownNetworkError:
        return status == 0 ? CannotConnect : ConnectionLost;
    default:
        const bool isAnswer = status >= 400 || (status > 0 && error == QNetworkReply::NoError);
        return isAnswer ? std::nullopt : std::optional(BadResponse);
    }
}

/// Follows one reply to its end: feeds the sink and watches the two time-outs.
class Exchange : public QObject {
public:
    Exchange(QNetworkReply *reply, const HttpRequest &request, const BodySink *sink)
        : m_reply(reply)
        , m_sink(sink)
        , m_isHead(request.method == "HEAD")
    {
        for (QTimer *timer : {&m_idle, &m_total})
            connect(timer, &QTimer::timeout, this, [this] { fail(HttpError(HttpError::Code::TimedOut)); });
        m_idle.start(request.idleTimeout);
        m_total.start(request.totalTimeout);
        if (sink)
            reply->setReadBufferSize(largestPiece);
        connect(reply, &QNetworkReply::readyRead, this, &Exchange::receive);
        connect(reply, &QNetworkReply::finished, this, [this] { m_ended.set(); });
    }

    ~Exchange() override
    {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }

    Task<HttpResponse> response(CancelToken cancel)
    {
        co_await m_ended.wait(cancel);
        if (m_failure)
            std::rethrow_exception(m_failure);
        HttpResponse response = headOf(*m_reply);
        if (const auto code = transportFailure(m_reply->error(), response.status))
            throw HttpError(*code);
        if (feedsSink())
            drain();
        else
            take(m_reply->readAll());
        if (isCutShort())
            throw HttpError(HttpError::Code::ConnectionLost);
        response.body = std::move(m_body);
        co_return response;
    }

private:
    bool feedsSink() const { return m_sink && (m_hasBegun || headOf(*m_reply).isSuccess()); }

    void drain()
    {
        if (!std::exchange(m_hasBegun, true)) {
            const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
            m_sink->begin(length.isValid() ? std::optional(length.toLongLong()) : std::nullopt);
        }
        if (m_reply->bytesAvailable() > 0) {
            const QByteArray piece = m_reply->readAll();
            m_received += piece.size();
            m_sink->write(piece);
        }
    }

    void take(const QByteArray &piece)
    {
        m_received += piece.size();
        m_body += piece;
    }

    /// A server that closes the connection early can make Qt end the reply as if the body were whole. Where Qt
    /// unpacked a compressed body it drops the header, as the length is that of the packed bytes.
    bool isCutShort() const
    {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool hasBody = !m_isHead && status >= 200 && status != 204 && status != 304;
        return hasBody && length.isValid() && m_received < length.toLongLong();
    }

    void receive()
    {
        m_idle.start();
        if (!feedsSink()) {
            take(m_reply->readAll());
            return;
        }
        try {
            drain();
        } catch (const std::exception &) {
            // It must not travel through Qt's own code; `response` throws it again.
            m_failure = std::current_exception();
        }
        if (m_failure)
            m_ended.set();
    }

    void fail(const HttpError &error)
    {
        m_failure = std::make_exception_ptr(error);
        m_ended.set();
    }

    QNetworkReply *m_reply;
    const BodySink *m_sink;
    bool m_isHead;
    bool m_hasBegun = false;
    QByteArray m_body;
    /// Of the body that ended the exchange, in this attempt.
    qint64 m_received = 0;
    QTimer m_idle;
    QTimer m_total;
    Event m_ended;
    std::exception_ptr m_failure;
};

} // namespace

HttpTransport::HttpTransport() = default;
HttpTransport::~HttpTransport() = default;

HttpTransport::Lane &HttpTransport::freeLane()
{
    const auto free =
        std::ranges::find_if(m_lanes, [](const Lane &lane) { return lane.requests < connectionsPerLane; });
    if (free != m_lanes.end())
        return *free;
    if (m_lanes.size() < mostLanes)
        return m_lanes.emplace_back(std::make_unique<QNetworkAccessManager>());
    return *std::ranges::min_element(m_lanes, {}, &Lane::requests);
}

Task<HttpResponse> HttpTransport::send(HttpRequest request, const BodySink *sink, CancelToken cancel)
{
    cancel.throwIfCancelled();
    Lane &lane = freeLane();
    ++lane.requests;
    const auto leaveLane = qScopeGuard([&lane] { --lane.requests; });
    Exchange exchange(start(*lane.manager, request), request, sink);
    co_return co_await exchange.response(cancel);
}
