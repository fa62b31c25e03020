#include "core/HttpCarrier.h"

#include "core/CurlMulti.h"
#include "core/HttpExchange.h"

#include <QDeadlineTimer>
#include <QSet>

namespace {

constexpr int mostRedirects = 50;

/// Whether a request may tell who asks, by its body or by any header but those that say nothing of the user.
bool mayCarrySecret(const HttpRequest &request)
{
    static const QSet<QByteArray> plain{"accept", "accept-encoding", "accept-language", "content-type", "user-agent"};
    const auto isPlain = [](const QByteArray &name) { return plain.contains(name.toLower()); };
    return !request.body.isEmpty() || !std::ranges::all_of(request.headers.keys(), isPlain);
}

bool breaksLine(const QByteArray &text)
{
    return text.contains('\r') || text.contains('\n') || text.contains('\0');
}

/// A method is a token: letters, digits and a few marks. libcurl writes any text onto the wire, a line end too.
bool isToken(const QByteArray &text)
{
    static const QByteArrayView marks = "!#$%&'*+-.^_`|~";
    return !text.isEmpty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || marks.contains(c);
    });
}

void check(const HttpRequest &request)
{
    if (!Urls::isWeb(request.url) || !isToken(request.method))
        throw HttpError(HttpError::Code::BadRequest);
    for (const auto &[name, value] : request.headers.asKeyValueRange()) {
        if (name.isEmpty() || name.contains(':') || breaksLine(name) || breaksLine(value))
            throw HttpError(HttpError::Code::BadRequest);
    }
}

/// A redirect that may carry a secret stays with its origin, and none leaves https.
bool mayFollow(bool carriesSecret, const QUrl &from, const QUrl &target)
{
    if (carriesSecret)
        return Urls::isSameOrigin(from, target);
    return Urls::isWeb(target) && (from.scheme() == "http" || target.scheme() == "https");
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}

/// A Location as the bytes that it was sent in: QUrl would read those that aren't ASCII as UTF-8, and put the
/// replacement character in place of any other byte.
QUrl locationOf(const QByteArray &location)
{
    QByteArray encoded;
    for (const char c : location) {
        if (const auto byte = quint8(c); byte <= 0x20 || byte >= 0x7f)
            encoded += '%' + QByteArray(1, c).toHex().toUpper();
        else
            encoded += c;
    }
    return QUrl::fromEncoded(encoded);
}

/// Where the answer redirects to. One without a place to go, or with more than one, is followed nowhere.
std::optional<QUrl> redirectOf(const QUrl &from, const HttpResponse &response)
{
    if (!isRedirect(response.status))
        return std::nullopt;
    const QByteArray location = response.header("location").value_or("");
    const QUrl target = locationOf(location);
    if (location.isEmpty() || location.contains('\n') || !target.isValid())
        throw HttpError(HttpError::Code::BadRedirect);
    return from.resolved(target);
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

} // namespace

HttpCarrier::HttpCarrier(QByteArray trustedCertificates)
    : m_trustedCertificates(std::move(trustedCertificates))
{
}

HttpCarrier::~HttpCarrier() = default;

Task<HttpAttempt> HttpCarrier::send(HttpRequest request, const BodySink *sink, SinkFlow *flow, int mostSends,
                                    CancelToken cancel)
{
    cancel.throwIfCancelled();
    HttpAttempt attempt;
    try {
        check(request);
        if (!m_multi)
            m_multi = std::make_unique<CurlMulti>();
    } catch (const std::exception &) {
        attempt.failure = std::current_exception();
        attempt.sends = 1;
        co_return attempt;
    }
    const bool carriesSecret = mayCarrySecret(request);
    // The hops of a redirect share the attempt's time.
    const QDeadlineTimer deadline(request.totalTimeout);
    for (int redirects = 0;; ++redirects) {
        request.totalTimeout = std::max(Duration(deadline.remainingTime()), Duration(0));
        // A hop's first send belongs to the attempt; only what libcurl sends again counts against it.
        const int isFollowing = int(redirects > 0);
        HttpExchange exchange(*m_multi, request, sink,
                              {.mostSends = mostSends - attempt.sends + isFollowing,
                               .trustedCertificates = m_trustedCertificates,
                               .flow = flow});
        HttpResponse response;
        std::optional<QUrl> target;
        try {
            response = co_await exchange.response(cancel);
            target = redirectOf(request.url, response);
            if (target && (redirects == mostRedirects || !mayFollow(carriesSecret, request.url, *target)))
                throw HttpError(HttpError::Code::BadRedirect);
        } catch (const std::exception &) {
            attempt.failure = std::current_exception();
        }
        attempt.sends += exchange.sends() - isFollowing;
        if (attempt.failure)
            co_return attempt;
        if (!target) {
            attempt.response = std::move(response);
            co_return attempt;
        }
        request = redirected(std::move(request), response.status, *target);
    }
}
