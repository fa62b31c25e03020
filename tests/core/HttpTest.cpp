/*
 * Tests the HTTP client against servers on loopback, from retries, redirects and broken framing to
 * shared connections and the smoothness of the caller's thread. A test tells a server how to
 * behave, starts a request, runs its task to the end through awaited, failureOf or outcomeOf, and
 * compares the answer or the failure's text with what the server counted. Two tables hold the
 * scripts of misbehaving servers, and checkHostile plays one of them on a fresh client and then
 * sends a plain request, to show that the client still works. Servers that must go on working
 * while this thread is busy run behind Apart.
 */
#include "standins/http/BulkServer.h"
#include "standins/http/HostileServer.h"
#include "standins/http/SilentNameServer.h"
#include "standins/http/StandInServer.h"
#include "standins/http/SystemTrust.h"
#include "support/Apart.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "support/LoopGaps.h"
#include "support/Scratch.h"
#include "support/WebLoad.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <malloc.h>
#include <numeric>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

namespace {

// Adds a server that answers GET and POST of the same path alike, so that a test can change the
// method and keep the rest. The rig owns the server, so a test that makes a Rig starts with no
// request counted and no interference left from another.
struct Rig : CoreRig {
    Rig()
    {
        for (const char *method : {"GET", "POST"})
            server.route(method, "/thing", [](const ServedRequest &) { return Reply{.body = R"({"ok":true})"}; });
    }

    // The query carries a word that must stay out of the log. Tests search the log's messages for
    // it after answers and failures, so a URL that was logged whole would show there.
    HttpRequest request(const QByteArray &method = "GET") const
    {
        return {.url = server.url("/thing?token=hush"), .method = method};
    }

    StandInServer server;
};

// Packs the body in a single call of deflate, which works only because the output has room for the
// worst case from the start. Adding 16 to the window bits makes zlib write a gzip header and
// trailer in place of its own wrapper.
QByteArray gzipped(const QByteArray &body)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(body.size()))) + 32, Qt::Uninitialized);
    // zlib takes its input through a pointer to bytes that aren't const. The copy shares the
    // caller's bytes until data() detaches it, so the caller's array isn't exposed to writing.
    QByteArray input = body;
    stream.next_in = reinterpret_cast<Bytef *>(input.data());
    stream.avail_in = uInt(body.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    // The buffer was sized by deflateBound and not filled, so its tail is uninitialized memory.
    // Cutting it at total_out keeps the bytes that deflate wrote and nothing else; the tests
    // compare bodies byte for byte, and a packed body with rubbish behind it would be a different
    // case.
    packed.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

/// The forms in which servers pack a body.
QByteArray packed(const QByteArray &form, const QByteArray &body)
{
    if (form == "gzip")
        return gzipped(body);
    // qCompress puts four bytes with the plain length in front of a zlib stream, and no HTTP
    // client expects those, so they go. What is left is the zlib-wrapped form. For raw deflate the
    // two bytes of zlib's header and the four of the checksum at its end go too. A form other than
    // "gzip" and "deflate" ends up raw.
    const QByteArray wrapped = qCompress(body).sliced(4);
    return form == "deflate" ? wrapped : wrapped.sliced(2).chopped(4);
}

using Kind = HostileServer::Kind;
using Move = HostileServer::Move;
using Bytes = HostileServer::Bytes;

/// A server that breaks the rules, and what the caller must get from it.
struct Hostile {
    // The first four fields are given by position in many rows of the tables, so their order is
    // part of how the tables are written. Rows that need a later field name their fields instead.
    Kind kind;
    // One answer for each request in turn, so an attempt that is repeated takes the next. Past the
    // end of the script the server answers 200 with "ok": a script of one refused stream with two
    // requests expected ends in "200 ok".
    QList<HostileServer::Answer> script;
    /// For an answer its status, body and Link, or else the failure's text.
    QString outcome;
    /// How many requests reached the server.
    int requests;
    QByteArray method = "GET";
    Duration idle = 20s;
    // Taken from a default request, so that a case which doesn't set it runs under the client's
    // own limit. The cases with bombs depend on that limit being below their 12 MiB.
    qint64 largestBody = HttpRequest().largestBody;
    /// The request goes on a connection that an earlier one left open.
    bool reused = false;
    /// A successful answer's body goes to a sink.
    bool streamed = false;
    /// The server is on the scheme's own port.
    bool defaultPort = false;
    /// Where it matters, the path and query of the last request that reached the server.
    QByteArray target;
    /// Where it matters, how many connections the server accepted, that of an earlier request included.
    int connections = 0;
    Duration total = 120s;
    /// Where it matters, the longest that the outcome may take.
    Duration within = 0ms;
    /// The size of a body to upload in place of a small one.
    qsizetype upload = 0;
};

// Sends the answer as one piece. With close, the server ends the connection after it, which an
// answer without a length needs to mark the end of its body.
Bytes answer(const QByteArray &bytes, bool close = false)
{
    return {.pieces = {{bytes}}, .close = close};
}

// The close after the framing matters for broken chunks: a client that still waits for the rest of
// a chunk learns that nothing more comes, and the case ends at once rather than by the idle
// time-out.
Bytes chunked(const QByteArray &framing)
{
    return answer("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + framing, true);
}

/// The same answer to each of the three attempts at a GET.
QList<HostileServer::Answer> thrice(const HostileServer::Answer &answer)
{
    return {answer, answer, answer};
}

// Both heads arrive in one piece, and each has a Link of its own. An outcome with "</final>" shows
// that the fields of the interim head were dropped when the real one came, and that its end wasn't
// taken for the end of the answer.
Bytes interimFirst(const QByteArray &status)
{
    return answer("HTTP/1.1 " + status
                  + "\r\nLink: </early>\r\n\r\nHTTP/1.1 200 OK\r\nLink: </final>\r\n"
                    "Content-Length: 2\r\n\r\nok");
}

// Each field costs its value and some 13 bytes of name, colon and line end. A hundred fields of 20
// bytes make a head of about 3.4 KB, which must pass; a hundred of 1,000 make about 101 KB, which
// must not, although no single field is large.
Bytes withFields(int count, qsizetype size)
{
    QByteArray head = "HTTP/1.1 200 OK\r\n";
    for (int field = 0; field < count; ++field)
        head += "X-Field-" + QByteArray::number(field) + ": " + QByteArray(size, 'v') + "\r\n";
    return answer(head + "Content-Length: 2\r\n\r\nok");
}

/// 200 with `body`, after the given fields.
Bytes withBody(const QByteArray &fields, const QByteArray &body)
{
    // The fields are whole lines with their line ends, and the body's true length follows them. A
    // case that puts "Content-Length: 5" in the fields with the body "hello" therefore sends the
    // same length twice.
    return answer("HTTP/1.1 200 OK\r\n" + fields + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
                  + body);
}

// Takes whole lines rather than one address, so that a case can send two Location fields, or raw
// bytes in one, just as they stand.
Bytes redirect(const QByteArray &locations)
{
    return answer("HTTP/1.1 302 Found\r\n" + locations + "Content-Length: 0\r\n\r\n");
}

/// What a server that closes a kept connection after a while of silence writes before it does.
Bytes requestTimeout()
{
    return answer("HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", true);
}

HostileServer::Frames frames(HostileServer::Fields fields, const QByteArray &body = {},
                             HostileServer::Fields trailers = {})
{
    // HTTP/2 wants the fields that start with a colon ahead of the ordinary ones, so the status
    // goes to the front, whatever the case passed.
    fields.prepend({":status", "200"});
    return {.fields = std::move(fields), .body = body, .trailers = std::move(trailers)};
}

/// A head that comes a few bytes at a time, slower than all of it may take at the idle time.
Bytes trickling()
{
    // Six pieces with 120 ms each come to about 720 ms, while the case that uses them allows 300
    // ms of silence. It gets its answer because bytes that arrive start the idle time anew; a
    // time-out counted from the start of the request would end it midway.
    Bytes slow;
    for (const QByteArray &piece :
         QByteArrayList{"HTTP/1.1 200", " OK\r\nX-Slow", ": yes\r\n", "Content-Length: 2", "\r\n\r\n", "ok"})
        slow.pieces.append({piece, 120ms});
    return slow;
}

// The table is built on the first call and handed out by reference after that, so a name that a
// row was made from finds its case again. As a map it runs its rows in the order of their names,
// not of the source, and two cases with the same name would leave a single one, so names must
// differ.
const std::map<QByteArray, Hostile> &hostileServers()
{
    const QString lost = "The network connection was lost.";
    const QString notUnderstood = "The server's answer couldn't be understood.";
    const QString notUnpacked = "The server's answer couldn't be unpacked.";
    const QString tooLarge = "The server's answer is too large.";
    const QString badRequest = "The request isn't valid.";
    const QString badRedirect = "The server sent a redirect that can't be followed.";
    const QString timedOut = "The request timed out.";
    // Zeros pack to a tiny part of their size, so these 12 MiB cross the wire as a small body with
    // a small Content-Length. A limit that counted the bytes received would let them through; the
    // cases ask for one that counts the bytes unpacked.
    const QByteArray bomb(12 * 1024 * 1024, '\0');
    // Six bytes over the limit of ten that the cases with it set. Kept in memory, such a body must
    // fail; handed to a sink, the same body under the same limit must come whole.
    const QByteArray sixteen = "0123456789abcdef";
    // Packed, these bytes are far below the 50,000 that their case allows, and unpacked they are
    // twice that, so the failure can come from the unpacked size alone.
    const QByteArray zeros(100'000, '0');
    const QByteArray twiceGzipped = gzipped(gzipped("ok"));
    // The first length fits the body and the second doesn't. The cases expect the answer to be
    // refused, not one of the two to be picked, since a wrong pick would leave bytes on the
    // connection for the next answer.
    const Bytes twoLengths = answer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 7\r\n\r\nhello");
    // Written out as it stands, this method would be a whole request with a second one behind it.
    // Its cases expect that no request reaches the server, so the check has to come before
    // anything is sent.
    const QByteArray notAToken = "GET /x HTTP/1.1\r\nHost: elsewhere\r\n\r\nGET";
    // The count in a row follows from the retries. A GET whose connection is lost has three
    // attempts, so "chunks cut short" counts 3; one whose stream is refused once succeeds with the
    // second and counts 2. An answer that arrived but can't be understood, unpacked or kept counts
    // 1, and so does a POST that was lost. Only a followed redirect, or a 408 on a kept
    // connection, makes two requests out of one attempt's worth of trouble.
    static const std::map<QByteArray, Hostile> cases{
        {"chunk size not a number", {Kind::Plain, thrice(chunked("zz\r\nabc\r\n0\r\n\r\n")), lost, 3}},
        {"negative chunk size", {Kind::Plain, thrice(chunked("-5\r\nabcde\r\n0\r\n\r\n")), lost, 3}},
        {"chunk size missing", {Kind::Plain, thrice(chunked("\r\nabc\r\n0\r\n\r\n")), lost, 3}},
        {"chunk size too large", {Kind::Plain, thrice(chunked(QByteArray(20, 'f') + "\r\nabc\r\n0\r\n\r\n")), lost, 3}},
        {"bad size after a good chunk", {Kind::Plain, thrice(chunked("3\r\nabc\r\nzz\r\nxyz\r\n0\r\n\r\n")), lost, 3}},
        {"chunk without its line end", {Kind::Plain, thrice(chunked("3\r\nabcX\r\n3\r\ndef\r\n0\r\n\r\n")), lost, 3}},
        {"chunks cut short", {Kind::Plain, thrice(chunked("3\r\nabc\r\n")), lost, 3}},
        {"103 first", {Kind::Plain, {interimFirst("103 Early Hints")}, "200 ok </final>", 1}},
        {"102 first", {Kind::Plain, {interimFirst("102 Processing")}, "200 ok </final>", 1}},
        {"199 first", {Kind::Plain, {interimFirst("199 Whatever")}, "200 ok </final>", 1}},
        {"101 unasked", {Kind::Plain, {interimFirst("101 Switching Protocols")}, notUnderstood, 1}},
        {"101 to another protocol",
         {Kind::Plain,
          {answer("HTTP/1.1 101 Switching Protocols\r\nConnection: Upgrade\r\nUpgrade: other\r\n\r\nok")},
          notUnderstood,
          1}},
        {"garbage", {Kind::Plain, {answer("garbage\r\n\r\n", true)}, notUnderstood, 1}},
        {"HEAD", {Kind::Plain, {answer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n")}, "200 ", 1, "HEAD", 300ms}},
        {"head trickles in", {Kind::Plain, {trickling()}, "200 ok", 1, "GET", 300ms}},
        {"100 header fields", {Kind::Plain, {withFields(100, 20)}, "200 ok", 1}},
        {"one header of 80 KB", {Kind::Plain, {withFields(1, 80'000)}, notUnderstood, 1}},
        {"a head of 100 KB", {Kind::Plain, {withFields(100, 1000)}, notUnderstood, 1}},
        {"TLS, closed before any byte", {Kind::Tls, thrice(answer("", true)), lost, 3}},
        {"TLS, closed before any byte of a POST", {Kind::Tls, {answer("", true)}, lost, 1, "POST"}},
        {"TLS, redirect to http",
         {Kind::Tls,
          {answer("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/\r\nContent-Length: 0\r\n\r\n")},
          "The server sent a redirect that can't be followed.",
          1}},
        {"HTTP/2", {Kind::Http2, {}, "200 ok", 1}},
        {"HTTP/2, GOAWAY that names the request", {Kind::Http2, {Move::GoAwayThenAnswer}, "200 ok", 1}},
        {"HTTP/2, GOAWAY before the request", {Kind::Http2, {Move::GoAwayUnanswered}, "200 ok", 2}},
        {"HTTP/2, GOAWAY before a POST", {Kind::Http2, {Move::GoAwayUnanswered}, lost, 1, "POST"}},
        {"HTTP/2, refused stream", {Kind::Http2, {Move::Refuse}, "200 ok", 2}},
        {"HTTP/2, refused stream of a POST", {Kind::Http2, {Move::Refuse}, lost, 1, "POST"}},
        {"HTTP/2, refused every time", {Kind::Http2, {Move::Refuse, Move::Refuse, Move::Refuse}, lost, 3}},
        {"HTTP/2, 103 first", {Kind::Http2, {Move::EarlyHintsThenAnswer}, "200 ok </final>", 1}},

        {"kept body past its limit",
         {.kind = Kind::Plain,
          .script = {withBody("", sixteen)},
          .outcome = tooLarge,
          .requests = 1,
          .largestBody = 10}},
        {"kept body past its limit, no length",
         {.kind = Kind::Plain,
          .script = {answer("HTTP/1.1 200 OK\r\n\r\n" + sixteen, true)},
          .outcome = tooLarge,
          .requests = 1,
          .largestBody = 10}},
        {"kept body past its limit once unpacked",
         {.kind = Kind::Plain,
          .script = {withBody("Content-Encoding: gzip\r\n", gzipped(zeros))},
          .outcome = tooLarge,
          .requests = 1,
          .largestBody = 50'000}},
        {"kept error past its limit, streamed",
         {.kind = Kind::Plain,
          .script = {answer("HTTP/1.1 404 Not Found\r\nContent-Length: 16\r\n\r\n" + sixteen)},
          .outcome = tooLarge,
          .requests = 1,
          .largestBody = 10,
          .streamed = true}},
        {"streamed body past the limit",
         {.kind = Kind::Plain,
          .script = {withBody("", sixteen)},
          .outcome = "200 " + sixteen,
          .requests = 1,
          .largestBody = 10,
          .streamed = true}},
        {"HTTP/2, kept body past its limit",
         {.kind = Kind::Http2,
          .script = {Move::LargeAnswer},
          .outcome = tooLarge,
          .requests = 1,
          .largestBody = 1'000'000}},

        {"408 on a kept connection",
         {.kind = Kind::Plain,
          .script = {requestTimeout()},
          .outcome = "200 ok",
          .requests = 2,
          .reused = true,
          .connections = 2}},
        {"TLS, 408 on a kept connection",
         {.kind = Kind::Tls,
          .script = {requestTimeout()},
          .outcome = "200 ok",
          .requests = 2,
          .reused = true,
          .connections = 2}},
        {"408 on a kept connection that stays open",
         {.kind = Kind::Plain,
          .script = {answer("HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\n\r\n")},
          .outcome = "200 ok",
          .requests = 2,
          .reused = true,
          .connections = 2}},
        {"408 on a kept connection, to a POST",
         {.kind = Kind::Plain,
          .script = {requestTimeout()},
          .outcome = lost,
          .requests = 1,
          .method = "POST",
          .reused = true}},
        {"408 on a new connection",
         {.kind = Kind::Plain, .script = {requestTimeout()}, .outcome = "408", .requests = 1}},

        {"method not a token", {.kind = Kind::Plain, .outcome = badRequest, .requests = 0, .method = notAToken}},
        {"HTTP/2, method not a token",
         {.kind = Kind::Http2, .outcome = badRequest, .requests = 0, .method = notAToken}},
        {"two lengths that differ", {Kind::Plain, {twoLengths}, notUnderstood, 1}},
        {"TLS, two lengths that differ", {Kind::Tls, {twoLengths}, notUnderstood, 1}},
        {"the same length twice", {Kind::Plain, {withBody("Content-Length: 5\r\n", "hello")}, "200 hello", 1}},
        {"head cut after its status line", {Kind::Plain, thrice(answer("HTTP/1.1 200 OK\r\n", true)), lost, 3}},
        {"TLS, head cut after its status line", {Kind::Tls, thrice(answer("HTTP/1.1 200 OK\r\n", true)), lost, 3}},
        {"x-gzip", {Kind::Plain, {withBody("Content-Encoding: x-gzip\r\n", gzipped("ok"))}, "200 ok", 1}},
        {"gzip twice in one field",
         {Kind::Plain, {withBody("Content-Encoding: gzip, gzip\r\n", twiceGzipped)}, "200 ok", 1}},
        {"gzip twice in two fields",
         {Kind::Plain, {withBody("Content-Encoding: gzip\r\nContent-Encoding: GZIP\r\n", twiceGzipped)}, "200 ok", 1}},
        {"deflate, then gzip",
         {Kind::Plain,
          {withBody("Content-Encoding: deflate, gzip\r\n", gzipped(packed("deflate", "ok")))},
          "200 ok",
          1}},
        {"identity", {Kind::Plain, {withBody("Content-Encoding: identity\r\n", "ok")}, "200 ok", 1}},
        {"four codings",
         {Kind::Plain,
          {withBody("Content-Encoding: gzip, gzip, gzip, gzip\r\n", gzipped(gzipped(twiceGzipped)))},
          notUnpacked,
          1}},
        {"a coding that isn't asked for",
         {Kind::Plain, {withBody("Content-Encoding: br\r\n", "\x0b\x01\x80ok\x03")}, notUnpacked, 1}},
        {"HTTP/2, gzip twice",
         {Kind::Http2,
          {frames({{"content-encoding", "gzip"}, {"content-encoding", "gzip"}}, twiceGzipped)},
          "200 ok",
          1}},
        {"trailers after no body", {Kind::Plain, {chunked("0\r\nLink: </trailer>\r\n\r\n")}, "200", 1}},
        {"TLS, trailers after no body", {Kind::Tls, {chunked("0\r\nLink: </trailer>\r\n\r\n")}, "200", 1}},
        {"HTTP/2, trailers after no body", {Kind::Http2, {frames({}, {}, {{"link", "</trailer>"}})}, "200", 1}},
        {"length with chunks",
         {Kind::Plain,
          {answer("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 7\r\n\r\n2\r\nok\r\n0\r\n\r\n")},
          "200 ok",
          1}},
        {"length with chunks, streamed",
         {.kind = Kind::Plain,
          .script = {answer(
              "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 7\r\n\r\n2\r\nok\r\n0\r\n\r\n")},
          .outcome = "200 ok",
          .requests = 1,
          .streamed = true}},
        {"TLS, length with chunks, streamed",
         {.kind = Kind::Tls,
          .script = {answer(
              "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 7\r\n\r\n2\r\nok\r\n0\r\n\r\n")},
          .outcome = "200 ok",
          .requests = 1,
          .streamed = true}},
        {"two places to go", {Kind::Plain, {redirect("Location: /a\r\nLocation: /b\r\n")}, badRedirect, 1}},
        {"HTTP/2, two places to go",
         {Kind::Http2,
          {HostileServer::Frames{.fields = {{":status", "302"}, {"location", "/a"}, {"location", "/b"}}}},
          badRedirect,
          1}},
        {"a raw byte in a place to go",
         {.kind = Kind::Plain,
          .script = {redirect("Location: /caf\xFC?q=\xFC\r\n")},
          .outcome = "200 ok",
          .requests = 2,
          .target = "/caf%FC?q=%FC"}},
        {"HTTP/2, a raw byte in a place to go",
         {.kind = Kind::Http2,
          .script = {HostileServer::Frames{.fields = {{":status", "302"}, {"location", "/caf\xFC"}}}},
          .outcome = "200 ok",
          .requests = 2,
          .target = "/caf%FC"}},
        {"HTTP/2, an upload into a window of none",
         {.kind = Kind::Http2,
          .script = {Move::ShutWindow},
          .outcome = timedOut,
          .requests = 1,
          .method = "POST",
          .idle = 300ms,
          .total = 5s,
          .within = 2500ms,
          .upload = 100'000}},
        {"HTTP/2, an upload that the server lets in slowly",
         {.kind = Kind::Http2,
          .script = {Move::SlowWindow},
          .outcome = "200 ok",
          .requests = 1,
          .method = "POST",
          .idle = 300ms,
          .upload = 16'000}},
        {"HTTP/2, a stalled answer while pings come",
         {.kind = Kind::Http2,
          .script = thrice(Move::StallWithPings),
          .outcome = timedOut,
          .requests = 3,
          .idle = 300ms,
          .total = 3s,
          .within = 2500ms}},
        {"HTTP/2, no answer while pings come",
         {.kind = Kind::Http2,
          .script = thrice(Move::Pings),
          .outcome = timedOut,
          .requests = 3,
          .idle = 300ms,
          .total = 3s,
          .within = 2500ms}},
        {"HTTP/2, a push never asked for", {Kind::Http2, {Move::PushThenAnswer}, "200 ok", 1}},
        {"a gzip bomb", {Kind::Plain, {withBody("Content-Encoding: gzip\r\n", gzipped(bomb))}, tooLarge, 1}},
        {"a deflate bomb",
         {Kind::Plain, {withBody("Content-Encoding: deflate\r\n", packed("deflate", bomb))}, tooLarge, 1}},
        {"a bomb packed twice",
         {Kind::Plain, {withBody("Content-Encoding: gzip, gzip\r\n", gzipped(gzipped(bomb)))}, tooLarge, 1}},

        {"a secret's redirect to its own default port",
         {.kind = Kind::Plain,
          .script = {redirect("Location: http://{host}:80/next\r\n")},
          .outcome = "200 ok",
          .requests = 2,
          .method = "POST",
          .defaultPort = true}},
    };
    return cases;
}

/// Servers that leave a connection unfit for more: whatever the first request got, the next goes on a new one.
const std::map<QByteArray, Hostile> &brokenConnections()
{
    const QString timedOut = "The request timed out.";
    // Rows for a GET script the fault three times, so that all of its attempts meet it and the
    // request that checkHostile sends afterwards gets the plain answer. The POST isn't repeated,
    // so one silent answer is enough for it; a second would be left over and silence the request
    // that follows.
    static const std::map<QByteArray, Hostile> cases{
        {"silent", {Kind::Plain, thrice(Move::Silence), timedOut, 3, "GET", 300ms}},
        {"TLS, silent", {Kind::Tls, thrice(Move::Silence), timedOut, 3, "GET", 300ms}},
        {"HTTP/2, silent", {Kind::Http2, thrice(Move::Silence), timedOut, 3, "GET", 300ms}},
        {"HTTP/2, silent to a POST", {Kind::Http2, {Move::Silence}, timedOut, 1, "POST", 300ms}},
        {"HTTP/2, a head of 140 KB", {Kind::Http2, thrice(Move::HugeHead), "The network connection was lost.", 3}},
    };
    return cases;
}

// Plays one case from start to end with a client and a server of its own. A check that fails
// returns from this function and not from the test slot that called it, so a slot should have
// nothing after the call that counts on it having passed.
void checkHostile(const Hostile &hostile)
{
    CoreRig rig;
    // This client is given the certificate of the server that it will meet, without which the TLS
    // cases would end at the handshake.
    HTTP http(rig.clock, HostileServer::certificate());
    // Port 0 has the system choose a free port, so that tests which run at once don't collide. The
    // case about a redirect that spells out port 80 needs the server to be there, which the system
    // may not allow to an ordinary user, so that case is skipped rather than failed.
    HostileServer server(hostile.kind, hostile.defaultPort ? 80 : 0);
    if (!server.isListening())
        QSKIP("Port 80 of loopback is taken, or not open to this user.");
    // Turns an answer or a failure into one line that a table can spell out. The line is trimmed,
    // so an answer without body and Link is just "408", and one with both is "200 ok </final>".
    const auto outcomeOf = [&](HttpRequest request, bool streamed = false) {
        QByteArray received;
        std::optional<qint64> announced;
        const BodySink sink{.begin =
                                [&](std::optional<qint64> length) {
                                    // A repeated attempt begins the sink again, so what an earlier
                                    // attempt wrote has to go; otherwise the two would be joined
                                    // into one body.
                                    received.clear();
                                    announced = length;
                                },
                            .write = [&](const QByteArray &piece) { received += piece; }};
        try {
            const HttpResponse response = awaited(streamed ? http.stream(request, sink, {}) : http.data(request, {}));
            // A streamed success leaves its bytes with the sink, so they are read from there. A
            // streamed answer that is an error has its body in the response like a kept one, and
            // is held to the same limit.
            const QByteArray body = streamed && response.isSuccess() ? received : response.body;
            const QString link = QString::fromLatin1(response.header("link").value_or(""));
            QString outcome = (QString::number(response.status) + ' ' + body + ' ' + link).trimmed();
            // A length that isn't the body's misleads whoever reads it.
            const QByteArray given = response.header("content-length").value_or("");
            // Looks at the length that the sink was told and at the field in the response, and
            // skips one that isn't given. In the cases with chunks the server claims 7 bytes and
            // sends 2: a client that passed the claim on would give "200 ok (length 7)" and miss
            // the expected "200 ok". A HEAD is left out, as its length speaks of a body that isn't
            // sent.
            for (const auto length : {announced, given.isEmpty() ? std::nullopt : std::optional(given.toLongLong())}) {
                if (length && *length != body.size() && request.method != "HEAD")
                    outcome += " (length " + QString::number(*length) + ')';
            }
            return outcome;
        } catch (const HttpError &error) {
            return errorText(error);
        }
    };
    if (hostile.reused)
        QCOMPARE(outcomeOf({.url = server.url("/first")}), "200 ok");
    // Set only now, so that the earlier request of a reused connection got a plain answer and the
    // script starts with the request under test.
    server.script(hostile.script);

    HttpRequest request{.url = server.url("/thing"),
                        .method = hostile.method,
                        .idleTimeout = hostile.idle,
                        .totalTimeout = hostile.total,
                        .largestBody = hostile.largestBody};
    if (hostile.method == "POST")
        request.setJson(QJsonObject{{"friend", 7}});
    // This has to follow setJson, which gives the request a body as well and would overwrite the
    // large one.
    if (hostile.upload > 0)
        request.body = QByteArray(hostile.upload, 'u');
    QElapsedTimer took;
    took.start();
    QCOMPARE(outcomeOf(request, hostile.streamed), hostile.outcome.trimmed());
    // A bound of zero means that the time doesn't matter. For the cases with pings, three attempts
    // of 300 ms take about 0.9 s and the total time is 3 s, so a bound of 2.5 s passes if silence
    // ended the attempts and fails if the total time had to.
    if (hostile.within > 0ms)
        QVERIFY2(took.elapsed() < hostile.within.count(), qPrintable(QString::number(took.elapsed()) + " ms"));
    // The earlier request that opened the connection was counted by the server too, and isn't part
    // of the case. For a 408 on a kept connection the server sees three requests, and two of them
    // are the case's.
    QCOMPARE(server.requests() - int(hostile.reused), hostile.requests);
    if (!hostile.target.isEmpty())
        QCOMPARE(server.targets().last(), hostile.target);
    if (hostile.connections > 0)
        QCOMPARE(server.connections(), hostile.connections);

    // Whatever happened before, the next request gets its answer without waiting.
    QCOMPARE(outcomeOf({.url = server.url("/next"), .idleTimeout = 5s}), "200 ok");
}

/// An answer, as its status and body, or the failure's text.
QString outcomeOf(Task<HttpResponse> call)
{
    // Turns only the client's own kind of error into text. A call that was cancelled, or that
    // ended with what a sink threw, isn't caught here; tests that expect those use failureOf.
    try {
        const HttpResponse response = awaited(std::move(call));
        return QString::number(response.status) + ' ' + response.body;
    } catch (const HttpError &error) {
        return errorText(error);
    }
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ORYN_SLOWED_BY_SANITIZERS
#endif
#endif
#ifdef ORYN_SLOWED_BY_SANITIZERS
// A constant known when compiled, so that it can set the size of a test's data as well as decide
// whether a test is skipped.
constexpr bool slowedBySanitizers = true;
#else
constexpr bool slowedBySanitizers = false;
#endif

// The system keeps a directory here for each thread of the process, the test's own included. The
// number means little by itself, so tests compare it with one taken earlier.
qsizetype threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// The entries are links, and those of sockets and pipes lead to no file that exists. QDir leaves
// such links out unless it is asked for system entries.
qsizetype descriptorCount()
{
    return QDir("/proc/self/fd").entryList(QDir::System | QDir::NoDotAndDotDot).size();
}

/// A soft limit on descriptors of this process, as a desktop session sets one, until it goes.
class DescriptorLimit {
public:
    // Lowers the soft limit and leaves the hard one, so that the destructor can raise it again
    // without privileges. The value is held to the hard limit, since setrlimit refuses a soft one
    // above it. Descriptors that are already open stay open; the limit counts for new ones, in the
    // whole process.
    explicit DescriptorLimit(rlim_t most)
    {
        getrlimit(RLIMIT_NOFILE, &m_before);
        rlimit lower = m_before;
        lower.rlim_cur = std::min(most, m_before.rlim_max);
        setrlimit(RLIMIT_NOFILE, &lower);
    }
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &m_before); }
    // A copy would put the old limit back when it went, while the first object still stood for the
    // lower one.
    Q_DISABLE_COPY_MOVE(DescriptorLimit)

private:
    rlimit m_before{};
};

} // namespace

// The class has no fields: each test makes its own rig, client and servers, and can be run by
// itself. A slot whose name ends in "_data" gives rows to the slot of the same name without it,
// which then runs once for each row.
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
        // The list holds the waits before the second and third attempt, and an empty list means a
        // single attempt. Without a Retry-After they are 1 s and 2 s, and a negative number or a
        // date gives the same. A number counts as seconds, with fractions, up to 10 s, so 120
        // gives 10. A POST is repeated after a 429 but not after a 503, and a GET isn't after a
        // 500 or a 401, whatever the field says.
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
        // Nine is more than the three attempts that a request gets, so the server can't run out of
        // refusals. How many requests it counts below is then the client's decision.
        rig.server.interfere("/", {.status = status, .body = "why", .headers = {{"Retry-After", retryAfter}}}, 9);

        const HttpResponse response = awaited(rig.http.data(rig.request(method), {}));

        QCOMPARE(response.status, status);
        QCOMPARE(response.body, "why");
        QCOMPARE(rig.clock.pauses(), pauses);
        QCOMPARE(rig.server.requests().size(), pauses.size() + 1);
        // The line names method, host, path and status, without port and query. The query is where
        // the secret is, and the check after this one looks through all the messages for it.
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
        // The first attempt broke off in the middle of ten digits, of which some may have reached
        // the sink. The exact comparison holds only because the second attempt began the sink
        // again.
        QCOMPARE(received, R"({"ok":true})");

        rig.server.interfere("/", cut);
        QCOMPARE(failureOf(rig.http.data(rig.request("POST"), {})), "The network connection was lost.");
        // The list is exact, so it also shows what isn't logged: the GET's second attempt, which
        // succeeded, adds no line. A failure that will be retried has its code, and one that ends
        // the request has the text that the caller gets.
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
        // Whether the close or the last bytes are noticed first can differ from one run to the
        // next, so both ways to receive a body are tried a hundred times. With a POST each try is
        // a single attempt, and no retry can hide a cut body.
        for (int round = 0; round < 100; ++round) {
            QCOMPARE(failureOf(rig.http.stream(rig.request("POST"), sink, {})), "The network connection was lost.");
            QCOMPARE(failureOf(rig.http.data(rig.request("POST"), {})), "The network connection was lost.");
        }
    }

    /// A sink runs on the caller's thread, away from the transfer. While it is behind, the transfer waits, so that a
    /// slow disk holds back the server rather than filling memory with the body; what the sink throws, a full disk
    /// say, ends the request with that.
    void aSinkThatIsBehindHoldsBackTheServer()
    {
        CoreRig rig;
        constexpr qint64 megabyte = 1024 * 1024;
        // The sink blocks this thread while the server has to go on writing, or there would be
        // nothing to measure. So the server runs behind Apart, and what it has written is asked
        // for through call.
        Apart<BulkServer> server(256 * megabyte);
        const QUrl url = server.call([](const BulkServer &server) { return server.url(); });
        qint64 taken = 0;
        qint64 writtenMeanwhile = 0;
        const BodySink sink{.begin = [](auto) {},
                            .write =
                                [&](const QByteArray &piece) {
                                    taken += piece.size();
                                    // The first megabyte passes freely, so that the transfer is in
                                    // full flow when the sink stalls. The call that crosses it
                                    // measures, then throws, so the measurement is made once.
                                    if (taken < megabyte)
                                        return;
                                    // A disk that takes a second over one write, then is full.
                                    const qint64 before =
                                        server.call([](const BulkServer &server) { return server.written(); });
                                    QThread::sleep(1);
                                    writtenMeanwhile =
                                        server.call([](const BulkServer &server) { return server.written(); }) - before;
                                    throw Error("The disk is full.");
                                }};
        QCOMPARE(failureOf(rig.http.stream({.url = url}, sink, {})), "The disk is full.");
        // The server's and the system's buffers, a few megabytes, against the 256 that the loopback carries in a
        // second.
        QVERIFY2(writtenMeanwhile < 24 * megabyte, qPrintable(QString::number(writtenMeanwhile / megabyte) + " MB"));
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
        // Since 7919 leaves 15 when divided by 26, the letters step by 15 and run a, p, e, t and
        // so on through all 26 before they repeat. That packs well, and a gap or a doubled piece
        // still shifts the pattern in nearly all cases. The index has 64 bits because 300,000
        // times 7919 is about 2.4 billion, more than an int holds.
        std::ranges::generate(content, [index = quint64(0)]() mutable { return char('a' + (index++ * 7919) % 26); });
        const auto route = [&](Reply::Drop drop) {
            // The handler is kept by the server after this call has returned, so it takes copies
            // of the form, the content and the drop rather than references.
            rig.server.route("POST", "/thing", [=](const ServedRequest &request) {
                // Both wrapped and raw deflate go by the name "deflate" in the header, so the last
                // word of the form is the name to send. The client has to tell the two apart from
                // the bytes.
                const QByteArray encoding = form.split(' ').last();
                if (!request.headers["accept-encoding"].contains(encoding))
                    return Reply{.body = content, .drop = drop};
                return Reply{.body = packed(form, content), .headers = {{"Content-Encoding", encoding}}, .drop = drop};
            });
        };
        QByteArray received;
        const BodySink sink{.begin = [&](auto) { received.clear(); },
                            .write = [&](const QByteArray &piece) { received += piece; }};

        // The same content first comes whole, kept and streamed, which shows that the client can
        // unpack this form. The failures after it are then due to the cut and not to the packing.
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
        QTest::addColumn<QString>("failure");
        const QString notUnpacked = "The server's answer couldn't be unpacked.";
        QTest::newRow("not packed") << QByteArray("gzip") << QByteArray("plain text, not packed") << notUnpacked;
        // The 20 bytes cut off are gzip's trailer of 8 and the last 12 of the packed data. The
        // answer as such is complete, so this must not read as a lost connection: the bytes came,
        // and they don't unpack.
        QTest::newRow("ends early") << QByteArray("gzip") << gzipped(QByteArray(100'000, 'x')).chopped(20)
                                    << notUnpacked;
        QTest::newRow("unpacks to too much") << QByteArray("deflate") << qCompress(QByteArray(50'000'000, 0)).sliced(4)
                                             << QString("The server's answer is too large.");
    }

    void aPackedBodyThatCantBeUnpackedIsNoAnswer()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        Rig rig;
        // One bad answer for each of the two calls. If a call were sent again, it would get the
        // server's plain answer and succeed, and the count of requests would be off too.
        rig.server.interfere("/", {.body = body, .headers = {{"Content-Encoding", encoding}}}, 2);
        qsizetype written = 0;
        const BodySink sink{.begin = [](auto) {}, .write = [&](const QByteArray &piece) { written += piece.size(); }};
        QCOMPARE(failureOf(rig.http.data(rig.request("POST"), {})), failure);
        QCOMPARE(failureOf(rig.http.stream(rig.request("POST"), sink, {})), failure);
        QCOMPARE(rig.server.requests().size(), 2);
        // A sink's body isn't held to the limit on kept ones, yet unpacking this far ends the
        // request, and it does so before the 50 MB have been written out.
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
        // The request that opened the connection was counted by the server, so the count starts
        // anew here. The rows can then expect the same numbers with a new connection as with a
        // reused one.
        rig.server.forgetRequests();
        rig.server.interfere("/", {.drop = Reply::Drop::BeforeAnswer}, 9);
        QCOMPARE(failureOf(rig.http.data(rig.request(method), {})), "The network connection was lost.");
        // libcurl by itself may send a request again when a reused connection closes without an
        // answer. Here that would show as a second POST, or as more than the three attempts of a
        // GET.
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
        // An attempt starts again from the first address: three attempts of two requests each make
        // three and three. Had a retry repeated the last hop alone, the first address would have
        // been asked once.
        QCOMPARE(rig.server.requests("/moved").size(), 3);
        QCOMPARE(rig.server.requests("/thing").size(), 3);
    }

    void aRedirectThatKeepsTheMethodGetsTheBodyAgain()
    {
        Rig rig;
        StandInServer other;
        // The interference covers whatever path is asked for next and is used up by that request.
        // The address that the test starts from has no route of its own and needs none, and the
        // request that follows the redirect reaches the ordinary route.
        const auto redirect = [&](int status, const QUrl &to) {
            rig.server.interfere("/", {.status = status, .headers = {{"Location", to.toEncoded()}}});
        };
        HttpRequest sent{.url = rig.server.url("/moved"), .method = "POST"};
        sent.setJson(QJsonObject{{"friend", 7}});

        redirect(307, rig.server.url("/thing"));
        QCOMPARE(awaited(rig.http.data(sent, {})).body, R"({"ok":true})");
        QCOMPARE(rig.server.requests("/thing").size(), 1);
        QCOMPARE(rig.server.requests("/thing").first().json()["friend"].integer(), 7);

        // The target has another origin, and following a 308 would hand the caller's body to it.
        // The request must fail with the other server untouched, although the same body did go
        // along to the first server's own path.
        redirect(308, other.url("/thing"));
        QCOMPARE(failureOf(rig.http.data(sent, {})), "The server sent a redirect that can't be followed.");
        QCOMPARE(other.requests().size(), 0);
        QCOMPARE(rig.server.requests("/moved").size(), 2);

        // The others ask again with a plain GET.
        redirect(303, rig.server.url("/thing"));
        QCOMPARE(awaited(rig.http.data(sent, {})).body, R"({"ok":true})");
        const ServedRequest asked = rig.server.requests("/thing").last();
        QCOMPARE(asked.method, "GET");
        // A GET that came out of a POST must drop the fields that describe the body along with the
        // body itself. A length or type left over would announce something that isn't sent.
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

        // The clock kept the pauses of both requests: 1 s and 2 s for the one that timed out, then
        // the same for the one that couldn't connect. Each request starts its waits from the
        // beginning.
        QCOMPARE(rig.clock.pauses(), (QList<Duration>{1s, 2s, 1s, 2s}));
        QVERIFY(!messagesIn(rig.log).join(' ').contains("hush"));
    }

    /// Over TLS, where a connection may be shared, requests to a host wait for the one that is being made. Where the
    /// server never says a word, they fail with it: each within its own three attempts, not after those before it.
    void requestsThatWaitForAConnectionThatIsNeverMadeFailWithIt()
    {
        CoreRig rig;
        QTcpServer silent;
        // The system completes a connection to a listening socket by itself. The client therefore
        // gets as far as the TLS handshake and then waits for bytes that nothing here sends.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const QString base = "https://127.0.0.1:" + QString::number(silent.serverPort());
        QElapsedTimer timer;
        timer.start();
        std::vector<Task<HttpResponse>> calls;
        for (const QString path : {"/a", "/b", "/c", "/d"})
            calls.push_back(rig.http.data({.url = QUrl(base + path), .idleTimeout = 500ms}, {}));
        for (Task<HttpResponse> &call : calls)
            QCOMPARE(failureOf(std::move(call)), "The request timed out.");
        // Three attempts of half a second; one request after another, they took 6 s.
        QCOMPARE_LT(timer.elapsed(), 4000);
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
        // The port stays taken although the server is down and connections to it are refused,
        // which the request after this one shows.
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
        // What the sink throws isn't a fault of the connection, so even a GET, which would be
        // repeated after a lost one, is sent just once.
        QCOMPARE(rig.server.requests().size(), 1);
    }

    /// Whatever a sink does in its call, its calls never nest, nothing that the call may have ended is touched after
    /// it, and its request ends only once its last call has returned.
    void aSinkMayDoAnythingInItsCall_data()
    {
        QTest::addColumn<QString>("does");
        QTest::addColumn<QString>("failure");
        QTest::newRow("cancels its request, then throws") << "cancel" << "(cancelled)";
        QTest::newRow("runs an event loop") << "loop" << "";
        QTest::newRow("runs an event loop in which its request would end, then throws") << "loop, throw"
                                                                                        << "The disk is full.";
        QTest::newRow("ends HTTP in its first piece") << "end" << "(cancelled)";
        QTest::newRow("ends HTTP, then throws") << "end, throw" << "(cancelled)";
        QTest::newRow("ends HTTP as it begins") << "end at begin" << "(cancelled)";
    }

    void aSinkMayDoAnythingInItsCall()
    {
        QFETCH(QString, does);
        QFETCH(QString, failure);
        Rig rig;
        // At 4 MiB the body is far from over when the sink gets its first piece, so whatever the
        // sink does happens in the middle of a transfer.
        const QByteArray body = QByteArray(4 << 20, 'x');
        rig.server.route("GET", "/big", [&](const ServedRequest &) { return Reply{.body = body}; });
        // Held by pointer so that the sink can destroy the client from inside a call that the
        // client itself is making.
        auto http = std::make_unique<HTTP>(rig.clock);
        CancelSource caller;
        QByteArray taken;
        int depth = 0;
        int deepest = 0;
        bool endedInACall = false;
        // The words of a row are matched by their start and end, so "end, throw" destroys the
        // client and then throws. Where a request was cancelled or its client is gone and the sink
        // throws besides, the rows expect "(cancelled)": the cancel counts for more than the
        // sink's error.
        const auto act = [&] {
            if (does.startsWith("cancel"))
                caller.cancel();
            if (does.startsWith("end"))
                http.reset();
            if (does.startsWith("loop"))
                // A sink that asks the user, say, while the rest of the body comes.
                std::ignore = eventually([] { return false; }, 200ms);
            if (does.endsWith("throw") || does == "cancel")
                throw Error("The disk is full.");
        };
        const BodySink sink{.begin =
                                [&](auto) {
                                    if (does == "end at begin")
                                        http.reset();
                                },
                            .write =
                                [&](const QByteArray &piece) {
                                    // Read before the piece is added, since after that the store
                                    // is no longer empty. What the row asks for is done once, with
                                    // the first piece.
                                    const bool isFirst = taken.isEmpty();
                                    deepest = std::max(deepest, ++depth);
                                    // The depth has to come down also when the call throws, or a
                                    // request that ended afterwards would seem to have ended
                                    // inside the call.
                                    const auto out = qScopeGuard([&] { --depth; });
                                    taken += piece;
                                    if (isFirst)
                                        act();
                                }};
        // A coroutine made from a lambda reads its captures from the lambda object, not from its
        // own frame. The object must live until the coroutine is done, which this named one does.
        const auto watched = [&]() -> Task<QString> {
            QString outcome;
            try {
                co_await http->stream({.url = rig.server.url("/big")}, sink, caller.token());
            } catch (const std::exception &error) {
                outcome = errorText(error);
            } catch (const Cancelled &) {
                outcome = "(cancelled)";
            }
            // The line runs as soon as the request has ended. A depth above zero here would mean
            // that the caller was resumed while a call of its sink was still on the stack, beneath
            // an event loop for instance.
            endedInACall = depth > 0;
            co_return outcome;
        };
        QCOMPARE(awaited(watched()), failure);
        QVERIFY(deepest <= 1);
        QVERIFY(!endedInACall);
        if (failure.isEmpty())
            QVERIFY(taken == body);
    }

    void cancellingEndsTheCallUnlogged()
    {
        Rig rig;
        rig.server.hold("/");
        CancelSource caller;
        auto call = rig.http.json(rig.request().url, caller.token());
        // The cancel has to meet a request that is under way, so the test waits until the server
        // holds it. Cancelled sooner, it might not have been sent at all.
        QVERIFY(eventually([&] { return rig.server.heldCount() == 1; }));
        caller.cancel();
        QCOMPARE(failureOf(std::move(call)), "(cancelled)");
        // An empty log means that a cancel is neither reported as a failure nor followed by a
        // retry.
        QCOMPARE(messagesIn(rig.log), QStringList());
    }

    void aSecretStaysWithItsOrigin_data()
    {
        QTest::addColumn<QByteArray>("header");
        for (const char *header : {"Cookie", "Authorization", "Proxy-Authorization", "X-CSRF-TOKEN"})
            QTest::newRow(header) << QByteArray(header);
    }

    void aSecretStaysWithItsOrigin()
    {
        QFETCH(QByteArray, header);
        Rig rig;
        StandInServer other;
        // The redirect sets a cookie as well. A client that kept cookies would send it later on,
        // and the checks below for the exact header, and for none, would fail for the Cookie row.
        const auto redirect = [&](const QUrl &to) {
            rig.server.interfere("/",
                                 {.status = 302, .headers = {{"Location", to.toEncoded()}, {"Set-Cookie", "a=b"}}});
        };
        HttpRequest signedIn = rig.request();
        signedIn.headers[header] = "session=1";

        redirect(other.url("/thing"));
        QVERIFY(!failureOf(rig.http.data(signedIn, {})).isEmpty());
        QCOMPARE(other.requests().size(), 0);

        redirect(rig.server.url("/thing"));
        QCOMPARE(awaited(rig.http.data(signedIn, {})).status, 200);
        QCOMPARE(rig.server.requests().last().headers[header.toLower()], "session=1");

        // A request without a secret may follow the same redirect to another origin. It ends in
        // 404 because the other server has no route, which also shows that the refusal before came
        // from the header and not from the target.
        redirect(other.url("/thing"));
        QCOMPARE(awaited(rig.http.data(rig.request(), {})).status, 404);
        QVERIFY(!rig.server.requests().last().headers.contains(header.toLower()));

        // A line break in the value would end the header and start a forged one. The request has
        // to be refused as a whole, as is one for a scheme that isn't HTTP in the line after.
        signedIn.headers[header] = "session=1\r\nX-Forged: 1";
        QCOMPARE(failureOf(rig.http.data(signedIn, {})), "The request isn't valid.");
        QCOMPARE(failureOf(rig.http.data({.url = QUrl("file:///etc/passwd")}, {})), "The request isn't valid.");
    }

    void fiftyRedirectsAreFollowedAndNoMore()
    {
        Rig rig;
        rig.server.route("GET", "/hop/*", [&](const ServedRequest &request) {
            const int left = request.wildcards.first().toInt();
            if (left == 0)
                return Reply{.body = "there"};
            return Reply{.status = 301, .headers = {{"Location", "/hop/" + QByteArray::number(left - 1)}}};
        });
        QCOMPARE(awaited(rig.http.data({.url = rig.server.url("/hop/50")}, {})).body, "there");
        QCOMPARE(failureOf(rig.http.data({.url = rig.server.url("/hop/51")}, {})),
                 "The server sent a redirect that can't be followed.");
        // Starting at 50, fifty redirects and the last answer make 51 requests. Starting at 51,
        // the fifty that are allowed lead to the address with 1 left, whose answer is one redirect
        // too many; that makes 51 requests as well, and the last address isn't asked.
        QCOMPARE(rig.server.requests().size(), 51 + 51);
    }

    void aHostileServerGivesAWholeAnswerOrAnError_data()
    {
        QTest::addColumn<QByteArray>("name");
        // A row carries the name alone, and the slot looks up its case by it. The case holds types
        // that Qt's test data would first have to be told about, which a name avoids.
        for (const auto &[name, hostile] : hostileServers())
            QTest::newRow(name.constData()) << name;
    }

    void aHostileServerGivesAWholeAnswerOrAnError()
    {
        QFETCH(QByteArray, name);
        checkHostile(hostileServers().at(name));
    }

    void aConnectionThatFailedTakesNoNewRequest_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const auto &[name, hostile] : brokenConnections())
            QTest::newRow(name.constData()) << name;
    }

    void aConnectionThatFailedTakesNoNewRequest()
    {
        QFETCH(QByteArray, name);
        checkHostile(brokenConnections().at(name));
    }

    /// An HTTP/2 connection where a request timed out stays open while another waits on it, and must take no new
    /// request meanwhile: neither the retry nor a request after it.
    void aConnectionThatFailedTakesNoNewRequestWhileAnotherWaitsOnIt()
    {
        CoreRig rig;
        HTTP http(rig.clock, HostileServer::certificate());
        HostileServer server(Kind::Http2);
        // One silent answer is enough, because the connection stays silent after it. The second
        // request goes on the same connection and times out there as well, while a new connection
        // is answered in the usual way.
        server.script({Move::Silence});
        CancelSource waiting;
        auto patient = http.data({.url = server.url("/patient"), .idleTimeout = 60s}, waiting.token());
        // The first request must be at the server before the second is made, so that there is a
        // connection to share. The count of one connection further down confirms that it was
        // shared.
        QVERIFY(eventually([&] { return server.requests() == 1; }));
        auto hasty = http.data({.url = server.url("/hasty"), .idleTimeout = 500ms}, {});
        QVERIFY(eventually([&] { return server.requests() == 2; }));
        QCOMPARE(server.connections(), 1);

        QCOMPARE(outcomeOf(std::move(hasty)), "200 ok");
        // The three are the patient request, the hasty one on the same connection, and the hasty
        // one's second attempt. With a second connection counted as well, that attempt can't have
        // gone where the first one failed.
        QCOMPARE(server.requests(), 3);
        QCOMPARE(server.connections(), 2);
        QCOMPARE(outcomeOf(http.data({.url = server.url("/next"), .idleTimeout = 5s}, {})), "200 ok");
        // The patient request must still be waiting. If the failure of its neighbour had closed
        // the connection, this one would have been ended or sent again.
        QVERIFY(!patient.isReady());
        waiting.cancel();
        QCOMPARE(failureOf(std::move(patient)), "(cancelled)");
    }

    void aLargeBodyComesWhole_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("HTTP/1.1") << Kind::Tls;
        QTest::newRow("HTTP/2") << Kind::Http2;
    }

    /// A sink takes a large body a piece at a time, and the transfer waits in between.
    void aLargeBodyComesWhole()
    {
        QFETCH(Kind, kind);
        CoreRig rig;
        HTTP http(rig.clock, HostileServer::certificate());
        HostileServer server(kind);
        const QByteArray body = HostileServer::largeBody();
        const HostileServer::Answer large =
            kind == Kind::Http2
                ? HostileServer::Answer(Move::LargeAnswer)
                : answer("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        server.script({large, large});
        QByteArray received;
        qsizetype largestPiece = 0;
        const BodySink sink{.begin = [&](auto) { received.clear(); },
                            .write =
                                [&](const QByteArray &piece) {
                                    received += piece;
                                    largestPiece = std::max(largestPiece, piece.size());
                                }};
        QVERIFY(awaited(http.stream({.url = server.url("/large")}, sink, {})).isSuccess());
        QVERIFY(received == body);
        // That is 327,680 bytes at most for a piece of a body that is larger than a megabyte, so
        // the sink got it in parts and the client didn't gather it first.
        QVERIFY(largestPiece <= 256 * 1024 + 64 * 1024);
        QVERIFY(awaited(http.data({.url = server.url("/large")}, {})).body == body);
    }

    void manyRequestsRunAtOnce()
    {
        Rig rig;
        rig.server.hold("/");
        std::vector<Task<LenientJson>> calls;
        for (int index = 0; index < 16; ++index)
            calls.push_back(rig.http.json(rig.request().url, {}));
        // All sixteen have to be at the server before one is answered, so a client that sent them
        // one after another would hang here. Sixteen is also the most connections that one HTTP/1
        // host gets, so with more requests than that the rest would wait.
        QVERIFY(eventually([&] { return rig.server.heldCount() == 16; }));
        rig.server.release();
        QCOMPARE(awaited(whenAll(std::move(calls), {})).back()["ok"].flag(), true);
    }

    void theCallersThreadNeverWaitsForTheNetwork_data()
    {
        QTest::addColumn<bool>("bySystemStore");
        QTest::addColumn<int>("plainHosts");
        QTest::addColumn<int>("tlsHosts");
        QTest::addColumn<int>("http2Hosts");
        QTest::addColumn<int>("requestsToEach");
        QTest::addColumn<bool>("onlyTheCallsCount");
        // Each a new connection, with a handshake and a look at the system's store.
        QTest::newRow("48 new TLS connections to three hosts") << true << 0 << 3 << 0 << 16 << false;
        // Most of the turn that starts them is the caller's own thousand calls.
        QTest::newRow("1,000 requests in one turn to ten hosts") << false << 4 << 3 << 3 << 100 << true;
    }

    /// A window that sends requests must never stutter for them: libcurl, its handshakes and the answers are carried
    /// on a thread of their own. The bound is far above a frame, so that a busy machine stays within it.
    void theCallersThreadNeverWaitsForTheNetwork()
    {
        QFETCH(bool, bySystemStore);
        QFETCH(bool, onlyTheCallsCount);
        if (onlyTheCallsCount && slowedBySanitizers)
            QSKIP("The sanitizers alone make a thousand calls take longer than the bound on a busy machine.");
        // Made only for the row that needs it, as it may not be possible on a machine. The other
        // row then runs there all the same.
        std::optional<SystemTrust> trust;
        if (bySystemStore) {
            trust.emplace();
            if (!trust->whyNot().isEmpty())
                QSKIP(qPrintable("This needs the system's store in a mount namespace of its own: " + trust->whyNot()));
        }
        CoreRig rig;
        HTTP http(rig.clock, bySystemStore ? QByteArray() : HostileServer::certificate());
        WebLoad load;
        QFETCH(int, plainHosts);
        QFETCH(int, tlsHosts);
        QFETCH(int, http2Hosts);
        QFETCH(int, requestsToEach);
        load = {.plainHosts = plainHosts,
                .tlsHosts = tlsHosts,
                .http2Hosts = http2Hosts,
                .requestsToEach = requestsToEach,
                .answerAfter = 100ms};
        const qint64 worst = load.worstGap(http);
        QVERIFY2(worst < 250, qPrintable(QString::number(worst) + " ms"));
    }

    void aNameServerThatNeverAnswersHoldsNothingUp_data()
    {
        QTest::addColumn<QByteArray>("end");
        for (const char *end : {"cancelled", "HTTP destroyed", "idle time-out", "total time-out"})
            QTest::newRow(end) << QByteArray(end);
    }

    /// As on a laptop whose network changed: a request that ends while its host's name is being looked up.
    void aNameServerThatNeverAnswersHoldsNothingUp()
    {
        QFETCH(QByteArray, end);
        const SilentNameServer names;
        if (!names.whyNot().isEmpty())
            QSKIP(qPrintable("This needs a name server of its own, in a mount namespace: " + names.whyNot()));
        CoreRig rig;
        auto http = std::make_unique<HTTP>(rig.clock);
        // Taken when the client exists, so it includes the thread that the client keeps. In the
        // row that destroys the client, one fewer has to be left in the end.
        const qsizetype threads = threadCount();
        HttpRequest request{.url = QUrl("http://quiet.example/thing")};
        if (end == "idle time-out")
            request.idleTimeout = 300ms;
        if (end == "total time-out")
            request.totalTimeout = 300ms;
        CancelSource caller;
        auto call = http->data(request, caller.token());
        // A query at the name server shows that the lookup has begun. Only then is the request
        // ended, which is the moment that the test is about.
        QVERIFY(eventually([&] { return names.queries() > 0; }));

        const LoopGaps gaps;
        if (end == "cancelled")
            caller.cancel();
        if (end == "HTTP destroyed")
            http.reset();
        QCOMPARE(failureOf(std::move(call)), end.endsWith("time-out") ? "The request timed out." : "(cancelled)");
        // A wait for the lookup would take the resolver's seconds; the bound is far above a frame, so that a busy
        // machine stays within it.
        QVERIFY2(gaps.worstMilliseconds() < 250, qPrintable(QString::number(gaps.worstMilliseconds()) + " ms"));
        // The lookups give up by themselves soon after and leave no thread behind, and the thread that the HTTP keeps
        // for its requests goes with it.
        const qsizetype left = http ? threads : threads - 1;
        QVERIFY(eventually([&] { return threadCount() <= left; }, 10s));
    }

    void anEarlyRefusalOfAnUploadIsTheAnswer_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<qsizetype>("size");
        for (const auto &[kind, name] : {std::pair{Kind::Plain, "HTTP/1.1"}, {Kind::Tls, "TLS"}}) {
            QTest::addRow("%s, 1 MB", name) << kind << qsizetype(1'000'000);
            // 20 MB is more than the buffers of a socket can be expected to hold, so the client is
            // still sending when the refusal arrives and the connection closes on it.
            QTest::addRow("%s, 20 MB", name) << kind << qsizetype(20'000'000);
        }
    }

    /// A server may answer a request before it has read its body, and close the connection on the rest.
    void anEarlyRefusalOfAnUploadIsTheAnswer()
    {
        QFETCH(Kind, kind);
        QFETCH(qsizetype, size);
        CoreRig rig;
        HTTP http(rig.clock, HostileServer::certificate());
        HostileServer server(kind);
        const HttpRequest upload{.url = server.url("/upload"), .method = "POST", .body = QByteArray(size, 'u')};
        // Whether the client reads the answer or notices the failed write first is a matter of
        // timing, and so the race is run sixty times.
        for (int round = 0; round < 60; ++round) {
            server.script({Move::RefuseUpload});
            QCOMPARE(outcomeOf(http.data(upload, {})), "413 too much");
        }
        // One request a round: a refusal that was taken for a lost connection would have failed
        // above, and one that was sent again would be counted here.
        QCOMPARE(server.requests(), 60);
    }

    /// Oryn talks to more than ten hosts, one after another.
    void aConnectionIsKeptForEachHost()
    {
        CoreRig rig;
        HTTP http(rig.clock, HostileServer::certificate());
        std::vector<std::unique_ptr<HostileServer>> servers;
        for (int index = 0; index < 12; ++index)
            servers.push_back(std::make_unique<HostileServer>(Kind::Tls));
        for (int round = 0; round < 3; ++round) {
            for (const auto &server : servers)
                QCOMPARE(outcomeOf(http.data({.url = server->url("/thing")}, {})), "200 ok");
        }
        // Three rounds over twelve hosts with one connection each: the connection from the first
        // round was still open after eleven other hosts had had their turn.
        for (const auto &server : servers)
            QCOMPARE(server->connections(), 1);
    }

    void aBurstToAnHttp2HostSharesOneConnection_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("50") << 50;
        // More than libcurl's own limit of streams on a connection, where the server sets none.
        QTest::newRow("150") << 150;
    }

    void aBurstToAnHttp2HostSharesOneConnection()
    {
        QFETCH(int, count);
        CoreRig rig;
        HTTP http(rig.clock, HostileServer::certificate());
        HostileServer server(Kind::Http2);
        // Until the server's settings have come, libcurl counts on a hundred streams, and on a busy machine they may
        // come after a burst: the burst goes on a connection whose settings are known.
        QCOMPARE(outcomeOf(http.data({.url = server.url("/first")}, {})), "200 ok");
        std::vector<Task<HttpResponse>> calls;
        for (int index = 0; index < count; ++index)
            calls.push_back(http.data({.url = server.url("/thing")}, {}));
        for (const HttpResponse &response : awaited(whenAll(std::move(calls), {})))
            QCOMPARE(response.body, "ok");
        // The connection counted is that of the first request, so the whole burst was carried by
        // it and opened none.
        QCOMPARE(server.connections(), 1);
    }

    void anHttp1HostGetsSixteenConnectionsAtMost_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("HTTP/1.1") << Kind::Plain;
        QTest::newRow("TLS") << Kind::Tls;
    }

    /// As many as the installer's lanes. A request that waits for one of them has its idle time-out start only once
    /// it has a connection.
    void anHttp1HostGetsSixteenConnectionsAtMost()
    {
        QFETCH(Kind, kind);
        CoreRig rig;
        HTTP http(rig.clock, HostileServer::certificate());
        HostileServer server(kind);
        // Ten rounds of answers, of which the last few wait in the queue for longer than their idle time.
        constexpr int count = 160;
        // With 16 connections, 160 requests take ten rounds of 150 ms. The seventh round ends
        // after 1.05 s, so the requests of the last three have by then waited longer than their
        // idle time of 1 s and would fail if it ran in the queue. The answer comes in one piece
        // after the wait.
        const Bytes slow{.pieces = {{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 150ms}}};
        server.script(QList<HostileServer::Answer>(count, slow));
        std::vector<Task<HttpResponse>> calls;
        for (int index = 0; index < count; ++index)
            calls.push_back(http.data({.url = server.url("/thing"), .idleTimeout = 1s}, {}));
        for (const HttpResponse &response : awaited(whenAll(std::move(calls), {})))
            QCOMPARE(response.body, "ok");
        QCOMPARE(server.requests(), count);
        // The comparison is exact: more would break the bound, and fewer would mean that requests
        // waited although a connection was allowed.
        QCOMPARE(server.peakConnections(), 16);
    }

    void aSlowHostHoldsUpNoOther_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("HTTP/1.1") << Kind::Plain;
        QTest::newRow("TLS") << Kind::Tls;
    }

    /// All of a slow host's connections are busy and more of its requests wait, while another host answers at once.
    void aSlowHostHoldsUpNoOther()
    {
        QFETCH(Kind, kind);
        CoreRig rig;
        HTTP http(rig.clock, HostileServer::certificate());
        HostileServer slow(kind);
        HostileServer quick(kind);
        // Answers that take a minute, against an idle time of two, neither arrive nor time out
        // while the test runs. The 200 requests fill the slow host's sixteen connections and leave
        // 184 in the queue.
        slow.script(QList<HostileServer::Answer>(200, Bytes{.pieces = {{"HTTP/1.1 200 OK\r\n\r\n", 60s}}}));
        CancelSource giveUp;
        std::vector<Task<HttpResponse>> waiting;
        for (int index = 0; index < 200; ++index)
            waiting.push_back(http.data({.url = slow.url("/slow"), .idleTimeout = 120s}, giveUp.token()));
        QVERIFY(eventually([&] { return slow.requests() == 16; }));

        QElapsedTimer took;
        took.start();
        std::vector<Task<HttpResponse>> calls;
        for (int index = 0; index < 20; ++index)
            calls.push_back(http.data({.url = quick.url("/quick")}, {}));
        // Waits for the tasks to be done before it reads them. If the slow host did hold them up,
        // the test would fail here after five seconds and not sit through the slow answers.
        QVERIFY(eventually([&] { return std::ranges::all_of(calls, &Task<HttpResponse>::isReady); }, 5s));
        for (auto &call : calls)
            QCOMPARE(outcomeOf(std::move(call)), "200 ok");
        QVERIFY2(took.elapsed() < 2000, qPrintable(QString::number(took.elapsed()) + " ms"));
        // Still sixteen: the quick host's requests were served in their own right, not because the
        // slow one's queue had moved.
        QCOMPARE(slow.requests(), 16);
        // Cancels those that were sent and those that still queue. Both kinds must end as
        // cancelled, and without this the test would wait for answers a minute away.
        giveUp.cancel();
        for (auto &call : waiting)
            QCOMPARE(failureOf(std::move(call)), "(cancelled)");
    }

    /// While a connection where a request timed out still serves another, a burst to its origin shares a new one.
    void aBurstWhileASpoiltConnectionLingersSharesANewOne()
    {
        CoreRig rig;
        HTTP http(rig.clock, HostileServer::certificate());
        HostileServer server(Kind::Http2);
        server.script({Move::Silence});
        CancelSource waiting;
        auto patient = http.data({.url = server.url("/patient"), .idleTimeout = 60s}, waiting.token());
        QVERIFY(eventually([&] { return server.requests() == 1; }));
        // The request times out on the silent connection that it shares, and its second attempt
        // opens another. From here on there is one spoilt connection that is still in use and one
        // good one.
        QCOMPARE(outcomeOf(http.data({.url = server.url("/hasty"), .idleTimeout = 300ms}, {})), "200 ok");
        QCOMPARE(server.connections(), 2);

        std::vector<Task<HttpResponse>> calls;
        for (int index = 0; index < 100; ++index)
            calls.push_back(http.data({.url = server.url("/burst"), .idleTimeout = 5s}, {}));
        for (auto &call : calls)
            QCOMPARE(outcomeOf(std::move(call)), "200 ok");
        // Still two, so the hundred requests shared the connection that the retry had opened. Had
        // the spoilt one been offered to them, they would have timed out on it first and the
        // failures would show as lost time or new connections.
        QCOMPARE(server.connections(), 2);
        QVERIFY(!patient.isReady());
        waiting.cancel();
        QCOMPARE(failureOf(std::move(patient)), "(cancelled)");
    }

    /// As when a network goes away under a window that many requests wait for, which the user then leaves.
    void aBurstOfCancelsLeavesDescriptorsToSpare()
    {
        const SilentNameServer names;
        if (!names.whyNot().isEmpty())
            QSKIP(qPrintable("This needs a name server of its own, in a mount namespace: " + names.whyNot()));
        // Lower than the 300 lookups that follow, so that a client which spent a descriptor on
        // each of them would run out.
        const DescriptorLimit limit(256);
        CoreRig rig;
        HTTP http(rig.clock);
        HostileServer server(Kind::Plain);
        const qsizetype threads = threadCount();
        CancelSource leave;
        std::vector<Task<HttpResponse>> calls;
        // A name for each request, so that no lookup can serve two of them and the number of
        // lookups asked for is the number of requests.
        for (int index = 0; index < 300; ++index)
            calls.push_back(http.data({.url = QUrl(QString("http://quiet-%1.example/").arg(index))}, leave.token()));
        QVERIFY(eventually([&] { return names.queries() > 0; }));
        settle();
        leave.cancel();
        for (auto &call : calls)
            QCOMPARE(failureOf(std::move(call)), "(cancelled)");

        // The limit still holds, and these requests need sockets under it while the cancelled
        // lookups may not have ended yet. They succeed only if the cancelled ones left descriptors
        // free.
        std::vector<Task<HttpResponse>> later;
        for (int index = 0; index < 100; ++index)
            later.push_back(http.data({.url = server.url("/later")}, {}));
        for (auto &call : later)
            QCOMPARE(outcomeOf(std::move(call)), "200 ok");
        // 300 names were asked for, and at most 40 threads may have come of it, so a lookup can't
        // have a thread to itself without a bound. In the end even those have to be gone.
        QVERIFY2(threadCount() - threads <= 40, qPrintable(QString::number(threadCount() - threads) + " threads"));
        QVERIFY(eventually([&] { return threadCount() <= threads; }, 10s));
    }

    void aRequestThatCantStartSaysWhy_data()
    {
        QTest::addColumn<bool>("byName");
        QTest::newRow("to an address") << false;
        QTest::newRow("to a name") << true;
    }

    /// With no descriptor left, neither a socket nor the lookup of a name can be made, and the server is as findable
    /// and reachable as before.
    void aRequestThatCantStartSaysWhy()
    {
        QFETCH(bool, byName);
        CoreRig rig;
        HTTP http(rig.clock);
        HostileServer server(Kind::Plain);
        const HttpRequest request{.url = byName ? QUrl("http://nowhere.invalid/") : server.url("/thing")};
        {
            // Leaves a little room above what is open now, so that the loop after it has few
            // descriptors to take. Client and server exist already, and what they hold isn't
            // touched.
            const DescriptorLimit limit(rlim_t(descriptorCount() + 16));
            std::vector<int> taken;
            // Duplicates a descriptor until dup gives -1, which it does once the limit is reached.
            // After that the process can't open a socket, a pipe or a file.
            for (int taking = dup(STDERR_FILENO); taking >= 0; taking = dup(STDERR_FILENO))
                taken.push_back(taking);
            const QString failure = failureOf(http.data(request, {}));
            // The descriptors are given back before the failure is compared, since a comparison
            // that fails returns at once and would leave them open for the tests that follow. The
            // limit itself goes at the end of the block, before the next request is made.
            for (const int given : taken)
                close(given);
            QCOMPARE(failure, "Oryn has too many files open to make the request.");
        }
        QCOMPARE(outcomeOf(http.data({.url = server.url("/next")}, {})), "200 ok");
    }

    /// An HTTP/2 upload that waits for the server to let more of it in costs nothing meanwhile: libcurl would have its
    /// socket watched for room that it can't use.
    void anUploadThatWaitsForTheServerCostsNoTime()
    {
        CoreRig rig;
        HTTP http(rig.clock, HostileServer::certificate());
        HostileServer server(Kind::Http2);
        server.script({Move::ShutWindow});
        // User and system time of the whole process, in microseconds. The server's share is in it
        // too, as are all threads, so work that the client does on a thread of its own can't hide.
        const auto cpuMicroseconds = [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000 + usage.ru_utime.tv_usec
                 + usage.ru_stime.tv_usec;
        };
        QElapsedTimer wall;
        wall.start();
        const auto before = cpuMicroseconds();
        // Beyond the window that a connection has before the server's settings come, which libcurl fills at once.
        QCOMPARE(
            outcomeOf(http.data(
                {.url = server.url("/upload"), .method = "POST", .body = QByteArray(80'000, 'x'), .idleTimeout = 1s},
                {})),
            "The request timed out.");
        // Microseconds become milliseconds and are divided by the time on the clock: 100 ms of
        // work in a wait of 1,000 ms gives 0.1. A thread that was woken over and over for a socket
        // with room would come close to 1.
        const double share = double(cpuMicroseconds() - before) / 1000.0 / double(wall.elapsed());
        QVERIFY2(share < 0.25, qPrintable(QString::number(share * 100) + " % of a core"));
    }

    /// Sinks run on the caller's thread, which the web layer hands them for a part of each turn of its event loop at
    /// most, whatever they cost: one that takes longer than that has a turn of its own.
    void sinksTakeNoMoreThanTheirPartOfATurn()
    {
        CoreRig rig;
        Apart<BulkServer> server(4 * 1024 * 1024);
        const QUrl url = server.call([](const BulkServer &server) { return server.url(); });
        int calls = 0;
        int callsSinceTick = 0;
        int ticksAfterCalls = 0;
        QTimer tick;
        // Counts the ticks that had at least one call of a sink before them, and starts the count
        // of calls anew. Two calls in the same turn add two to the calls and one to the ticks, and
        // so they drive the two numbers apart.
        QObject::connect(&tick, &QTimer::timeout,
                         [&] { ticksAfterCalls += int(std::exchange(callsSinceTick, 0) > 0); });
        tick.start(5);
        // A disk that takes 10 ms over each write, say.
        const BodySink slow{.begin = [](auto) {},
                            .write =
                                [&](const QByteArray &) {
                                    ++calls;
                                    ++callsSinceTick;
                                    // Twice the timer's interval, so the timer is due as soon as a
                                    // call returns and fires in the next turn of the loop.
                                    QThread::msleep(10);
                                }};
        std::vector<Task<HttpResponse>> streams;
        for (int index = 0; index < 4; ++index)
            streams.push_back(rig.http.stream({.url = url}, slow, {}));
        // The status is followed by a space and nothing else: the body went to the sink, and this
        // form of the outcome isn't trimmed.
        for (auto &stream : streams)
            QCOMPARE(outcomeOf(std::move(stream)), "200 ");
        // Each call between two ticks, but for a few where the timer is late.
        QVERIFY2(calls <= ticksAfterCalls * 5 / 4,
                 qPrintable(QString::number(calls) + " calls between " + QString::number(ticksAfterCalls) + " ticks"));
    }

    /// A sink that is slow holds back its own transfer, and not the others.
    void aSlowSinkHoldsUpOnlyItsOwnTransfer()
    {
        CoreRig rig;
        Apart<BulkServer> server(8 * 1024 * 1024);
        const QUrl url = server.call([](const BulkServer &server) { return server.url(); });
        const BodySink quick{.begin = [](auto) {}, .write = [](const QByteArray &) {}};
        const BodySink slow{.begin = [](auto) {}, .write = [](const QByteArray &) { QThread::msleep(50); }};
        // Times twenty quick streams, with a slow one beside them if asked. The slow one is
        // started first, so it is in the way from the beginning, and it is cancelled after the
        // time was taken, so its own end doesn't count.
        const auto millisecondsFor = [&](bool withSlowOne) {
            CancelSource slowOne;
            auto held =
                withSlowOne ? std::optional(rig.http.stream({.url = url}, slow, slowOne.token())) : std::nullopt;
            QElapsedTimer timer;
            timer.start();
            std::vector<Task<HttpResponse>> calls;
            for (int index = 0; index < 20; ++index)
                calls.push_back(rig.http.stream({.url = url}, quick, {}));
            // QCOMPARE returns from its function without a value when it fails, which a lambda
            // that returns a number can't do. A small lambda of its own around the check takes
            // that return.
            for (auto &call : calls)
                [&] { QCOMPARE(outcomeOf(std::move(call)), "200 "); }();
            const qint64 took = timer.elapsed();
            slowOne.cancel();
            // The cancelled stream is run to its end here, before the source of its cancel and the
            // sink's other users go.
            if (held)
                std::ignore = failureOf(std::move(*held));
            return took;
        };
        const qint64 alone = millisecondsFor(false);
        const qint64 beside = millisecondsFor(true);
        // The slow sink's sleeps do take time from this thread, where the sinks of all the streams
        // run, so twice the time is allowed. The fixed 200 ms keep a very short first run from
        // making the bound too tight.
        QVERIFY2(beside < 2 * alone + 200,
                 qPrintable(QString::number(beside) + " ms against " + QString::number(alone)));
    }

    /// A large JSON answer is read where its bytes are, and not on the caller's thread.
    void jsonIsReadOffTheCallersThread()
    {
        CoreRig rig;
        // The sanitizers make each item several times slower to read, so a fifth of them would still hold the caller
        // far beyond the bound, and sixteen runs at once fit in memory.
        constexpr int items = slowedBySanitizers ? 200'000 : 1'000'000;
        QByteArray document = "{\"items\":[";
        for (int index = 0; index < items; ++index)
            document += R"({"id":)" + QByteArray::number(index) + R"(,"name":"a name of some length"},)";
        // The loop leaves a comma after each item, so an empty object closes the list. The last
        // real item is therefore the one at items - 1, and it is the one read below to show that
        // the whole document was taken in.
        document += "{}]}";
        Apart<StandInServer> server;
        // The handler refers to the document instead of copying it, which works because the
        // document is declared before the server and outlives it.
        const QUrl url = server.call([&](StandInServer &server) {
            server.route("GET", "/large.json", [&](const ServedRequest &) { return Reply{.body = document}; });
            return server.url("/large.json");
        });
        // Started only when the document has been built, as building it keeps this thread busy far
        // longer than the bound.
        const LoopGaps gaps;
        const LenientJson json = awaited(rig.http.json(url, {}));
        QCOMPARE(json["items"].at(items - 1)["id"].integer(), items - 1);
        QVERIFY2(gaps.worstMilliseconds() < 250, qPrintable(QString::number(gaps.worstMilliseconds()) + " ms"));
    }

    /// Downloads cancelled mid-body, more at once than the server takes on a connection, give back all that they held.
    void cancelledStreamsGiveBackWhatTheyHeld()
    {
        CoreRig rig;
        HTTP http(rig.clock, HostileServer::certificate());
        Apart<HostileServer> server(Kind::Http2);
        const QUrl url = server.call([](HostileServer &server) {
            // With 300 requests to a round, a hundred streams run and the other two hundred wait,
            // so the cancels meet both kinds.
            server.limitStreams(100);
            return server.url("/large");
        });
        // What the heap holds, in use: a leak shows plainly, where resident memory also counts what malloc keeps.
        const auto inUse = [] {
            // Adds the blocks taken from the heap proper and those that malloc maps one by one,
            // which are the large ones, such as the buffers of a body. Either number alone would
            // overlook a part.
            const struct mallinfo2 heap = mallinfo2();
            return qint64(heap.uordblks + heap.hblkhd) / (1024 * 1024);
        };
        constexpr int rounds = 20;
        QList<qint64> megabytes;
        for (int round = 0; round < rounds; ++round) {
            server.call([](HostileServer &server) {
                server.script(QList<HostileServer::Answer>(300, Move::LargeAnswer));
                return true;
            });
            CancelSource cancels;
            int begun = 0;
            std::vector<Task<HttpResponse>> calls;
            for (int index = 0; index < 300; ++index) {
                calls.push_back(http.stream({.url = url},
                                            {.begin = [&](auto) { ++begun; }, .write = [](const QByteArray &) {}},
                                            cancels.token()));
            }
            // As many bodies have begun as the server allows streams, so the cancels come while
            // transfers are under way and hold their buffers.
            QVERIFY(eventually([&] { return begun >= 100; }));
            cancels.cancel();
            // A few may have come whole first.
            for (auto &call : calls)
                QVERIFY(QStringList({"", "(cancelled)"}).contains(failureOf(std::move(call))));
            // The worker hears of the cancels after this thread. The large answers left to requests cancelled before
            // they were sent go, so that this one is answered "ok".
            const QUrl after = server.call([](HostileServer &server) {
                server.script({});
                return server.url("/after");
            });
            QCOMPARE(outcomeOf(http.data({.url = after}, {})), "200 ok");
            megabytes << inUse();
        }
        // The trend over the rounds, which the heap's ups and downs of a buffer or two would hide in a comparison of
        // two.
        double weighted = 0;
        QStringList text;
        for (int round = 0; round < rounds; ++round) {
            // The slope of a straight line fitted to the readings: each is weighted by its
            // distance from the middle round, 9.5. The weights add up to zero, so memory that is
            // held from the start, however much, has no part in the result.
            weighted += double(megabytes[round]) * (round - (rounds - 1) / 2.0);
            text << QString::number(megabytes[round]);
        }
        // The divisor is the sum of the squared distances, for twenty rounds 20 times 399 by 12,
        // or 665. Memory that grows by 1 MB in each round gives a weighted sum of 665 and so a
        // slope of 1.
        const double perRound = weighted / (rounds * (rounds * rounds - 1) / 12.0);
        // Sixteen runs at once: from -1.2 to 1.5 MB a round, and from 2.7 to 6.1 where the cancels leaked.
        QVERIFY2(perRound < 2, qPrintable(QString::number(perRound) + " MB more a round, in use: " + text.join(' ')));
    }

    /// However many requests wait for a connection, each costs the web layer's thread about the same: thousands at once
    /// take about as long as the same number sent a few hundred at a time.
    void aRequestCostsTheSameHoweverManyWait()
    {
        CoreRig rig;
        HTTP http(rig.clock);
        std::vector<std::unique_ptr<Apart<HostileServer>>> servers;
        QList<QUrl> urls;
        for (int host = 0; host < 4; ++host) {
            // Servers of their own behind Apart, so that the time they take to answer thousands of
            // requests isn't spent on the thread that sends them.
            servers.push_back(std::make_unique<Apart<HostileServer>>(Kind::Plain));
            urls << servers.back()->call([](const HostileServer &server) { return server.url("/thing"); });
        }
        constexpr int requests = 4000;
        const auto millisecondsFor = [&](int lanes) {
            QElapsedTimer timer;
            timer.start();
            sendInLanes(http, urls, requests, lanes);
            return timer.elapsed();
        };
        // The run in lanes comes first and opens the connections. Both runs send 4,000 requests to
        // the same four hosts, so they differ in how many wait at a time, 200 or the whole number.
        const qint64 inLanes = millisecondsFor(200);
        const qint64 atOnce = millisecondsFor(requests);
        // Work that grew with the length of the queue would make the second run many times longer
        // than the first. Twice the time and a fixed allowance leave room for a busy machine.
        QVERIFY2(atOnce < 2 * inLanes + 200,
                 qPrintable(QString::number(atOnce) + " ms against " + QString::number(inLanes)));
    }

    /// Busier hosts than libcurl keeps connections for: ten of them, each with as many connections in use as it may.
    void connectionsInUseAreKeptWhileTheirHostIsInUse()
    {
        CoreRig rig;
        HTTP http(rig.clock, HostileServer::certificate());
        std::vector<std::unique_ptr<HostileServer>> servers;
        for (const Kind kind : {Kind::Plain, Kind::Plain, Kind::Plain, Kind::Plain, Kind::Tls, Kind::Tls, Kind::Tls,
                                Kind::Http2, Kind::Http2, Kind::Http2}) {
            servers.push_back(std::make_unique<HostileServer>(kind));
            // An answer that takes 30 ms keeps its connection in use while the others are started,
            // so the fifty requests need all the connections that their host may have. The script
            // of 150 is enough for three rounds of fifty.
            const Bytes late{.pieces = {{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 30ms}}};
            if (kind != Kind::Http2)
                servers.back()->script(QList<HostileServer::Answer>(150, late));
        }
        for (int round = 0; round < 3; ++round) {
            std::vector<int> before;
            std::vector<Task<HttpResponse>> calls;
            for (const auto &server : servers) {
                // The count is taken in each round before the host's requests are made, so
                // connections that closed while nobody used them in between aren't held against
                // the client.
                before.push_back(server->connections());
                for (int index = 0; index < 50; ++index)
                    calls.push_back(http.data({.url = server->url("/thing")}, {}));
            }
            for (auto &call : calls)
                QCOMPARE(outcomeOf(std::move(call)), "200 ok");
            // Between rounds, connections beyond those kept idle may close.
            for (size_t index = 0; index < servers.size(); ++index) {
                const int made = servers[index]->connections() - before[index];
                // Sixteen is what a host may have at once. More than that in one round means that
                // a connection was closed while the host still had requests for it, and had to be
                // made again.
                QVERIFY2(made <= 16,
                         qPrintable(QString::number(made) + " new connections to host " + QString::number(index)));
            }
        }
    }

    /// libcurl keeps to its limit of connections only as one is given back, and closes one at most then: after a
    /// request to each of many hosts at once, those beyond the idle connections kept close all the same.
    void idleConnectionsBeyondThoseKeptClose()
    {
        // Wraps the servers in one type with a default constructor, so that Apart can make and own
        // them together and they are asked about their connections in a single call.
        struct Hosts {
            Hosts()
            {
                for (int index = 0; index < 200; ++index)
                    servers.push_back(std::make_unique<HostileServer>(Kind::Plain));
            }
            std::vector<std::unique_ptr<HostileServer>> servers;
        };
        CoreRig rig;
        HTTP http(rig.clock);
        Apart<Hosts> hosts;
        const QList<QUrl> urls = hosts.call([](const Hosts &hosts) {
            QList<QUrl> urls;
            for (const auto &server : hosts.servers)
                urls << server->url("/thing");
            return urls;
        });
        const auto open = [&] {
            return hosts.call([](const Hosts &hosts) {
                return std::accumulate(hosts.servers.begin(), hosts.servers.end(), 0,
                                       [](int sum, const auto &server) { return sum + server->openConnections(); });
            });
        };
        // A host for each request, so no connection can be used twice and 200 of them are open
        // when the last answer has come. No further request follows that could push the surplus
        // out.
        std::vector<Task<HttpResponse>> calls;
        for (const QUrl &url : urls)
            calls.push_back(http.data({.url = url}, {}));
        for (auto &call : calls)
            QCOMPARE(outcomeOf(std::move(call)), "200 ok");
        // The servers hear of a close a moment later. The connections kept stay for their hosts' next requests.
        QTRY_VERIFY2_WITH_TIMEOUT(open() <= 64, qPrintable(QString::number(open()) + " connections open"), 5000);
        // The wait before this ends with 64 or fewer. The exact comparison makes sure that the
        // client closed the 136 beyond its limit and no more, since closing them all would have
        // passed the wait too.
        QCOMPARE(open(), 64);
    }
};

// Runs the tests with an event loop and without a display. The class is declared in a source file
// rather than a header, so what moc generates for it has to be included after it.
QTEST_GUILESS_MAIN(HttpTest)
#include "HttpTest.moc"
