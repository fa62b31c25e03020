#include "support/WebLoad.h"

#include "standins/http/HostileServer.h"
#include "support/Apart.h"
#include "support/Await.h"
#include "support/LoopGaps.h"

qint64 WebLoad::worstGap(HTTP &http) const
{
    using Kind = HostileServer::Kind;
    std::vector<std::unique_ptr<Apart<HostileServer>>> servers;
    QList<QUrl> urls;
    for (const auto &[kind, count] :
         {std::pair{Kind::Plain, plainHosts}, {Kind::Tls, tlsHosts}, {Kind::Http2, http2Hosts}}) {
        for (int host = 0; host < count; ++host) {
            auto &server = servers.emplace_back(std::make_unique<Apart<HostileServer>>(kind));
            urls << server->call([](HostileServer &server) { return server.url("/thing"); });
            // The scripted bytes are an HTTP/1.1 response in plain text, which HTTP/2 does not
            // speak, so those hosts answer without the delay.
            if (answerAfter > 0ms && kind != Kind::Http2) {
                const HostileServer::Answer slow =
                    HostileServer::Bytes{.pieces = {{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", answerAfter}}};
                server->call([&](HostileServer &server) {
                    // One slow answer for each request of all rounds: 3 requests in 2 rounds queue
                    // 6.
                    server.script(QList<HostileServer::Answer>(requestsToEach * rounds, slow));
                    return true;
                });
            }
        }
    }
    // Made once the servers are up, so that starting them does not count as a gap.
    const LoopGaps gaps;
    for (int round = 0; round < rounds; ++round) {
        std::vector<Task<HttpResponse>> calls;
        for (int index = 0; index < requestsToEach; ++index) {
            for (const QUrl &url : urls)
                calls.push_back(http.data({.url = url}, {}));
        }
        for (const HttpResponse &response : awaited(whenAll(std::move(calls), {}))) {
            if (response.body != "ok")
                qFatal("A request of the load was answered with %d.", response.status);
        }
    }
    return gaps.worstMilliseconds();
}

void sendInLanes(HTTP &http, const QList<QUrl> &urls, int requests, int lanes)
{
    int sent = 0;
    // The coroutines reach `sent` through this lambda object, which therefore has to outlive them;
    // awaited() keeps it in scope until all have ended.
    const auto lane = [&]() -> Task<> {
        while (sent < requests) {
            const QUrl url = urls[sent++ % urls.size()];
            if (const HttpResponse response = co_await http.data({.url = url}, {}); response.body != "ok")
                qFatal("A request in a lane was answered with %d.", response.status);
        }
    };
    std::vector<Task<>> all;
    for (int index = 0; index < lanes; ++index)
        all.push_back(lane());
    awaited(whenAll(std::move(all), {}));
}
