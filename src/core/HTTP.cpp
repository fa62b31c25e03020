/*
 * Sends web requests through `HttpTransport` and decides which outcomes are worth another try. The
 * public calls differ only in where the body ends up, and all go through one loop in `send`, which
 * counts sends, pauses between attempts and logs outcomes. Each call's cancel token is joined with
 * the object's own, so either one can end a request.
 */
#include "core/HTTP.h"

#include "core/Async.h"
#include "core/Log.h"
#include "core/Text.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int mostAttempts = 3;
constexpr double longestPauseSeconds = 10;

QString labelOf(const HttpRequest &request)
{
    const QString host = request.url.host();
    return request.method + ' ' + (host.isEmpty() ? "?" : host) + request.url.path();
}

/// Only a GET is safe to repeat when the server may already have acted on it; a 429 says that it hasn't.
bool isWorthRetrying(const HttpRequest &request, int status)
{
    // A POST is thus repeated after 429 but not after 503, and a GET after 503 but not after 500.
    return status == 429 || (request.method == "GET" && status >= 502 && status <= 504);
}

bool isWorthRetrying(const HttpRequest &request, const HttpError &error)
{
    using enum HttpError::Code;
    return request.method == "GET"
        && (error.code == TimedOut || error.code == ConnectionLost || error.code == CannotConnect
            || error.code == HostNotFound);
}

// Doubles with each attempt, counted from 1: 1, 2, then 4 seconds.
double backOffSeconds(int attempt)
{
    return 1 << (attempt - 1);
}

// The server's wish wins over the back-off, up to the cap: a `Retry-After` of 5 gives 5 seconds,
// 120 gives 10, and a negative or missing one falls back.
double pauseSeconds(const HttpResponse &response, int attempt)
{
    const auto asked = Text::number(QString::fromLatin1(response.header("Retry-After").value_or("")));
    return std::min(asked && *asked >= 0 ? *asked : backOffSeconds(attempt), longestPauseSeconds);
}

} // namespace

HTTP::HTTP(Clock &clock, QByteArray trustedCertificates)
    : m_clock(clock)
    , m_transport(std::move(trustedCertificates))
{
}

Task<HttpResponse> HTTP::data(HttpRequest request, CancelToken cancel)
{
    return send(std::move(request), nullptr, cancel | m_lifetime.token());
}

// A coroutine, unlike `data`, because `send` gets only a pointer to the sink: the frame keeps it
// alive until the answer is in.
Task<HttpResponse> HTTP::stream(HttpRequest request, BodySink sink, CancelToken cancel)
{
    co_return co_await send(std::move(request), &sink, cancel | m_lifetime.token());
}

Task<LenientJson> HTTP::json(QUrl url, CancelToken cancel)
{
    if (!Urls::isWeb(url))
        co_return LenientJson();
    // Read where the bytes are: a large answer holds up the web layer's thread, and not the caller's.
    LenientJson json;
    const auto response = co_await orNothing(send({.url = url}, nullptr, cancel | m_lifetime.token(), &json));
    co_return response && response->isSuccess() && json.isObject() ? json : LenientJson();
}

Task<HttpResponse> HTTP::send(HttpRequest request, const BodySink *sink, CancelToken cancel, LenientJson *json)
{
    const QString label = labelOf(request);
    request.idleTimeout = m_clock.onRealTimers(request.idleTimeout);
    request.totalTimeout = m_clock.onRealTimers(request.totalTimeout);
    // The service sees at most three requests, and what libcurl sends again by itself counts among them.
    int sends = 0;
    for (int attempt = 1;; ++attempt) {
        // Stands when the attempt throws, as there is then no header to ask.
        double pause = backOffSeconds(attempt);
        // Only a GET may go out again when the server may already have acted on it.
        const int mostSends = request.method == "GET" ? mostAttempts - sends : 1;
        HttpTransport::Attempt sent = co_await m_transport.send(request, sink, mostSends, cancel, json != nullptr);
        // Counted before the outcome is looked at, since failed attempts use up sends too. If
        // libcurl sent the first attempt twice, a GET has one send left for the next.
        sends += sent.sends;
        // Rethrown inside the `try`, a carried `HttpError` meets the retry rules below, while any
        // other exception leaves at once without a retry.
        try {
            if (sent.failure)
                std::rethrow_exception(sent.failure);
            const HttpResponse &response = *sent.response;
            const bool mayRetry = sends < mostAttempts;
            const QString outcome = label + " → " + QString::number(response.status);
            // Once the sends are used up, even a 503 is returned as an answer and not thrown.
            if (!mayRetry || !isWorthRetrying(request, response.status)) {
                if (response.status >= 400)
                    Log::net.notice(outcome);
                if (json && sent.json)
                    *json = std::move(*sent.json);
                co_return response;
            }
            pause = pauseSeconds(response, attempt);
            Log::net.info(u"%1, retry in %2s"_s.arg(outcome, QString::number(pause, 'f', 6)));
        } catch (const HttpError &error) {
            if (sends >= mostAttempts || !isWorthRetrying(request, error)) {
                Log::net.error(u"%1 failed: %2"_s.arg(label, errorText(error)));
                throw;
            }
            Log::net.info(u"%1 failed (%2), retrying"_s.arg(label, QString::number(int(error.code))));
        }
        // Outside the `catch`, because a coroutine can't await within a handler. Both kinds of
        // retry meet here, and 1.5 seconds become 1500 milliseconds.
        co_await m_clock.sleep(Duration(qRound64(pause * 1000)), cancel);
    }
}
