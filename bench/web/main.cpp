// How long the thread that sends requests goes without a turn of its event loop while the web layer makes new
// connections, takes bursts of answers and keeps a large body: each figure the worst gap of a 5 ms timer against a
// frame. Then how fast it carries a body and many small answers, against curl on the same stand-ins, and thousands of
// requests at once against the same number a few hundred at a time. The stand-ins run on threads of their own, and
// the TLS hosts are trusted through the system's store, which holds their certificate in a mount namespace of this
// benchmark's own.

#include "core/Clock.h"
#include "core/Log.h"
#include "standins/http/BulkServer.h"
#include "standins/http/HostileServer.h"
#include "standins/http/SystemTrust.h"
#include "support/Apart.h"
#include "support/Await.h"
#include "support/Figures.h"
#include "support/LoopGaps.h"
#include "support/WebLoad.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryFile>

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

void curl(const QStringList &arguments)
{
    if (QProcess::execute("curl", QStringList{"--silent", "--show-error", "--fail"} + arguments) != 0)
        qFatal("curl failed.");
}

/// The seconds that one body of `size` bytes takes over HTTP/1.1 to a sink that drops it, and curl's.
std::pair<double, double> streamOverHttp1(HTTP &http, qint64 size)
{
    Apart<BulkServer> server(size);
    const QUrl url = server.call([](const BulkServer &server) { return server.url(); });
    const BodySink drop{.begin = [](auto) {}, .write = [](const QByteArray &) {}};
    const QList<double> seconds =
        medians(3, {[&] { return secondsFor([&] { awaited(http.stream({.url = url}, drop, {})); }); },
                    [&] { return secondsFor([&] { curl({"--output", "/dev/null", url.toString()}); }); }});
    return {seconds[0], seconds[1]};
}

/// The seconds that `count` large bodies one after another over one HTTP/2 connection take, and curl's.
std::pair<double, double> streamOverHttp2(HTTP &http, int count)
{
    Apart<HostileServer> server(HostileServer::Kind::Http2);
    const QUrl url = server.call([](const HostileServer &server) { return server.url("/large"); });
    const auto script = [&] {
        server.call([&](HostileServer &server) {
            server.script(QList<HostileServer::Answer>(count, HostileServer::Move::LargeAnswer));
            return true;
        });
    };
    const BodySink drop{.begin = [](auto) {}, .write = [](const QByteArray &) {}};
    QStringList arguments;
    for (int index = 0; index < count; ++index)
        arguments << "--output" << "/dev/null" << url.toString();
    const QList<double> seconds = medians(3, {[&] {
                                                  script();
                                                  return secondsFor([&] {
                                                      for (int index = 0; index < count; ++index)
                                                          awaited(http.stream({.url = url}, drop, {}));
                                                  });
                                              },
                                              [&] {
                                                  script();
                                                  return secondsFor([&] { curl(arguments); });
                                              }});
    return {seconds[0], seconds[1]};
}

/// The seconds that `count` small requests at once over one HTTP/2 connection take, and curl's, all in parallel.
std::pair<double, double> smallOverHttp2(HTTP &http, int count)
{
    Apart<HostileServer> server(HostileServer::Kind::Http2);
    const QUrl url = server.call([](const HostileServer &server) { return server.url("/thing"); });
    QTemporaryFile config;
    if (!config.open())
        qFatal("No room for curl's list of requests.");
    for (int index = 0; index < count; ++index)
        config.write("url = \"" + url.toEncoded() + "\"\noutput = \"/dev/null\"\n");
    config.flush();
    const QList<double> seconds = medians(
        3, {[&] {
                return secondsFor([&] {
                    std::vector<Task<HttpResponse>> calls;
                    for (int index = 0; index < count; ++index)
                        calls.push_back(http.data({.url = url}, {}));
                    awaited(whenAll(std::move(calls), {}));
                });
            },
            [&] {
                return secondsFor([&] {
                    curl({"--parallel", "--parallel-max", QString::number(count), "--config", config.fileName()});
                });
            }});
    return {seconds[0], seconds[1]};
}

/// The seconds that `count` requests over four HTTP/1.1 hosts take all at once, and in 200 lanes.
std::pair<double, double> atOnceAgainstLanes(HTTP &http, int count)
{
    std::vector<std::unique_ptr<Apart<HostileServer>>> servers;
    QList<QUrl> urls;
    for (int host = 0; host < 4; ++host) {
        servers.push_back(std::make_unique<Apart<HostileServer>>(HostileServer::Kind::Plain));
        urls << servers.back()->call([](const HostileServer &server) { return server.url("/thing"); });
    }
    const auto inLanes = [&](int lanes) { return secondsFor([&] { sendInLanes(http, urls, count, lanes); }); };
    const QList<double> seconds = medians(3, {[&] { return inLanes(count); }, [&] { return inLanes(200); }});
    return {seconds[0], seconds[1]};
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
    const auto compare = [&](const char *name, const auto &measure, double limit) {
        SystemClock clock;
        HTTP http(clock);
        const auto [ours, reference] = measure(http);
        figures.report(name, ours, reference, limit);
    };
    compare("web-stream-http1", [](HTTP &http) { return streamOverHttp1(http, qint64(2) << 30); }, 1.3);
    compare("web-stream-http2", [](HTTP &http) { return streamOverHttp2(http, 64); }, 1.1);
    compare("web-small-http2-1000", [](HTTP &http) { return smallOverHttp2(http, 1000); }, 1);
    compare("web-at-once-8000", [](HTTP &http) { return atOnceAgainstLanes(http, 8000); }, 1.5);
    return figures.exitCode();
}
