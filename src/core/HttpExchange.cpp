#include "core/HttpExchange.h"

#include <cerrno>
#include <curl/curl.h>
#include <unistd.h>

namespace {

/// Stands for what a sink on another thread threw, which that thread reports.
struct SinkGaveUp : std::exception {};

/// Of all the header lines of one answer, interim answers included. Servers send a few kilobytes.
constexpr qsizetype mostHeadSize = 64 * 1024;
/// What a transfer hands on in one turn of the event loop at most. On a fast line, libcurl would otherwise read
/// megabytes in one go, and their sink would stall the loop.
constexpr qsizetype largestTurn = 256 * 1024;
/// What libcurl reads from a connection at once, and hands over in a few calls: a turn's worth for a body that goes
/// to a sink, as a download's does, and a buffer of each request's own that stays small for the rest.
constexpr qsizetype readSize = 64 * 1024;
constexpr qsizetype streamReadSize = largestTurn;
/// A packed body may unpack to any multiple of its packed size below this; above it, to forty times at most.
constexpr qint64 safeUnpackedSize = 10 * 1024 * 1024;

std::optional<HttpError::Code> failureOf(int code)
{
    using enum HttpError::Code;
    switch (code) {
    case CURLE_OK:
        return std::nullopt;
    case CURLE_OPERATION_TIMEDOUT:
        return TimedOut;
    case CURLE_COULDNT_CONNECT:
        return CannotConnect;
    case CURLE_COULDNT_RESOLVE_HOST:
        return HostNotFound;
    case CURLE_URL_MALFORMAT:
        return BadRequest;
    // A connection that closed or was reset, a body shorter than its length, broken chunk framing, a stream that
    // the server gave up on.
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_FAIL_REWIND:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return ConnectionLost;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_USE_SSL_FAILED:
        return InsecureConnection;
    default:
        // Among them an answer in no version of HTTP, and one whose head libcurl itself finds too large.
        return BadResponse;
    }
}

/// Whether a request that couldn't start failed because the process has no descriptor left, for a socket or for the
/// lookup of its host's name, which libcurl reports as a host that isn't there.
bool isOutOfDescriptors(void *easy, int code)
{
    if (code != CURLE_COULDNT_RESOLVE_HOST && code != CURLE_COULDNT_CONNECT)
        return false;
    // (7.12.2)
    long error = 0;
    curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &error);
    if (error == EMFILE || error == ENFILE)
        return true;
    // A lookup's failure to start leaves no error number: as many descriptors as it needs tell.
    int ends[2];
    if (pipe(ends) != 0)
        return errno == EMFILE || errno == ENFILE;
    close(ends[0]);
    close(ends[1]);
    return false;
}

bool hasHeader(const HttpRequest &request, const QByteArray &name)
{
    return std::ranges::any_of(request.headers.keys(),
                               [&](const QByteArray &given) { return given.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

HttpExchange::HttpExchange(CurlMulti &multi, const HttpRequest &request, const BodySink *sink, const Settings &settings)
    : m_multi(multi)
    , m_easy(curl_easy_init())
    , m_sink(sink)
    , m_flow(settings.flow)
    , m_isHead(request.method == "HEAD")
    , m_mostSends(settings.mostSends)
    , m_largestBody(request.largestBody)
    , m_requestBody(request.body)
    , m_requestHeaders(nullptr, curl_slist_free_all)
{
    if (!m_easy)
        throw std::bad_alloc();
    m_idle.setSingleShot(true);
    m_idle.setInterval(request.idleTimeout);
    // A server that went quiet on a connection may never speak on it again.
    QObject::connect(&m_idle, &QTimer::timeout, [this] { fail(HttpError::Code::TimedOut, true); });
    m_total.setSingleShot(true);
    m_total.setInterval(std::max(request.totalTimeout, Duration(0)));
    QObject::connect(&m_total, &QTimer::timeout, [this] { fail(HttpError::Code::TimedOut); });
    configure(request, settings);
    m_multi.add(m_easy, this, request.url);
    if (m_flow)
        m_flow->listen(this);
}

HttpExchange::~HttpExchange()
{
    if (m_flow)
        m_flow->listen(nullptr);
    m_multi.release(m_easy);
}

void HttpExchange::configure(const HttpRequest &request, const Settings &settings)
{
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(m_easy, option, value); };
    set(CURLOPT_URL, request.url.toEncoded().constData());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_2TLS));
    // The system's proxy settings have never applied to Oryn.
    set(CURLOPT_PROXY, "");
    set(CURLOPT_NOSIGNAL, 1L);
    // A request that libcurl ends while its host's name is looked up leaves the lookup to end by itself, which takes as
    // long as the system's name servers say, in place of waiting for it on the event loop. (7.87)
    set(CURLOPT_QUICK_EXIT, 1L);
    // Unpacked here, where a packed body that ends early is caught: libcurl takes it for whole.
    set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
    set(CURLOPT_BUFFERSIZE, long(m_sink ? streamReadSize : readSize));
    if (settings.trustedCertificates.isEmpty()) {
        // libcurl reads the system's bundle once and keeps it for all its connections only where no folder of
        // certificates is named beside it, as Debian's libcurl names one by default; else it reads the whole bundle
        // again for each connection. The bundle holds every certificate of the folder. (7.87)
        set(CURLOPT_CAPATH, nullptr);
    } else {
        curl_blob certificates{.data = const_cast<char *>(settings.trustedCertificates.constData()),
                               .len = size_t(settings.trustedCertificates.size()),
                               .flags = CURL_BLOB_COPY};
        set(CURLOPT_CAINFO_BLOB, &certificates);
        set(CURLOPT_CAINFO, nullptr);
        set(CURLOPT_CAPATH, nullptr);
    }

    set(CURLOPT_HEADERFUNCTION, &HttpExchange::onHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &HttpExchange::onBody);
    set(CURLOPT_WRITEDATA, this);

    const bool hasBody = request.method != "GET" && request.method != "HEAD";
    if (request.method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (hasBody) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_requestBody.size()));
        set(CURLOPT_POSTFIELDS, m_requestBody.constData());
        if (request.method != "POST")
            set(CURLOPT_CUSTOMREQUEST, request.method.constData());
    }

    curl_slist *headers = nullptr;
    const auto add = [&headers](const QByteArray &line) {
        if (curl_slist *longer = curl_slist_append(headers, line.constData()))
            headers = longer;
        else
            throw std::bad_alloc();
    };
    m_requestHeaders.reset();
    try {
        for (const auto &[name, value] : request.headers.asKeyValueRange())
            add(value.isEmpty() ? name + ';' : name + ": " + value);
        if (!hasHeader(request, "Accept-Encoding"))
            add("Accept-Encoding: gzip, deflate");
        // What every service has seen from Oryn so far.
        if (!hasHeader(request, "User-Agent"))
            add("User-Agent: Mozilla/5.0");
        if (hasBody && !hasHeader(request, "Content-Type"))
            add("Content-Type: application/x-www-form-urlencoded");
        // The body goes with the request, without waiting to be asked for.
        add("Expect:");
    } catch (...) {
        curl_slist_free_all(headers);
        throw;
    }
    m_requestHeaders.reset(headers);
    set(CURLOPT_HTTPHEADER, headers);
}

void HttpExchange::began()
{
    // A request that waits for a connection to the host waits for the others, and not for the server. The total
    // time-out is its own too, as libcurl's would be, so that a request that ends while its host's name is looked up
    // leaves the lookup in sight.
    if (!std::exchange(m_isUnderway, true)) {
        m_idle.start();
        m_total.start();
    }
}

bool HttpExchange::sending()
{
    began();
    m_idle.start();
    if (m_sends == m_mostSends) {
        // libcurl would send it once more, because the connection closed before any byte of the answer.
        m_failure = std::make_exception_ptr(HttpError(HttpError::Code::ConnectionLost));
        return false;
    }
    ++m_sends;
    m_status = 0;
    m_headers.clear();
    m_headSize = 0;
    m_headSeen = 0;
    m_sent = 0;
    m_hasHead = false;
    return true;
}

size_t HttpExchange::onHeader(char *data, size_t size, size_t count, void *self)
{
    const size_t length = size * count;
    return static_cast<HttpExchange *>(self)->takeHeader(QByteArrayView(data, qsizetype(length))) ? length : 0;
}

bool HttpExchange::takeHeader(QByteArrayView line)
{
    m_headSize += line.size();
    try {
        if (m_headSize > mostHeadSize)
            throw HttpError(HttpError::Code::BadResponse);
        // Trailers, after the body, aren't taken.
        if (m_hasHead)
            return true;
        const QByteArray text = line.toByteArray().trimmed();
        if (line.startsWith("HTTP/")) {
            // Every answer begins so, and an interim one is followed by another: only the last one's fields count.
            m_status = text.split(' ').value(1).toInt();
            m_headers.clear();
            m_lastHeader.clear();
            // Nothing that follows a change of protocol that Oryn never asks for can be read as an answer.
            if (m_status == 101)
                throw HttpError(HttpError::Code::BadResponse);
            // A server says so as it closes the connection. libcurl, which reads this as the transfer ends, then
            // keeps the connection for no other request.
            if (m_status == 408 && line.startsWith("HTTP/1"))
                m_multi.forbidReuse(m_easy);
            return true;
        }
        if (text.isEmpty()) {
            if (m_status >= 200)
                endHead();
            return true;
        }
        if (line.startsWith(' ') || line.startsWith('\t')) {
            if (!m_lastHeader.isEmpty())
                m_headers[m_lastHeader] += ' ' + text;
            return true;
        }
        const qsizetype colon = text.indexOf(':');
        if (colon > 0)
            takeField(text.first(colon).trimmed().toLower(), text.sliced(colon + 1).trimmed());
        return true;
    } catch (const std::exception &) {
        m_failure = std::current_exception();
        return false;
    }
}

void HttpExchange::takeField(const QByteArray &name, const QByteArray &value)
{
    m_lastHeader = name;
    if (name == "content-length") {
        // A server may say its length twice, but where it gives two lengths, libcurl would take the later one and
        // with it bytes of the next answer on the connection.
        for (const QByteArray &given : value.split(',')) {
            const QByteArray length = given.trimmed();
            if (m_headers.value(name, length) != length)
                throw HttpError(HttpError::Code::BadResponse);
            m_headers.insert(name, length);
        }
        return;
    }
    // As Qt gave them before: repeated fields joined, cookies a line each. Two places to go stay apart too, so that a
    // redirect can tell them from one with a comma.
    const bool isLines = name == "set-cookie" || name == "location";
    if (const auto found = m_headers.find(name); found != m_headers.end())
        *found += (isLines ? "\n" : ", ") + value;
    else
        m_headers.insert(name, value);
}

void HttpExchange::endHead()
{
    m_hasHead = true;
    if (!hasBody())
        return;
    if (const qsizetype layers = PackedBody::layersOf(m_headers.value("content-encoding")); layers > 0)
        m_packed = std::make_unique<PackedBody>(layers, safeUnpackedSize);
    // A body that is kept whole must fit, and one whose length says that it won't needn't come at all.
    const std::optional<qint64> size = length();
    if (!feedsSink() && !m_packed && size && *size > m_largestBody)
        throw HttpError(HttpError::Code::TooLarge);
}

size_t HttpExchange::onBody(char *data, size_t size, size_t count, void *self)
{
    const size_t length = size * count;
    static_cast<HttpExchange *>(self)->take(QByteArrayView(data, qsizetype(length)));
    return length;
}

void HttpExchange::take(QByteArrayView piece)
{
    const std::optional<qint64> size = length();
    if (m_unread.isEmpty()) {
        // Room for the whole turn at once, so that no byte is copied again as the turn's pieces come.
        const qsizetype most = largestTurn + (m_sink ? streamReadSize : readSize);
        const qint64 expected = size ? *size - m_received : most;
        m_unread.reserve(qsizetype(std::clamp<qint64>(expected, piece.size(), most)));
    }
    m_unread.append(piece);
    // A transfer that has its whole body ends at once: paused, it would hold on to its connection.
    const bool isWhole = size && m_received + m_unread.size() >= *size;
    if (m_unread.size() > largestTurn && !m_isPaused && !isWhole) {
        // Paused from here, and not by the answer, libcurl keeps no copy of its own: what is left of what it read
        // comes too, and it reads no more until the transfer goes on.
        m_isPaused = true;
        m_multi.pause(m_easy, true);
    }
}

void HttpExchange::afterTurn(bool connectionMoved)
{
    // Any byte of its own counts: of the head as it trickles in, of the body either way. (7.55)
    curl_off_t sent = 0;
    curl_easy_getinfo(m_easy, CURLINFO_SIZE_UPLOAD_T, &sent);
    const bool hasMoved = connectionMoved || !m_unread.isEmpty() || m_headSize != m_headSeen || sent != m_sent;
    m_headSeen = m_headSize;
    m_sent = sent;
    if (m_isUnderway && hasMoved)
        m_idle.start();
    deliver();
    goOn();
}

void HttpExchange::goOn()
{
    if (!m_isPaused)
        return;
    if (isHeldBack()) {
        // The server isn't late while the sink is behind.
        m_idle.stop();
        return;
    }
    m_isPaused = false;
    if (m_isUnderway && !m_idle.isActive())
        m_idle.start();
    // In the next turn, after whatever else waits.
    QTimer::singleShot(0, &m_idle, [this] { m_multi.pause(m_easy, false); });
}

void HttpExchange::sinkHasRoom()
{
    deliver();
    goOn();
}

void HttpExchange::sinkFailed()
{
    if (!m_multi.isRunning(m_easy) || m_failure)
        return;
    m_failure = std::make_exception_ptr(SinkGaveUp());
    m_multi.abort(m_easy, CURLE_ABORTED_BY_CALLBACK);
}

void HttpExchange::ended(int code)
{
    m_code = code;
    m_idle.stop();
    m_total.stop();
    if (code == CURLE_OK)
        deliver(true);
    // Last: the waiting task may end this exchange.
    m_ended.set();
}

void HttpExchange::deliver(bool isLast)
{
    // The last bytes go on whatever the sink's state: the transfer is over, and they are few.
    if (m_unread.isEmpty() || m_failure || (isHeldBack() && !isLast))
        return;
    try {
        const QByteArray piece = std::exchange(m_unread, {});
        m_received += piece.size();
        const QByteArray unpacked = m_packed ? m_packed->unpack(piece) : piece;
        if (!feedsSink()) {
            if (m_body.size() + unpacked.size() > m_largestBody)
                throw HttpError(HttpError::Code::TooLarge);
            m_body += unpacked;
            return;
        }
        if (!std::exchange(m_hasBegun, true))
            m_sink->begin(isPacked() ? std::nullopt : length());
        if (!unpacked.isEmpty())
            m_sink->write(unpacked);
    } catch (const std::exception &) {
        m_failure = std::current_exception();
        m_multi.abort(m_easy, CURLE_ABORTED_BY_CALLBACK);
    }
}

void HttpExchange::fail(HttpError::Code code, bool isSpoilt)
{
    // A time-out that comes after the end, but before the exchange has heard of it, is none.
    if (!m_multi.isRunning(m_easy))
        return;
    m_failure = std::make_exception_ptr(HttpError(code));
    // libcurl keeps an HTTP/2 connection whose stream it was told to stop, and would hand it the next request, and the
    // retry.
    m_multi.abort(m_easy, CURLE_ABORTED_BY_CALLBACK, isSpoilt);
}

Task<HttpResponse> HttpExchange::response(CancelToken cancel)
{
    co_await m_ended.wait(cancel);
    if (m_failure)
        std::rethrow_exception(m_failure);
    if (isOutOfDescriptors(m_easy, m_code))
        throw HttpError(HttpError::Code::TooManyFilesOpen);
    if (const auto failure = failureOf(m_code))
        throw HttpError(*failure);
    // An interim answer that nothing followed.
    if (m_status < 200 || m_status > 999)
        throw HttpError(HttpError::Code::BadResponse);
    // libcurl takes a head that the connection cut short for whole.
    if (!m_hasHead)
        throw HttpError(HttpError::Code::ConnectionLost);
    // A server that closes a connection that was kept open for a while may answer 408 to the request that it finds on
    // its way out, which it never read: for that request, the connection closed before any answer.
    if (m_status == 408 && cameOnKeptConnection())
        throw HttpError(HttpError::Code::ConnectionLost);
    if (feedsSink() && !std::exchange(m_hasBegun, true))
        m_sink->begin(isPacked() ? std::nullopt : length());
    if (m_packed && !m_packed->isWhole()) {
        // Without a length, packed data that stops short of its end is the only sign of a cut.
        throw HttpError(length() ? HttpError::Code::CannotUnpack : HttpError::Code::ConnectionLost);
    }
    HttpResponse response{.status = m_status, .headers = m_headers, .body = std::move(m_body)};
    if (m_packed || m_headers.contains("transfer-encoding"))
        response.headers.remove("content-length");
    co_return response;
}

bool HttpExchange::hasBody() const
{
    return !m_isHead && m_status >= 200 && m_status != 204 && m_status != 304;
}

std::optional<qint64> HttpExchange::length() const
{
    // Chunks say where the body ends; a length beside them doesn't count.
    if (m_headers.contains("transfer-encoding"))
        return std::nullopt;
    bool isNumber = false;
    const qint64 length = m_headers.value("content-length").toLongLong(&isNumber);
    return isNumber && length >= 0 ? std::optional(length) : std::nullopt;
}

bool HttpExchange::cameOnKeptConnection() const
{
    long connections = 0;
    long version = 0;
    curl_easy_getinfo(m_easy, CURLINFO_NUM_CONNECTS, &connections);
    curl_easy_getinfo(m_easy, CURLINFO_HTTP_VERSION, &version);
    // An HTTP/2 server answers each stream of its own, and only to a request that it read.
    return connections == 0 && (version == CURL_HTTP_VERSION_1_0 || version == CURL_HTTP_VERSION_1_1);
}
