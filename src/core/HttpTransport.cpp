#include "core/HttpTransport.h"

#include "core/Async.h"
#include "core/PackedBody.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QTimer>

namespace {

constexpr int connectionsPerLane = 6;
/// As many as Qt follows for a request without a body.
constexpr int mostRedirects = 50;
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
    // Asked for by name, a packed body is left as it came: Qt would unpack it, and then a body cut short could no
    // longer be told by its length.
    if (!result.hasRawHeader("Accept-Encoding"))
        result.setRawHeader("Accept-Encoding", "gzip, deflate");
    // No cookie jar: the requests of many accounts share these connections.
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Where Qt follows a redirect itself, it now and then sends the first hop twice on one connection, and that
    // can't be told from an attempt of ours. Here each hop is a reply of its own.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return result;
}

/// A request body that can be read once. When a connection closes before any byte of the answer, Qt sends the
/// request again by itself, after winding its body back; refusing that keeps a request that may already have acted
/// from reaching the server twice, and Qt reports the reply as one it couldn't resend.
class BodyReadOnce : public QIODevice {
public:
    explicit BodyReadOnce(QByteArray body)
        : m_body(std::move(body))
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_body.size(); }
    bool reset() override { return false; }
    bool seek(qint64 position) override { return position == pos() && QIODevice::seek(position); }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        const qint64 count = std::min(most, m_body.size() - pos());
        std::copy_n(m_body.constData() + pos(), count, data);
        return count;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray m_body;
};

/// Qt's own rules for redirects: one that may carry a secret stays with its origin, and none leaves https.
bool mayFollow(bool carriesSecret, const QUrl &from, const QUrl &target)
{
    if (carriesSecret)
        return target.scheme() == from.scheme() && target.host() == from.host() && target.port() == from.port();
    return Urls::isWeb(target) && (from.scheme() == "http" || target.scheme() == "https");
}

/// The answers that Qt took for redirects when it followed them.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}

/// What is sent to where a redirect leads: 307 and 308 keep the method and its body, the others ask with a GET.
HttpRequest redirected(HttpRequest request, int status, const QUrl &target)
{
    request.url = target;
    if (status != 307 && status != 308 && request.method != "HEAD" && request.method != "GET") {
        request.method = "GET";
        request.body.clear();
        request.headers.removeIf([](const auto &header) { return header.key().toLower() == "content-type"; });
    }
    return request;
}

QNetworkReply *start(QNetworkAccessManager &manager, const HttpRequest &request)
{
    if (request.method == "GET")
        return manager.get(networkRequest(request));
    QNetworkRequest withBody = networkRequest(request);
    if (!withBody.hasRawHeader("Content-Type"))
        withBody.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    auto body = std::make_unique<BodyReadOnce>(request.body);
    QNetworkReply *reply = request.method == "POST" ? manager.post(withBody, body.get())
                                                    : manager.sendCustomRequest(withBody, request.method, body.get());
    body.release()->setParent(reply);
    return reply;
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
    case QNetworkReply::ContentReSendError:
        // Qt winds the body back for a redirect that keeps the method even where it doesn't follow it, so that
        // is an answer. Without one, the connection closed and Qt would have sent the request again.
        return status == 307 || status == 308 ? std::nullopt : std::optional(ConnectionLost);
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
        connect(reply, &QNetworkReply::requestSent, this, [this] { ++m_sent; });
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
        if (redirect())
            co_return response;
        if (feedsSink())
            drain();
        else
            take(m_reply->readAll());
        if (isCutShort())
            throw HttpError(HttpError::Code::ConnectionLost);
        if (m_packed && !m_packed->isWhole()) {
            // Without a length, packed data that stops short of its end is the only sign of a cut.
            throw HttpError(length().isValid() ? HttpError::Code::CannotUnpack : HttpError::Code::ConnectionLost);
        }
        if (m_packed)
            response.headers.remove("content-length");
        response.body = std::move(m_body);
        co_return response;
    }

    /// Where the answer redirects to. One without a place to go is followed nowhere.
    std::optional<QUrl> redirect() const
    {
        if (!isRedirect(m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()))
            return std::nullopt;
        const QUrl target = QUrl::fromEncoded(m_reply->rawHeader("Location"));
        if (!target.isValid() || m_reply->rawHeader("Location").isEmpty())
            throw HttpError(HttpError::Code::BadRedirect);
        return m_reply->url().resolved(target);
    }

    /// How often the request went out, Qt's own resends included: Qt sends it again by itself when a connection
    /// closes before any byte of the answer, and tells of each send as soon as it has written it.
    int sends() const { return std::max(1, m_sent); }

private:
    bool feedsSink() const { return m_sink && (m_hasBegun || headOf(*m_reply).isSuccess()); }

    QVariant length() const { return m_reply->header(QNetworkRequest::ContentLengthHeader); }

    bool hasBody() const
    {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return !m_isHead && status >= 200 && status != 204 && status != 304;
    }

    void drain()
    {
        if (!std::exchange(m_hasBegun, true)) {
            // The length of a packed body is that of its packed bytes.
            const bool isKnown = length().isValid() && !isPacked();
            m_sink->begin(isKnown ? std::optional(length().toLongLong()) : std::nullopt);
        }
        if (m_reply->bytesAvailable() > 0) {
            const QByteArray piece = unpacked(m_reply->readAll());
            if (!piece.isEmpty())
                m_sink->write(piece);
        }
    }

    void take(const QByteArray &piece) { m_body += unpacked(piece); }

    bool isPacked() const { return hasBody() && PackedBody::isPacked(m_reply->rawHeader("Content-Encoding")); }

    /// Counts the bytes as they came, and unpacks them where they came packed.
    QByteArray unpacked(const QByteArray &piece)
    {
        m_received += piece.size();
        if (!m_packed && isPacked())
            m_packed = std::make_unique<PackedBody>(m_reply->request().decompressedSafetyCheckThreshold());
        return m_packed ? m_packed->unpack(piece) : piece;
    }

    /// A server that closes the connection early can make Qt end the reply as if the body were whole.
    bool isCutShort() const { return hasBody() && length().isValid() && m_received < length().toLongLong(); }

    void receive()
    {
        m_idle.start();
        if (m_failure)
            return;
        try {
            if (feedsSink())
                drain();
            else
                take(m_reply->readAll());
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
    int m_sent = 0;
    QByteArray m_body;
    std::unique_ptr<PackedBody> m_packed;
    /// Of the body that ended the exchange, in this attempt, as they came.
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

Task<HttpTransport::Attempt> HttpTransport::send(HttpRequest request, const BodySink *sink, CancelToken cancel)
{
    cancel.throwIfCancelled();
    Lane &lane = freeLane();
    ++lane.requests;
    const auto leaveLane = qScopeGuard([&lane] { --lane.requests; });
    const bool carriesSecret = mayCarrySecret(request);
    // The hops of a redirect share the attempt's time.
    const QDeadlineTimer deadline(request.totalTimeout);
    Attempt attempt;
    for (int redirects = 0;; ++redirects) {
        request.totalTimeout = std::max(Duration(deadline.remainingTime()), Duration(0));
        QNetworkReply *reply = nullptr;
        try {
            reply = start(*lane.manager, request);
        } catch (const std::exception &) {
            attempt.failure = std::current_exception();
            co_return attempt;
        }
        Exchange exchange(reply, request, sink);
        HttpResponse response;
        std::optional<QUrl> target;
        try {
            response = co_await exchange.response(cancel);
            target = exchange.redirect();
            if (target && (redirects == mostRedirects || !mayFollow(carriesSecret, request.url, *target)))
                throw HttpError(HttpError::Code::BadRedirect);
        } catch (const std::exception &) {
            attempt.failure = std::current_exception();
        }
        // Each hop of a redirect is sent once in an attempt; any more sends are Qt's own.
        attempt.sends += exchange.sends() - int(redirects > 0);
        if (attempt.failure)
            co_return attempt;
        if (!target) {
            attempt.response = std::move(response);
            co_return attempt;
        }
        request = redirected(std::move(request), response.status, *target);
    }
}
