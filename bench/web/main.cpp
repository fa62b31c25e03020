// How long the thread that sends requests goes without a turn of its event loop while the web layer makes new
// connections, takes bursts of answers and keeps a large body: each figure the worst gap of a 5 ms timer against a
// frame. The stand-ins run on threads of their own, and the TLS hosts are trusted through the system's store, which
// holds their certificate in a mount namespace of this benchmark's own.

#include "core/Clock.h"
#include "core/Log.h"
#include "standins/http/BulkServer.h"
#include "standins/http/SystemTrust.h"
#include "support/Apart.h"
#include "support/Await.h"
#include "support/Figures.h"
#include "support/LoopGaps.h"
#include "support/WebLoad.h"

#include <QCoreApplication>

namespace {

constexpr double frameMs = 1000.0 / 60;

qint64 worstGapOverLargeBody(HTTP &http)
{
    Apart<BulkServer> server(qint64(1200) * 1024 * 1024);
    const QUrl url = server.call([](const BulkServer &server) { return server.url(); });
    const LoopGaps gaps;
    const QString failure = failureOf(http.data({.url = url}, {}));
    if (failure != "The server's answer is too large.")
        qFatal("A body over the limit ended otherwise: %s", qPrintable(failure));
    return gaps.worstMilliseconds();
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const LogStore log;
    const SystemTrust trust;
    if (!trust.whyNot().isEmpty()) {
        std::fprintf(stderr, "The web benchmark needs the system's store in a mount namespace of its own: %s\n",
                     qPrintable(trust.whyNot()));
        return 1;
    }
    Figures figures;
    const auto report = [&](const char *name, const WebLoad &load) {
        SystemClock clock;
        // As Oryn makes it: every host, the stand-ins too, trusted through the system's store.
        HTTP http(clock);
        figures.report(name, double(load.worstGap(http)), frameMs, 1);
    };
    // The installer's sixteen lanes to one host.
    report("web-tls-16", {.tlsHosts = 1, .requestsToEach = 16, .answerAfter = 100ms});
    report("web-tls-48", {.tlsHosts = 3, .requestsToEach = 16, .answerAfter = 100ms});
    report("web-burst-500",
           {.plainHosts = 4, .tlsHosts = 3, .http2Hosts = 3, .requestsToEach = 50, .rounds = 4, .answerAfter = 50ms});
    report("web-tls-96", {.tlsHosts = 6, .requestsToEach = 16, .answerAfter = 100ms});
    report("web-start-1000", {.plainHosts = 4, .tlsHosts = 3, .http2Hosts = 3, .requestsToEach = 100});
    {
        SystemClock clock;
        HTTP http(clock);
        figures.report("web-large-body", double(worstGapOverLargeBody(http)), frameMs, 1);
    }
    return figures.exitCode();
}
