#pragma once

#include "core/HttpMessages.h"

class CurlMulti;
class SinkFlow;

/// What one attempt at a request came to.
struct HttpAttempt {
    /// The answer, unless there is a `failure`.
    std::optional<HttpResponse> response;
    std::exception_ptr failure;
    /// How often the request went out in this attempt, at least once.
    int sends = 0;
    /// A successful answer's body read as JSON, where that was asked for, in place of the body.
    std::optional<LenientJson> json;
};

/// Makes single attempts at requests on libcurl, on the web layer's thread, where it lives: the hops of a redirect,
/// each an `HttpExchange` of its own. All its requests share libcurl's connections.
class HttpCarrier {
public:
    /// `trustedCertificates`, in PEM, are trusted in place of the system's, for a server of one's own.
    explicit HttpCarrier(QByteArray trustedCertificates = {});
    ~HttpCarrier();
    Q_DISABLE_COPY_MOVE(HttpCarrier)

    /// With a `sink`, a successful answer's body goes there and not into the response, as fast as `flow` lets it
    /// where there is one. Redirects are followed. The request goes out at most `mostSends` times, although libcurl
    /// sends it again by itself where a connection closed before any byte of the answer.
    Task<HttpAttempt> send(HttpRequest request, const BodySink *sink, SinkFlow *flow, int mostSends,
                           CancelToken cancel);

private:
    const QByteArray m_trustedCertificates;
    /// Made at the first request.
    std::unique_ptr<CurlMulti> m_multi;
};
