#include "standins/http/StandInServer.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "support/Scratch.h"

#include <zlib.h>

namespace {

struct Rig : CoreRig {
    Rig()
    {
        for (const char *method : {"GET", "POST"})
            server.route(method, "/thing", [](const ServedRequest &) { return Reply{.body = R"({"ok":true})"}; });
    }

    HttpRequest request(const QByteArray &method = "GET") const
    {
        return {.url = server.url("/thing?token=hush"), .method = method};
    }

    StandInServer server;
};

QByteArray gzipped(const QByteArray &body)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(body.size()))) + 32, Qt::Uninitialized);
    QByteArray input = body;
    stream.next_in = reinterpret_cast<Bytef *>(input.data());
    stream.avail_in = uInt(body.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    packed.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

/// The forms in which servers pack a body.
QByteArray packed(const QByteArray &form, const QByteArray &body)
{
    if (form == "gzip")
        return gzipped(body);
    const QByteArray wrapped = qCompress(body).sliced(4);
    return form == "deflate" ? wrapped : wrapped.sliced(2).chopped(4);
}

} // namespace

class HttpTest : public QObject {
    Q_OBJECT

private slots:
    void retriesOnlyWhatIsSafeToRepeat_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<QList<Duration>>("pauses");
        const auto row = [](QByteArray method, int status, QByteArray retryAfter, QList<Duration> pauses) {
            QTest::addRow("%s %d '%s'", method.data(), status, retryAfter.data())
                << method << status << retryAfter << pauses;
        };
        row("GET", 503, "", {1s, 2s});
        row("GET", 502, "120", {10s, 10s});
        row("GET", 504, "-1", {1s, 2s});
        row("GET", 429, "Wed, 21 Oct 2026 07:28:00 GMT", {1s, 2s});
        row("GET", 429, "0", {0s, 0s});
        row("POST", 429, "2.5", {2500ms, 2500ms});
        row("POST", 503, "1", {});
        row("GET", 500, "1", {});
        row("GET", 401, "", {});
    }

    void retriesOnlyWhatIsSafeToRepeat()
    {
        QFETCH(QByteArray, method);
        QFETCH(int, status);
        QFETCH(QByteArray, retryAfter);
        QFETCH(QList<Duration>, pauses);
        Rig rig;
        rig.server.interfere("/", {.status = status, .body = "why", .headers = {{"Retry-After", retryAfter}}}, 9);

        const HttpResponse response = awaited(rig.http.data(rig.request(method), {}));

        QCOMPARE(response.status, status);
        QCOMPARE(response.body, "why");
        QCOMPARE(rig.clock.pauses(), pauses);
        QCOMPARE(rig.server.requests().size(), pauses.size() + 1);
        QCOMPARE(messagesIn(rig.log).last(), method + " 127.0.0.1/thing → " + QString::number(status));
        QVERIFY(!messagesIn(rig.log).join(' ').contains("hush"));
    }

    void aLostConnectionIsRetriedForAGetAlone()
    {
        Rig rig;
        const Reply cut{.body = "0123456789", .drop = Reply::Drop::MidBody};
        rig.server.interfere("/", cut);
        QByteArray received;
        const BodySink sink{.begin = [&](auto) { received.clear(); },
                            .write = [&](const QByteArray &piece) { received += piece; }};
        QVERIFY(awaited(rig.http.stream(rig.request(), sink, {})).isSuccess());
        QCOMPARE(received, R"({"ok":true})");

        rig.server.interfere("/", cut);
        QCOMPARE(failureOf(rig.http.data(rig.request("POST"), {})), "The network connection was lost.");
        QCOMPARE(messagesIn(rig.log), (QStringList{"GET 127.0.0.1/thing failed (-1005), retrying",
                                                   "POST 127.0.0.1/thing failed: The network connection was lost."}));
    }

    void aBodyCutShortIsALostConnection()
    {
        // Qt may take the close for the end of the body when it comes before the last bytes are read.
        Rig rig;
        rig.server.route("POST", "/thing", [](const ServedRequest &) {
            return Reply{.body = QByteArray(300'000, 'x'), .drop = Reply::Drop::MidBody};
        });
        const BodySink sink{.begin = [](auto) {}, .write = [](const QByteArray &) {}};
        for (int round = 0; round < 100; ++round) {
            QCOMPARE(failureOf(rig.http.stream(rig.request("POST"), sink, {})), "The network connection was lost.");
            QCOMPARE(failureOf(rig.http.data(rig.request("POST"), {})), "The network connection was lost.");
        }
    }

    void aPackedBodyCutShortIsALostConnectionToo_data()
    {
        QTest::addColumn<QByteArray>("form");
        QTest::newRow("gzip") << QByteArray("gzip");
        QTest::newRow("zlib-wrapped deflate") << QByteArray("deflate");
        QTest::newRow("raw deflate") << QByteArray("raw deflate");
    }

    void aPackedBodyCutShortIsALostConnectionToo()
    {
        QFETCH(QByteArray, form);
        Rig rig;
        QByteArray content(300'000, Qt::Uninitialized);
        std::ranges::generate(content, [index = quint64(0)]() mutable { return char('a' + (index++ * 7919) % 26); });
        const auto route = [&](Reply::Drop drop) {
            rig.server.route("POST", "/thing", [=](const ServedRequest &request) {
                const QByteArray encoding = form.split(' ').last();
                if (!request.headers["accept-encoding"].contains(encoding))
                    return Reply{.body = content, .drop = drop};
                return Reply{.body = packed(form, content), .headers = {{"Content-Encoding", encoding}}, .drop = drop};
            });
        };
        QByteArray received;
        const BodySink sink{.begin = [&](auto) { received.clear(); },
                            .write = [&](const QByteArray &piece) { received += piece; }};

        route(Reply::Drop::Never);
        QCOMPARE(awaited(rig.http.data(rig.request("POST"), {})).body, content);
        QVERIFY(awaited(rig.http.stream(rig.request("POST"), sink, {})).isSuccess());
        QVERIFY(received == content);

        route(Reply::Drop::MidBody);
        for (int round = 0; round < 20; ++round) {
            QCOMPARE(failureOf(rig.http.data(rig.request("POST"), {})), "The network connection was lost.");
            QCOMPARE(failureOf(rig.http.stream(rig.request("POST"), sink, {})), "The network connection was lost.");
        }
    }

    void aPackedBodyThatCantBeUnpackedIsNoAnswer_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not packed") << QByteArray("gzip") << QByteArray("plain text, not packed");
        QTest::newRow("ends early") << QByteArray("gzip") << gzipped(QByteArray(100'000, 'x')).chopped(20);
        QTest::newRow("unpacks to too much") << QByteArray("deflate") << qCompress(QByteArray(50'000'000, 0)).sliced(4);
    }

    void aPackedBodyThatCantBeUnpackedIsNoAnswer()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, body);
        Rig rig;
        rig.server.interfere("/", {.body = body, .headers = {{"Content-Encoding", encoding}}}, 2);
        qsizetype written = 0;
        const BodySink sink{.begin = [](auto) {}, .write = [&](const QByteArray &piece) { written += piece.size(); }};
        QCOMPARE(failureOf(rig.http.data(rig.request("POST"), {})), "The server's answer couldn't be unpacked.");
        QCOMPARE(failureOf(rig.http.stream(rig.request("POST"), sink, {})),
                 "The server's answer couldn't be unpacked.");
        QCOMPARE(rig.server.requests().size(), 2);
        QVERIFY(written < 50'000'000);
    }

    void aClosedConnectionIsNeverResentBehindTheCallersBack_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("reused");
        QTest::addColumn<int>("sent");
        QTest::newRow("POST, new connection") << QByteArray("POST") << false << 1;
        QTest::newRow("POST, reused connection") << QByteArray("POST") << true << 1;
        QTest::newRow("GET, new connection") << QByteArray("GET") << false << 3;
        QTest::newRow("GET, reused connection") << QByteArray("GET") << true << 3;
    }

    void aClosedConnectionIsNeverResentBehindTheCallersBack()
    {
        QFETCH(QByteArray, method);
        QFETCH(bool, reused);
        QFETCH(int, sent);
        Rig rig;
        if (reused)
            QVERIFY(awaited(rig.http.data(rig.request(method), {})).isSuccess());
        rig.server.forgetRequests();
        rig.server.interfere("/", {.drop = Reply::Drop::BeforeAnswer}, 9);
        QCOMPARE(failureOf(rig.http.data(rig.request(method), {})), "The network connection was lost.");
        QCOMPARE(rig.server.requests().size(), sent);
    }

    void eachHopOfARedirectIsSentOncePerAttempt()
    {
        Rig rig;
        rig.server.route("GET", "/moved", [](const ServedRequest &) {
            return Reply{.status = 302, .headers = {{"Location", "/thing"}}};
        });
        rig.server.interfere("/thing", {.status = 503}, 9);
        QCOMPARE(awaited(rig.http.data({.url = rig.server.url("/moved")}, {})).status, 503);
        QCOMPARE(rig.server.requests("/moved").size(), 3);
        QCOMPARE(rig.server.requests("/thing").size(), 3);
    }

    void aRedirectThatKeepsTheMethodGetsTheBodyAgain()
    {
        Rig rig;
        StandInServer other;
        const auto redirect = [&](int status, const QUrl &to) {
            rig.server.interfere("/", {.status = status, .headers = {{"Location", to.toEncoded()}}});
        };
        HttpRequest sent{.url = rig.server.url("/moved"), .method = "POST"};
        sent.setJson(QJsonObject{{"friend", 7}});

        redirect(307, rig.server.url("/thing"));
        QCOMPARE(awaited(rig.http.data(sent, {})).body, R"({"ok":true})");
        QCOMPARE(rig.server.requests("/thing").size(), 1);
        QCOMPARE(rig.server.requests("/thing").first().json()["friend"].integer(), 7);

        redirect(308, other.url("/thing"));
        QCOMPARE(failureOf(rig.http.data(sent, {})), "The server sent a redirect that can't be followed.");
        QCOMPARE(other.requests().size(), 0);
        QCOMPARE(rig.server.requests("/moved").size(), 2);

        // The others ask again with a plain GET.
        redirect(303, rig.server.url("/thing"));
        QCOMPARE(awaited(rig.http.data(sent, {})).body, R"({"ok":true})");
        const ServedRequest asked = rig.server.requests("/thing").last();
        QCOMPARE(asked.method, "GET");
        QVERIFY(asked.body.isEmpty() && !asked.headers.contains("content-type")
                && !asked.headers.contains("content-length") && !asked.headers.contains("transfer-encoding"));
    }

    void aSilentOrAbsentServerFailsAfterThreeAttempts()
    {
        Rig rig;
        rig.server.hold("/");
        HttpRequest impatient = rig.request();
        impatient.idleTimeout = 30ms;
        QCOMPARE(failureOf(rig.http.data(impatient, {})), "The request timed out.");
        rig.server.setDown(true);
        QCOMPARE(failureOf(rig.http.data(rig.request(), {})), "Couldn't connect to the server.");

        QCOMPARE(rig.clock.pauses(), (QList<Duration>{1s, 2s, 1s, 2s}));
        QVERIFY(!messagesIn(rig.log).join(' ').contains("hush"));
    }

    /// Tests that run at once share the machine's ports. A stand-in that is down keeps its own, also after it closed
    /// connections itself, so that no server of another test can take it and answer in its place.
    void aStandInThatIsDownKeepsItsPort()
    {
        Rig rig;
        rig.server.interfere("/", {.body = "0123456789", .drop = Reply::Drop::MidBody});
        QCOMPARE(failureOf(rig.http.data(rig.request("POST"), {})), "The network connection was lost.");
        rig.server.setDown(true);

        QTcpServer other;
        QVERIFY(!other.listen(QHostAddress::LocalHost, quint16(QUrl(rig.server.base()).port())));
        QCOMPARE(failureOf(rig.http.data(rig.request(), {})), "Couldn't connect to the server.");
        rig.server.setDown(false);
        QCOMPARE(awaited(rig.http.data(rig.request(), {})).status, 200);
    }

    void aSinkThatFailsEndsTheRequest()
    {
        Rig rig;
        const BodySink full{.begin = [](auto) {},
                            .write = [](const QByteArray &) { throw Error("The disk is full."); }};
        QCOMPARE(failureOf(rig.http.stream(rig.request(), full, {})), "The disk is full.");
        QCOMPARE(rig.server.requests().size(), 1);
    }

    void cancellingEndsTheCallUnlogged()
    {
        Rig rig;
        rig.server.hold("/");
        CancelSource caller;
        auto call = rig.http.json(rig.request().url, caller.token());
        QVERIFY(eventually([&] { return rig.server.heldCount() == 1; }));
        caller.cancel();
        QCOMPARE(failureOf(std::move(call)), "(cancelled)");
        QCOMPARE(messagesIn(rig.log), QStringList());
    }

    void aSecretStaysWithItsOrigin()
    {
        Rig rig;
        StandInServer other;
        const auto redirect = [&](const QUrl &to) {
            rig.server.interfere("/",
                                 {.status = 302, .headers = {{"Location", to.toEncoded()}, {"Set-Cookie", "a=b"}}});
        };
        HttpRequest signedIn = rig.request();
        signedIn.headers["Cookie"] = "session=1";

        redirect(other.url("/thing"));
        QVERIFY(!failureOf(rig.http.data(signedIn, {})).isEmpty());
        QCOMPARE(other.requests().size(), 0);

        redirect(rig.server.url("/thing"));
        QCOMPARE(awaited(rig.http.data(signedIn, {})).status, 200);
        QCOMPARE(rig.server.requests().last().headers["cookie"], "session=1");

        redirect(other.url("/thing"));
        QCOMPARE(awaited(rig.http.data(rig.request(), {})).status, 404);
        QVERIFY(!rig.server.requests().last().headers.contains("cookie"));

        signedIn.headers["Cookie"] = "session=1\r\nX-Forged: 1";
        QCOMPARE(failureOf(rig.http.data(signedIn, {})), "The request isn't valid.");
        QCOMPARE(failureOf(rig.http.data({.url = QUrl("file:///etc/passwd")}, {})), "The request isn't valid.");
    }

    void manyRequestsRunAtOnce()
    {
        Rig rig;
        rig.server.hold("/");
        std::vector<Task<LenientJson>> calls;
        for (int index = 0; index < 16; ++index)
            calls.push_back(rig.http.json(rig.request().url, {}));
        QVERIFY(eventually([&] { return rig.server.heldCount() == 16; }));
        rig.server.release();
        QCOMPARE(awaited(whenAll(std::move(calls), {})).back()["ok"].flag(), true);
    }
};

QTEST_GUILESS_MAIN(HttpTest)
#include "HttpTest.moc"
