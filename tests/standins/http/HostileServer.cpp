/*
 * Answers requests on a loopback address from a script of well-formed and awkward answers, over
 * plain HTTP/1.1, HTTP/1.1 in TLS or HTTP/2. The listener passes each connection to accept(),
 * which gives it a socket and, after any TLS handshake, an Http1 or Http2 object that the socket
 * owns. These count requests, note their targets and take one entry of the script for each answer.
 * All connections draw on the same script, so the order of requests decides who gets what. Set the
 * script before a client connects, because an HTTP/2 connection looks at the next entry for its
 * first settings.
 */
#include "standins/http/HostileServer.h"

#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <map>
#include <nghttp2/nghttp2.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <set>

using namespace std::chrono_literals;

namespace {

// Both parts are in PEM, the form in which accept() loads them.
struct Identity {
    QByteArray certificate;
    QByteArray key;
};

// Runs `write` on a BIO in memory and returns what it wrote. The data belongs to the BIO, so it is
// copied before the BIO is freed.
QByteArray pemOf(auto write)
{
    BIO *memory = BIO_new(BIO_s_mem());
    write(memory);
    char *data = nullptr;
    const long size = BIO_get_mem_data(memory, &data);
    QByteArray pem(data, qsizetype(size));
    BIO_free(memory);
    return pem;
}

/// A key and a certificate for 127.0.0.1 that signs itself, made once for each run.
const Identity &identity()
{
    static const Identity made = [] {
        EVP_PKEY *key = EVP_EC_gen("P-256");
        X509 *certificate = X509_new();
        // Versions count from zero, so 2 means X.509 v3, which extensions need.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from an hour ago until seven days from now, in seconds.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 7 * 86400);
        X509_set_pubkey(certificate, key);
        // The name belongs to the certificate and isn't freed here. Used as subject and issuer
        // alike, it makes the certificate self-signed.
        X509_NAME *name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        // Clients match an address against the IP entries of the alternative name. CA:TRUE lets
        // the certificate serve as the root that a client is told to trust.
        for (const auto &[nid, value] :
             {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            X509_add_ext(certificate, extension, -1);
            X509_EXTENSION_free(extension);
        }
        // Signing comes last because the signature covers all the fields and extensions set above.
        X509_sign(certificate, key, EVP_sha256());
        Identity identity{
            .certificate = pemOf([&](BIO *out) { PEM_write_bio_X509(out, certificate); }),
            .key = pemOf([&](BIO *out) { PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr); }),
        };
        X509_free(certificate);
        EVP_PKEY_free(key);
        return identity;
    }();
    return made;
}

} // namespace

// Passes on the bare descriptor, where QTcpServer would make a plain socket of its own: accept()
// has to choose between a plain and a TLS socket.
class HostileServer::Listener : public QTcpServer {
public:
    explicit Listener(HostileServer &server)
        : m_server(server)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override { m_server.accept(descriptor); }

private:
    HostileServer &m_server;
};

/// Reads each request whole and writes the script's bytes for it, one request at a time.
class HostileServer::Http1 : public QObject {
public:
    // A child of the socket, so it goes when the socket does and its pending timers go with it.
    Http1(HostileServer &server, QTcpSocket *socket)
        : QObject(socket)
        , m_server(server)
        , m_socket(socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, &Http1::read);
        // Bytes may have arrived before the signal was connected, and no new signal need come for
        // them.
        read();
    }

private:
    // Runs when data comes and again from write() after an answer. Requests that arrive during an
    // answer wait in m_buffer, so answers keep the order of the requests.
    void read()
    {
        if (m_isDeaf)
            return;
        m_buffer += m_socket->readAll();
        // The refusal is tried first, as takeRequest() would wait for the whole body.
        if (m_isAnswering || refusesUpload() || !takeRequest())
            return;
        ++m_server.m_requests;
        const Answer answer = m_server.next();
        const auto *bytes = std::get_if<Bytes>(&answer);
        m_isAnswering = true;
        // m_isAnswering stays set, so nothing more is answered on this connection.
        if (const auto *move = std::get_if<Move>(&answer); move && *move == Move::Silence)
            return;
        // Whatever isn't raw bytes, such as a move meant for HTTP/2, becomes a plain 200 with the
        // body "ok".
        write(bytes ? *bytes : Bytes{.pieces = {{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}}}, 0);
    }

    /// As a server does that won't take a body so large: it answers once it has the head, reads no more, and closes
    /// the connection a moment later, so that the rest of the body meets a reset. The moment is the client's to read
    /// the answer in: a reset that comes while it writes would end the connection before it could, on any network.
    bool refusesUpload()
    {
        const auto *move = m_server.upcoming() ? std::get_if<Move>(m_server.upcoming()) : nullptr;
        if (!move || *move != Move::RefuseUpload || !m_buffer.contains("\r\n\r\n"))
            return false;
        // Counted like other requests, but its target isn't noted, since takeRequest() never sees
        // it.
        ++m_server.m_requests;
        m_server.next();
        m_isDeaf = true;
        // Keeps Qt from draining the upload. What stays unread in the system's buffer makes the
        // close a reset.
        m_socket->setReadBufferSize(1);
        m_socket->write("HTTP/1.1 413 Content Too Large\r\nConnection: close\r\nContent-Length: 8\r\n\r\ntoo much");
        QTimer::singleShot(200ms, m_socket, [socket = m_socket] { socket->disconnectFromHost(); });
        return true;
    }

    // Takes one whole request off the front of m_buffer, or returns false and leaves the buffer
    // alone until more has come. Later bytes stay for the next call.
    bool takeRequest()
    {
        const qsizetype headSize = m_buffer.indexOf("\r\n\r\n");
        if (headSize < 0)
            return false;
        // Without a Content-Length, the body counts as empty.
        qsizetype bodySize = 0;
        for (const QByteArray &line : m_buffer.first(headSize).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                bodySize = line.sliced(15).trimmed().toLongLong();
        }
        // The 4 is the blank line's \r\n\r\n. A head of 24 bytes with a body of 10 needs 38 bytes
        // in the buffer.
        if (m_buffer.size() < headSize + 4 + bodySize)
            return false;
        // The second word of the request line, or an empty target if there is none.
        m_server.m_targets.append(m_buffer.first(headSize).split(' ').value(1));
        m_buffer.remove(0, headSize + 4 + bodySize);
        return true;
    }

    // Sends the pieces from `next` on, each after its own delay, counted from the piece before.
    // After the last one it closes the connection or turns to the next request.
    void write(const Bytes &answer, qsizetype next)
    {
        if (next == answer.pieces.size()) {
            m_isAnswering = false;
            if (answer.close)
                m_socket->disconnectFromHost();
            else
                read();
            return;
        }
        const Piece &piece = answer.pieces[next];
        // Captures a copy of the answer, because the one in read() is gone by the time the timer
        // fires.
        QTimer::singleShot(piece.after, this, [this, answer, next] {
            // The placeholder must lie within one piece. It becomes the address without a port,
            // and a Content-Length in the script has to allow for its length.
            const QByteArray host = m_server.m_listener->serverAddress().toString().toLatin1();
            m_socket->write(QByteArray(answer.pieces[next].bytes).replace("{host}", host));
            write(answer, next + 1);
        });
    }

    HostileServer &m_server;
    QTcpSocket *m_socket;
    QByteArray m_buffer;
    // Set from taking a request until the last piece of its answer is written.
    bool m_isAnswering = false;
    // Set once an upload is refused; whatever the client still sends is ignored.
    bool m_isDeaf = false;
};

/// A server's side of HTTP/2, which answers each request with the next move of the script.
class HostileServer::Http2 : public QObject {
public:
    // Needs a socket whose TLS handshake is done. It sends the server's settings before it reads
    // anything.
    Http2(HostileServer &server, QSslSocket *socket)
        : QObject(socket)
        , m_server(server)
        , m_socket(socket)
    {
        nghttp2_session_callbacks *callbacks = nullptr;
        nghttp2_session_callbacks_new(&callbacks);
        nghttp2_session_callbacks_set_send_callback(callbacks, &Http2::onSend);
        nghttp2_session_callbacks_set_on_frame_recv_callback(callbacks, &Http2::onFrame);
        nghttp2_session_callbacks_set_on_header_callback(callbacks, &Http2::onField);
        nghttp2_session_callbacks_set_on_stream_close_callback(callbacks, &Http2::onClose);
        nghttp2_option *options = nullptr;
        nghttp2_option_new(&options);
        // Room for the huge head, which a client must refuse and not the server.
        nghttp2_option_set_max_send_header_block_length(options, 1024 * 1024);
        // Rather than take a client that cancels thousands of streams for an attacker, as nghttp2 does by default.
        nghttp2_option_set_stream_reset_rate_limit(options, std::numeric_limits<uint64_t>::max(), 1'000'000);
        // A window is shut by settings that come first on the connection.
        const auto *upcoming = server.upcoming() ? std::get_if<Move>(server.upcoming()) : nullptr;
        // Decided once for the connection, from the entry that is next in the script as it opens.
        const bool isShut = upcoming && (*upcoming == Move::ShutWindow || *upcoming == Move::SlowWindow);
        // Else the server would open the window again by as much as it took in.
        if (isShut)
            nghttp2_option_set_no_auto_window_update(options, 1);
        // The session copies the callbacks and options, so both can be freed right after.
        nghttp2_session_server_new2(&m_session, callbacks, this, options);
        nghttp2_option_del(options);
        nghttp2_session_callbacks_del(callbacks);
        std::vector<nghttp2_settings_entry> settings;
        // With an initial window of 0, a client may send its heads but no byte of a body until the
        // window is opened.
        if (isShut)
            settings.push_back({.settings_id = NGHTTP2_SETTINGS_INITIAL_WINDOW_SIZE, .value = 0});
        if (server.mostStreams() > 0)
            settings.push_back(
                {.settings_id = NGHTTP2_SETTINGS_MAX_CONCURRENT_STREAMS, .value = uint32_t(server.mostStreams())});
        // Submitted even when the list is empty, as a server's side of HTTP/2 has to start with a
        // settings frame.
        nghttp2_submit_settings(m_session, NGHTTP2_FLAG_NONE, settings.data(), settings.size());
        flush();
        connect(socket, &QSslSocket::readyRead, this, &Http2::read);
        read();
    }

    ~Http2() override { nghttp2_session_del(m_session); }

private:
    // Reports everything as sent, since the socket buffers whatever it can't pass on yet.
    static ssize_t onSend(nghttp2_session *, const uint8_t *data, size_t length, int, void *self)
    {
        static_cast<Http2 *>(self)->m_socket->write(reinterpret_cast<const char *>(data), qint64(length));
        return ssize_t(length);
    }

    static int onFrame(nghttp2_session *, const nghttp2_frame *frame, void *self)
    {
        auto &connection = *static_cast<Http2 *>(self);
        // Counts a request by its head, even if its body never comes. The category keeps trailers
        // from counting as a second request.
        if (frame->hd.type == NGHTTP2_HEADERS && frame->headers.cat == NGHTTP2_HCAT_REQUEST) {
            ++connection.m_server.m_requests;
            connection.openSlowly(frame->hd.stream_id);
        }
        // The answer waits for the end of the request: the head itself for a GET without a body,
        // else the last data frame or the trailers.
        const bool isRequest = frame->hd.type == NGHTTP2_HEADERS || frame->hd.type == NGHTTP2_DATA;
        if (isRequest && (frame->hd.flags & NGHTTP2_FLAG_END_STREAM))
            connection.answer(frame->hd.stream_id);
        return 0;
    }

    static int onField(nghttp2_session *, const nghttp2_frame *, const uint8_t *name, size_t nameSize,
                       const uint8_t *value, size_t valueSize, uint8_t, void *self)
    {
        // Fields are reported before their frame is complete, so the target is noted before the
        // request is counted.
        if (QByteArrayView(name, qsizetype(nameSize)) == ":path") {
            static_cast<Http2 *>(self)->m_server.m_targets.append(
                QByteArray(reinterpret_cast<const char *>(value), qsizetype(valueSize)));
        }
        return 0;
    }

    static int onClose(nghttp2_session *, int32_t stream, uint32_t, void *self)
    {
        // A closed stream asks for no more data, so its body can go.
        static_cast<Http2 *>(self)->m_bodies.erase(stream);
        return 0;
    }

    // nghttp2 calls this whenever it has room to send, for at most `length` bytes. The number sent
    // is kept in m_bodies, so a body may take many calls. An empty body ends at the first call.
    static ssize_t readBody(nghttp2_session *, int32_t stream, uint8_t *buffer, size_t length, uint32_t *flags,
                            nghttp2_data_source *, void *self)
    {
        auto &connection = *static_cast<Http2 *>(self);
        auto &[body, sent] = connection.m_bodies[stream];
        // Nothing resumes a deferred stream here, so a stalled answer stays open without an end.
        if (sent == body.size() && connection.m_stalled.contains(stream))
            return NGHTTP2_ERR_DEFERRED;
        const auto size = std::min(qsizetype(length), body.size() - sent);
        std::copy_n(body.constData() + sent, size, buffer);
        sent += size;
        if (sent == body.size() && !connection.m_stalled.contains(stream))
            *flags |= NGHTTP2_DATA_FLAG_EOF;
        return ssize_t(size);
    }

    // Holds back the start of the client's side until its first settings are whole, because they
    // are altered before nghttp2 reads them. Later data goes straight through.
    void read()
    {
        QByteArray data = m_socket->readAll();
        if (!m_hasOpened) {
            m_opening += data;
            if (!allowPushes(m_opening))
                return;
            data = std::exchange(m_opening, {});
            m_hasOpened = true;
        }
        // The callbacks run inside this call and mostly just queue their answers; flush() then
        // sends them.
        nghttp2_session_mem_recv(m_session, reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
        flush();
    }

    /// Reads the settings that open the client's side, which come after its preface, as allowing pushes. False until
    /// they are whole.
    static bool allowPushes(QByteArray &opening)
    {
        // The client's preface has a fixed size. A frame's head follows: three bytes of length,
        // then type, flags and a stream number of four bytes.
        constexpr qsizetype preface = 24;
        constexpr qsizetype frameHead = 9;
        if (opening.size() < preface + frameHead)
            return false;
        // Goes through an unsigned type, as a char of 0x80 or more could turn negative and spoil
        // the length.
        const auto byte = [&](qsizetype at) { return qsizetype(quint8(opening[at])); };
        // The length is big-endian: 00 00 12 gives 18, which is three settings, so 24 + 9 + 18 =
        // 51 bytes must be there.
        const qsizetype length = byte(preface) << 16 | byte(preface + 1) << 8 | byte(preface + 2);
        if (opening.size() < preface + frameHead + length)
            return false;
        if (byte(preface + 3) != NGHTTP2_SETTINGS)
            return true;
        // Each setting has two bytes of name and four of value. Turning 00 02 00 00 00 00 into 00
        // 02 00 00 00 01 allows pushes; otherwise nghttp2 would not send one to a client that
        // turned them off.
        for (qsizetype at = preface + frameHead; at + 6 <= preface + frameHead + length; at += 6) {
            if (byte(at) == 0 && byte(at + 1) == NGHTTP2_SETTINGS_ENABLE_PUSH)
                opening[at + 5] = 1;
        }
        return true;
    }

    // Lets a body trickle in through a window that started at 0. Each tick grants 2,048 bytes, so
    // 10,240 bytes need five ticks, about half a second. The script's entry is only looked at
    // here, and taken when the request is answered.
    void openSlowly(int32_t stream)
    {
        const auto *upcoming = m_server.upcoming() ? std::get_if<Move>(m_server.upcoming()) : nullptr;
        if (!upcoming || *upcoming != Move::SlowWindow)
            return;
        auto *opening = new QTimer(this);
        connect(opening, &QTimer::timeout, this, [this, stream] {
            nghttp2_submit_window_update(m_session, NGHTTP2_FLAG_NONE, stream, 2048);
            flush();
        });
        opening->start(100ms);
    }

    void ping()
    {
        // Connecting again would send another ping per tick for each call.
        if (m_pings.isActive())
            return;
        connect(&m_pings, &QTimer::timeout, this, [this] {
            nghttp2_submit_ping(m_session, NGHTTP2_FLAG_NONE, nullptr);
            flush();
        });
        m_pings.start(100ms);
    }

    // Queues a 200 with `content` as its body. `declared` sets a Content-Length that differs from
    // the real size, and `extraFields` pads the head.
    void respond(int32_t stream, const char *link, const QByteArray &content = "ok", int extraFields = 0,
                 std::optional<qsizetype> declared = {})
    {
        // Stored first, because readBody() finds the body by its stream.
        m_bodies[stream] = {content, 0};
        const QByteArray length = QByteArray::number(declared.value_or(content.size()));
        std::vector<nghttp2_nv> fields{field(":status", "200"), field("content-length", length.constData())};
        if (link)
            fields.push_back(field("link", link));
        // The fields only point into these strings, so the list has to live until the response is
        // submitted.
        QByteArrayList names;
        for (int extra = 0; extra < extraFields; ++extra)
            names << "x-field-" + QByteArray::number(extra);
        for (const QByteArray &name : std::as_const(names))
            fields.push_back(field(name.constData(), "v"));
        nghttp2_data_provider body{.source = {}, .read_callback = &Http2::readBody};
        nghttp2_submit_response(m_session, stream, fields.data(), fields.size(), &body);
    }

    // Sends the script's own fields as they are, adding neither a status nor a length.
    void send(int32_t stream, const Frames &frames)
    {
        // nghttp2 copies the fields as they are submitted.
        const auto fieldsOf = [](const Fields &given) {
            std::vector<nghttp2_nv> fields;
            for (const auto &[name, value] : given)
                fields.push_back(field(name, value));
            return fields;
        };
        const std::vector<nghttp2_nv> head = fieldsOf(frames.fields);
        if (frames.trailers.isEmpty()) {
            m_bodies[stream] = {frames.body, 0};
            nghttp2_data_provider body{.source = {}, .read_callback = &Http2::readBody};
            nghttp2_submit_response(m_session, stream, head.data(), head.size(), &body);
            return;
        }
        // The trailers follow the head directly, with no data frame between them, so a body would
        // be lost.
        Q_ASSERT(frames.body.isEmpty());
        const std::vector<nghttp2_nv> trailers = fieldsOf(frames.trailers);
        nghttp2_submit_headers(m_session, NGHTTP2_FLAG_NONE, stream, nullptr, head.data(), head.size(), nullptr);
        nghttp2_submit_headers(m_session, NGHTTP2_FLAG_END_STREAM, stream, nullptr, trailers.data(), trailers.size(),
                               nullptr);
    }

    // Takes the next entry of the script for a request that is complete. It mostly queues frames,
    // which leave with the flush() in read().
    void answer(int32_t stream)
    {
        // Returns before next(), so a silent connection uses up no further entries.
        if (m_isSilent)
            return;
        const Answer next = m_server.next();
        if (const auto *frames = std::get_if<Frames>(&next)) {
            send(stream, *frames);
            return;
        }
        const auto *move = std::get_if<Move>(&next);
        // An entry of raw bytes has no meaning in HTTP/2 and gets the plain answer.
        switch (move ? *move : Move::Answer) {
        case Move::Answer:
            respond(stream, nullptr);
            break;
        case Move::GoAwayThenAnswer:
            // As a server that shuts down does it: first that it will, then up to which stream it still answers.
            nghttp2_submit_shutdown_notice(m_session);
            nghttp2_session_send(m_session);
            nghttp2_submit_goaway(m_session, NGHTTP2_FLAG_NONE, stream, NGHTTP2_NO_ERROR, nullptr, 0);
            nghttp2_session_send(m_session);
            // The pause gives the client time to see the GOAWAY while its request is still open.
            QTimer::singleShot(50ms, this, [this, stream] {
                respond(stream, nullptr);
                flush();
            });
            break;
        case Move::GoAwayUnanswered:
            // A client's streams have odd numbers, so the one before is two lower. For stream 3
            // this names 1 as the last one handled, and for stream 1 it names 0, none at all. The
            // client may therefore send the request again elsewhere.
            nghttp2_submit_goaway(m_session, NGHTTP2_FLAG_NONE, std::max(stream - 2, 0), NGHTTP2_NO_ERROR, nullptr, 0);
            break;
        case Move::Refuse:
            // This code tells the client that the request wasn't processed, so repeating it is
            // harmless.
            nghttp2_submit_rst_stream(m_session, NGHTTP2_FLAG_NONE, stream, NGHTTP2_REFUSED_STREAM);
            break;
        case Move::LargeAnswer:
            respond(stream, nullptr, largeBody());
            break;
        case Move::Silence:
            // From here on flush() sends nothing, not even replies to the client's pings or
            // settings.
            m_isSilent = true;
            break;
        case Move::RefuseUpload: // HTTP/1.1 alone
            respond(stream, nullptr);
            break;
        case Move::HugeHead:
            // The extra fields alone come to 448,890 bytes as HTTP/2 counts a head: 118,890 for
            // names, 10,000 for values and 32 for each field.
            respond(stream, nullptr, "ok", 10'000);
            break;
        case Move::ShutWindow: // the body never comes
        case Move::SlowWindow:
            respond(stream, nullptr);
            break;
        case Move::StallWithPings:
            // Four bytes of a declared ten arrive, then only pings: the connection looks alive
            // while the answer makes no progress.
            m_stalled.insert(stream);
            respond(stream, nullptr, "okok", 0, 10);
            ping();
            break;
        case Move::Pings:
            // The request itself gets no answer.
            ping();
            break;
        case Move::PushThenAnswer: {
            // Named variables, because the fields point into them until the promise is submitted.
            const QByteArray name = ":authority";
            const QByteArray authority =
                m_socket->localAddress().toString().toLatin1() + ':' + QByteArray::number(m_socket->localPort());
            const std::array promised{field(":method", "GET"), field(":scheme", "https"), field(name, authority),
                                      field(":path", "/pushed")};
            // The promise has to go out on the request's stream before the answer ends it. The
            // result is the new stream's number, or negative on failure.
            const int32_t pushed = nghttp2_submit_push_promise(m_session, NGHTTP2_FLAG_NONE, stream, promised.data(),
                                                               promised.size(), nullptr);
            if (pushed > 0)
                respond(pushed, nullptr, "pushed");
            respond(stream, nullptr);
            break;
        }
        case Move::EarlyHintsThenAnswer: {
            // A 103 is an interim head and leaves the stream open, so the final answer can follow
            // with a link of its own.
            std::array hints{field(":status", "103"), field("link", "</early>")};
            nghttp2_submit_headers(m_session, NGHTTP2_FLAG_NONE, stream, nullptr, hints.data(), hints.size(), nullptr);
            respond(stream, "</final>");
            break;
        }
        }
    }

    // Borrows both strings, which must live until the frame is submitted. nghttp2's type wants
    // pointers that aren't const, hence the casts.
    static nghttp2_nv field(const QByteArray &name, const QByteArray &value)
    {
        return {.name = reinterpret_cast<uint8_t *>(const_cast<char *>(name.constData())),
                .value = reinterpret_cast<uint8_t *>(const_cast<char *>(value.constData())),
                .namelen = size_t(name.size()),
                .valuelen = size_t(value.size()),
                .flags = NGHTTP2_NV_FLAG_NONE};
    }

    static nghttp2_nv field(const char *name, const char *value)
    {
        return {.name = reinterpret_cast<uint8_t *>(const_cast<char *>(name)),
                .value = reinterpret_cast<uint8_t *>(const_cast<char *>(value)),
                .namelen = strlen(name),
                .valuelen = strlen(value),
                .flags = NGHTTP2_NV_FLAG_NONE};
    }

    /// After a GOAWAY, the connection stays open until the client closes it, as the protocol allows.
    void flush()
    {
        // Silence also holds back frames that nghttp2 queues by itself, such as acknowledgements.
        if (!m_isSilent)
            nghttp2_session_send(m_session);
    }

    HostileServer &m_server;
    QSslSocket *m_socket;
    nghttp2_session *m_session = nullptr;
    /// By stream: what it answers with, and how much of that went out.
    std::map<int32_t, std::pair<QByteArray, qsizetype>> m_bodies;
    /// Streams whose answers stop short.
    std::set<int32_t> m_stalled;
    // Set for good by Move::Silence, for the whole connection and not just one stream.
    bool m_isSilent = false;
    QTimer m_pings;
    /// What came of the client's side before its settings were whole.
    QByteArray m_opening;
    bool m_hasOpened = false;
};

HostileServer::HostileServer(Kind kind, quint16 port)
    : m_kind(kind)
    , m_listener(std::make_unique<Listener>(*this))
{
    // With port 0 the system picks a free port of 127.0.0.1.
    if (port == 0) {
        if (!m_listener->listen(QHostAddress::LocalHost))
            qFatal("A hostile server can't listen: %s", qPrintable(m_listener->errorString()));
        return;
    }
    // Tests that run at once would all want the same port of 127.0.0.1; the whole of 127.0.0.0/8 is loopback.
    for (int tries = 0; tries < 20 && !m_listener->isListening(); ++tries) {
        // Gives the middle two bytes of the address, from 1 to 65,535, and `last` runs from 1 to
        // 254. A network of 258 and a last byte of 3 make 127.1.2.3.
        const quint32 network = QRandomGenerator::global()->bounded(1u, 1u << 16);
        const quint32 last = QRandomGenerator::global()->bounded(1u, 255u);
        // A failure only leads to the next try. After 20 of them the server exists but doesn't
        // listen, so callers that name a port should check isListening().
        m_listener->listen(QHostAddress((127u << 24) | (network << 8) | last), port);
    }
}

// Defined here, where Listener is a complete type that the owning pointer can delete.
HostileServer::~HostileServer() = default;

// The same 8 MiB at each call, so a client's copy can be compared with it.
QByteArray HostileServer::largeBody()
{
    static const QByteArray body = [] {
        QByteArray bytes(8 * 1024 * 1024, Qt::Uninitialized);
        // Starts 0, 61, 123, 185 and repeats after 32,768 bytes, so most bytes that go missing or
        // change places show up.
        std::ranges::generate(bytes, [index = quint64(0)]() mutable { return char((index++ * 7919) >> 7); });
        return bytes;
    }();
    return body;
}

// The PEM certificate that a client has to trust to reach the TLS kinds.
QByteArray HostileServer::certificate()
{
    return identity().certificate;
}

bool HostileServer::isListening() const
{
    return m_listener->isListening();
}

QUrl HostileServer::url(const QString &path) const
{
    const QString scheme = m_kind == Kind::Plain ? "http" : "https";
    const quint16 port = m_listener->serverPort();
    const QString authority = port == (m_kind == Kind::Plain ? 80 : 443) ? QString() : ':' + QString::number(port);
    return QUrl(scheme + "://" + m_listener->serverAddress().toString() + authority + path);
}

// Replaces whatever is left of the former script.
void HostileServer::script(QList<Answer> answers)
{
    m_script = std::move(answers);
}

HostileServer::Answer HostileServer::next()
{
    // A script that has run out yields plain answers without end.
    return m_script.isEmpty() ? Answer(Move::Answer) : m_script.takeFirst();
}

void HostileServer::accept(qintptr descriptor)
{
    ++m_connections;
    // The peak counts the new connection too.
    m_peakConnections = std::max(m_peakConnections, ++m_openConnections);
    const auto count = [this](QObject *socket) {
        // A connection counts as open until its socket object is destroyed, which deleteLater puts
        // off to the event loop, a little after the disconnect.
        connect(socket, &QObject::destroyed, this, [this] { --m_openConnections; });
    };
    if (m_kind == Kind::Plain) {
        auto *socket = new QTcpSocket(this);
        count(socket);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        new Http1(*this, socket);
        return;
    }
    auto *socket = new QSslSocket(this);
    count(socket);
    socket->setSocketDescriptor(descriptor);
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(identity().certificate));
    tls.setPrivateKey(QSslKey(identity().key, QSsl::Ec));
    // Asks the client for no certificate.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    // Offers a single protocol, so a client that speaks both settles on the one this server is
    // meant to test.
    tls.setAllowedNextProtocols({m_kind == Kind::Http2 ? QSslConfiguration::ALPNProtocolHTTP2 : "http/1.1"});
    socket->setSslConfiguration(tls);
    // Where the handshake fails, this never runs: the connection is counted, but no request is.
    connect(socket, &QSslSocket::encrypted, this, [this, socket] {
        if (m_kind == Kind::Http2)
            new Http2(*this, socket);
        else
            new Http1(*this, socket);
    });
    // Comes last, as the handshake uses the configuration and ends in the signal connected above.
    socket->startServerEncryption();
}
