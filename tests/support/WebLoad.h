#pragma once

#include "core/HTTP.h"

/// Requests at once to several hosts, each a server on a thread of its own, and how long the thread that sent them
/// went without a turn of its event loop meanwhile: what a window would have stuttered for.
struct WebLoad {
    int plainHosts = 0;
    /// HTTP/1.1 over TLS.
    int tlsHosts = 0;
    int http2Hosts = 0;
    /// All sent in one turn of the event loop.
    int requestsToEach = 1;
    /// Each after the last has been answered.
    int rounds = 1;
    /// How long a server takes over each answer, so that a host's connections are all in use at once.
    Duration answerAfter = 0ms;

    /// The worst gap, in milliseconds, of a 5 ms timer while `http` carries the load. Every request must be answered
    /// with "ok", or the load fails.
    qint64 worstGap(HTTP &http) const;
};

/// `requests` to `urls` in turn, `lanes` of them at a time: each lane sends its next once its last is answered.
void sendInLanes(HTTP &http, const QList<QUrl> &urls, int requests, int lanes);
