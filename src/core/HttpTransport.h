#pragma once

#include "core/HttpMessages.h"

#include <deque>

class QNetworkAccessManager;

/// Makes single attempts at requests for `HTTP`, which decides about retries.
class HttpTransport {
public:
    HttpTransport();
    ~HttpTransport();

    /// With a `sink`, a successful answer's body goes there and not into the response. Adds to `sends` how often
    /// the request went out: Qt sends a GET again by itself when a connection closes before any byte of the answer.
    Task<HttpResponse> send(HttpRequest request, const BodySink *sink, CancelToken cancel, int &sends);

private:
    /// A manager opens only six connections to a host and queues the rest, so more requests get more managers.
    struct Lane {
        std::unique_ptr<QNetworkAccessManager> manager;
        int requests = 0;
    };

    Lane &freeLane();

    std::deque<Lane> m_lanes;
};
