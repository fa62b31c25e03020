#pragma once

#include "core/HttpMessages.h"

#include <deque>

class QNetworkAccessManager;

/// Makes single attempts at requests for `HTTP`, which decides about retries.
class HttpTransport {
public:
    HttpTransport();
    ~HttpTransport();

    struct Attempt {
        /// The answer, unless there is a `failure`.
        std::optional<HttpResponse> response;
        std::exception_ptr failure;
        /// How often the request went out in this attempt.
        int sends = 0;
    };

    /// With a `sink`, a successful answer's body goes there and not into the response. Redirects are followed.
    Task<Attempt> send(HttpRequest request, const BodySink *sink, CancelToken cancel);

private:
    /// A manager opens only six connections to a host and queues the rest, so more requests get more managers.
    struct Lane {
        std::unique_ptr<QNetworkAccessManager> manager;
        int requests = 0;
    };

    Lane &freeLane();

    std::deque<Lane> m_lanes;
};
