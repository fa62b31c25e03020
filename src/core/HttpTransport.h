#pragma once

#include "core/HttpMessages.h"

class CurlMulti;

/// Makes single attempts at requests for `HTTP`, which decides about retries. Carried by libcurl, whose connections
/// all the requests of one transport share.
class HttpTransport {
public:
    /// `trustedCertificates`, in PEM, are trusted in place of the system's, for a server of one's own.
    explicit HttpTransport(QByteArray trustedCertificates = {});
    ~HttpTransport();
    Q_DISABLE_COPY_MOVE(HttpTransport)

    struct Attempt {
        /// The answer, unless there is a `failure`.
        std::optional<HttpResponse> response;
        std::exception_ptr failure;
        /// How often the request went out in this attempt, at least once.
        int sends = 0;
    };

    /// With a `sink`, a successful answer's body goes there and not into the response. Redirects are followed. The
    /// request goes out at most `mostSends` times, although libcurl sends it again by itself where a connection closed
    /// before any byte of the answer.
    Task<Attempt> send(HttpRequest request, const BodySink *sink, int mostSends, CancelToken cancel);

private:
    const QByteArray m_trustedCertificates;
    /// Made at the first request.
    std::unique_ptr<CurlMulti> m_multi;
};
