#include "core/CurlMulti.h"

#include <QSocketNotifier>
#include <algorithm>
#include <arpa/inet.h>
#include <climits>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

/// As many HTTP/1.1 connections to one host as the installer has lanes.
constexpr int mostOriginConnections = 16;
/// Idle connections kept beside those in use. Oryn talks to more than ten hosts, one request after another: each host
/// keeps a connection for its next request, the installer's host its lanes'.
constexpr int keptIdleConnections = 64;
/// As libcurl's limit on the connections that it keeps, one that it never reaches.
constexpr long noLimit = 1L << 30;
/// Requests on one HTTP/2 connection, where the server sets no lower limit: a burst of a thousand shares one.
constexpr long mostStreams = 1000;
/// Lookups of host names at once. Each holds a thread and a few descriptors until the system's name servers answer,
/// which one that a request left behind still does.
constexpr int mostLookups = 32;
/// A lookup that a request left behind is waited for this long at most, then left to end by itself.
constexpr int longestAbandonedLookupMs = 60'000;

QByteArray endOf(const QByteArray &address, int port)
{
    return address + ' ' + QByteArray::number(port);
}

/// The socket's own address and port, in the form that libcurl tells them.
QByteArray localEndOf(int socket)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto &ip4 = reinterpret_cast<const sockaddr_in &>(address);
        inet_ntop(AF_INET, &ip4.sin_addr, text, sizeof text);
        return endOf(text, ntohs(ip4.sin_port));
    }
    if (address.ss_family == AF_INET6) {
        const auto &ip6 = reinterpret_cast<const sockaddr_in6 &>(address);
        inet_ntop(AF_INET6, &ip6.sin6_addr, text, sizeof text);
        return endOf(text, ntohs(ip6.sin6_port));
    }
    return {};
}

/// All that `socket` is ready for, as libcurl takes it.
int readinessOf(int socket)
{
    pollfd ready{.fd = socket, .events = POLLIN | POLLOUT, .revents = 0};
    if (poll(&ready, 1, 0) <= 0)
        return 0;
    return ((ready.revents & (POLLIN | POLLHUP)) ? CURL_CSELECT_IN : 0)
         | ((ready.revents & POLLOUT) ? CURL_CSELECT_OUT : 0) | ((ready.revents & POLLERR) ? CURL_CSELECT_ERR : 0);
}

QByteArray originOf(const QUrl &url)
{
    const int port = url.port(url.scheme() == "https" ? 443 : 80);
    return url.scheme().toLatin1() + "://" + url.host(QUrl::FullyEncoded).toLatin1() + ':' + QByteArray::number(port);
}

/// Whether the host is given as an address, which needs no lookup.
bool isAddress(const QUrl &url)
{
    const QByteArray host = url.host().toLatin1();
    in6_addr address{};
    return inet_pton(AF_INET, host.constData(), &address) == 1 || inet_pton(AF_INET6, host.constData(), &address) == 1;
}

size_t refuse(char *, size_t, size_t, void *)
{
    return 0;
}

void initialiseOnce()
{
    // libcurl's global state must be made before any thread uses it, and only once.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK)
        throw std::bad_alloc();
}

} // namespace

CurlMulti::CurlMulti()
{
    initialiseOnce();
    m_multi = curl_multi_init();
    if (!m_multi)
        throw std::bad_alloc();
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlMulti::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlMulti::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    // By default libcurl keeps four connections for each request in flight. It keeps to its limit only as a connection
    // is given back, closing the one idle longest, which may be one that a request to its host waits for, and the
    // limit counts the connections in use too: `keepIdleTo` keeps to Oryn's in its place. (7.16.3)
    curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, noLimit);
    // The origins' queues keep to this too; libcurl's stays empty. (7.30)
    curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, long(mostOriginConnections));
    // libcurl's own limit is 100, and it keeps to a server's lower one. (7.67)
    curl_multi_setopt(m_multi, CURLMOPT_MAX_CONCURRENT_STREAMS, mostStreams);
    // Without a function of its own libcurl forbids pushes, and a server that pushes all the same breaks the
    // connection, and with it the requests on it. With one, each push is refused alone. (7.44)
    curl_multi_setopt(m_multi, CURLMOPT_PUSHFUNCTION, &CurlMulti::onPush);
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlMulti::~CurlMulti()
{
    for (const auto &[easy, running] : m_transfers) {
        if (running.stage != Stage::Queued)
            remove(easy);
        if (running.isReleased)
            curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(m_multi);
}

void CurlMulti::add(void *easy, Transfer *transfer, const QUrl &url)
{
    const QByteArray origin = originOf(url);
    Origin &place = m_origins[origin];
    // Plain http is HTTP/1.x alone.
    if (url.scheme() == "http")
        place.sharing = Sharing::Serial;
    Running &running = m_transfers
                           .insert_or_assign(easy, Running{.multi = this,
                                                           .easy = easy,
                                                           .transfer = transfer,
                                                           .origin = origin,
                                                           .place = &place,
                                                           .isAddress = isAddress(url),
                                                           .isHttps = url.scheme() == "https",
                                                           .serial = m_nextSerial++})
                           .first->second;
    // What a request does first once it leaves the queue for a connection: looks up its host's name, makes a socket,
    // or, on a connection that it is given, sends. (7.59, 7.16, 7.80)
    curl_easy_setopt(easy, CURLOPT_RESOLVER_START_FUNCTION, &CurlMulti::onLookup);
    curl_easy_setopt(easy, CURLOPT_RESOLVER_START_DATA, &running);
    curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, &CurlMulti::onOpen);
    curl_easy_setopt(easy, CURLOPT_SOCKOPTDATA, &running);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &CurlMulti::onSend);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, &running);
    // The sockets of its connections are counted here, as this multi outlives them, and it tells of its progress a
    // last time as it gives its connection back. (7.17.1, 7.21.7, 7.32)
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &CurlMulti::onOpenSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &CurlMulti::onCloseSocket);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlMulti::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &running);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    enqueue(running);
    pump(place);
}

bool CurlMulti::isRunning(void *easy) const
{
    const auto found = m_transfers.find(easy);
    return found != m_transfers.end() && found->second.transfer;
}

void CurlMulti::abort(void *easy, int code, bool isSpoilt)
{
    const auto found = m_transfers.find(easy);
    if (isSpoilt && found != m_transfers.end()) {
        Running &stopped = found->second;
        const bool isOpening =
            stopped.stage == Stage::Handed || stopped.stage == Stage::LookingUp || stopped.stage == Stage::Connecting;
        if (isOpening && stopped.place->sharing != Sharing::Serial) {
            // Those that wait to share the connection that went quiet before it was made wait for the same silent
            // server. Left to make it again one after another, each would wait out the tries of those before it, and a
            // request behind a few others would fail only after several times its own.
            for (Running *waiting : std::list(stopped.place->waiting))
                end(waiting->easy, CURLE_OPERATION_TIMEDOUT, true);
        }
        // libcurl closes a connection when the last request on it that forbids its reuse is over.
        forbidReuse(easy);
        for (const auto &[serial, running] : m_active) {
            if (!running->end.isEmpty() && running->end == found->second.end && !running->isSpoilt) {
                forbidReuse(running->easy);
                running->isSpoilt = true;
                ++running->place->spoilt[running->generation];
            }
        }
    }
    end(easy, code, true);
}

void CurlMulti::release(void *easy)
{
    m_endings.erase(easy);
    const auto found = m_transfers.find(easy);
    if (found == m_transfers.end()) {
        curl_easy_cleanup(easy);
        return;
    }
    Running &running = found->second;
    running.transfer = nullptr;
    if (running.stage == Stage::LookingUp)
        abandon(running);
    if (running.stage == Stage::Abandoned) {
        // The lookup's end stops the transfer before it would connect; until then nothing of what its request owned
        // may be read.
        running.isReleased = true;
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, nullptr);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(0));
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &refuse);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &refuse);
        return;
    }
    Origin &place = *running.place;
    if (running.stage == Stage::Queued)
        dequeue(running);
    else
        remove(easy);
    forget(running);
    curl_easy_cleanup(easy);
    pump(place);
}

int CurlMulti::onSocket(void *, int socket, int what, void *self, void *)
{
    static_cast<CurlMulti *>(self)->watch(socket, what);
    return 0;
}

int CurlMulti::onTimer(void *, long milliseconds, void *self)
{
    auto &multi = *static_cast<CurlMulti *>(self);
    multi.m_timer.stop();
    if (milliseconds == 0) {
        // Work to do now, but not from inside libcurl: a posted call, which doesn't wait for the timers' turn.
        QTimer::singleShot(0, &multi.m_timer, [&multi] { multi.act(CURL_SOCKET_TIMEOUT, 0); });
    } else if (milliseconds > 0) {
        multi.m_timer.start(int(std::min(milliseconds, long(INT_MAX))));
    }
    return 0;
}

int CurlMulti::onLookup(void *, void *, void *running)
{
    auto &started = *static_cast<Running *>(running);
    return started.multi->looksUp(started) ? 0 : 1;
}

int CurlMulti::onOpen(void *running, int, int)
{
    auto &opening = *static_cast<Running *>(running);
    return opening.multi->opens(opening) ? CURL_SOCKOPT_OK : CURL_SOCKOPT_ERROR;
}

int CurlMulti::onSend(void *running, char *, char *localAddress, int, int localPort)
{
    auto &sending = *static_cast<Running *>(running);
    return sending.multi->sends(sending, endOf(localAddress, localPort)) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

int CurlMulti::onPush(void *, void *, size_t, void *, void *)
{
    return CURL_PUSH_DENY;
}

curl_socket_t CurlMulti::onOpenSocket(void *self, curlsocktype, curl_sockaddr *address)
{
    // As libcurl makes them.
    const int made = socket(address->family, address->socktype, address->protocol);
    if (made < 0)
        return CURL_SOCKET_BAD;
    static_cast<CurlMulti *>(self)->m_sockets.emplace(made, Socket());
    return made;
}

int CurlMulti::onCloseSocket(void *self, curl_socket_t socket)
{
    static_cast<CurlMulti *>(self)->m_sockets.erase(socket);
    return close(socket);
}

int CurlMulti::onProgress(void *running, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto &reporting = *static_cast<Running *>(running);
    reporting.multi->keepIdleTo(reporting);
    return 0;
}

bool CurlMulti::looksUp(Running &running)
{
    if (!running.transfer)
        return false;
    if (!running.isAddress) {
        if (m_lookups >= mostLookups) {
            // libcurl ends a request whose lookup doesn't start, and it waits in its queue for another's to end.
            running.isDeferred = true;
            return false;
        }
        setStage(running, Stage::LookingUp);
    }
    running.transfer->began();
    return true;
}

bool CurlMulti::opens(Running &running)
{
    if (!running.transfer)
        return false;
    if (running.stage != Stage::Connecting) {
        // Also where libcurl sends the request again on a new connection.
        running.end.clear();
        setStage(running, Stage::Connecting);
    }
    running.transfer->began();
    return true;
}

bool CurlMulti::sends(Running &running, const QByteArray &end)
{
    if (!running.transfer)
        return false;
    const bool isShared = std::ranges::any_of(m_active, [&](const auto &entry) {
        return entry.second->stage == Stage::Sent && entry.second->end == end && entry.second->origin == running.origin;
    });
    if (isShared)
        running.place->sharing = Sharing::Multiplexed;
    running.end = end;
    for (auto &[socket, record] : m_sockets) {
        if (endOfSocket(socket) == end)
            record.origin = running.place;
    }
    setStage(running, Stage::Sent);
    return running.transfer->sending();
}

void CurlMulti::setStage(Running &running, Stage stage)
{
    const auto isHanded = [](Stage given) { return given != Stage::Queued && given != Stage::Abandoned; };
    const auto isOpening = [](Stage given) {
        return given == Stage::Handed || given == Stage::LookingUp || given == Stage::Connecting;
    };
    const auto isLookingUp = [](Stage given) { return given == Stage::LookingUp || given == Stage::Abandoned; };
    Origin &place = *running.place;
    const int handed = int(isHanded(stage)) - int(isHanded(running.stage));
    place.handed += handed;
    m_handed += handed;
    place.opening += int(isOpening(stage)) - int(isOpening(running.stage));
    m_lookups += int(isLookingUp(stage)) - int(isLookingUp(running.stage));
    if (running.isSpoilt && isHanded(running.stage) && !isHanded(stage)) {
        --place.spoilt[running.generation];
        running.isSpoilt = false;
    }
    if (stage == Stage::Queued)
        m_active.erase(running.serial);
    else
        m_active.emplace(running.serial, &running);
    running.stage = stage;
}

void CurlMulti::abandon(Running &running)
{
    setStage(running, Stage::Abandoned);
    QTimer::singleShot(longestAbandonedLookupMs, &m_timer, [this, easy = running.easy, serial = running.serial] {
        const auto found = m_transfers.find(easy);
        if (found != m_transfers.end() && found->second.serial == serial && found->second.stage == Stage::Abandoned)
            drop(found->second);
    });
}

void CurlMulti::drop(Running &running)
{
    void *easy = running.easy;
    const bool isReleased = running.isReleased;
    Origin &place = *running.place;
    remove(easy);
    forget(running);
    if (isReleased)
        curl_easy_cleanup(easy);
    pump(place);
    pumpAll();
}

void CurlMulti::forget(Running &running)
{
    m_paused.erase(&running);
    setStage(running, Stage::Queued);
    m_transfers.erase(running.easy);
}

void CurlMulti::learnSharing()
{
    for (const auto &[serial, running] : m_active) {
        if (running->stage != Stage::Sent || running->place->sharing == Sharing::Serial || !running->isHttps)
            continue;
        // (7.50)
        long version = 0;
        curl_easy_getinfo(running->easy, CURLINFO_HTTP_VERSION, &version);
        if (version == CURL_HTTP_VERSION_2_0)
            running->place->sharing = Sharing::Multiplexed;
        else if (version == CURL_HTTP_VERSION_1_0 || version == CURL_HTTP_VERSION_1_1)
            running->place->sharing = Sharing::Serial;
    }
}

void CurlMulti::pump(Origin &place)
{
    while (!place.waiting.empty()) {
        Running &next = *place.waiting.front();
        if (next.isDeferred && m_lookups >= mostLookups)
            return;
        // A request to an origin whose connections may be shared waits for the one that is being made, as libcurl
        // would have it wait, which it does in its one queue for all.
        const bool mayStart =
            place.sharing == Sharing::Serial ? place.handed < mostOriginConnections : place.opening == 0;
        if (!mayStart)
            return;
        dequeue(next);
        hand(next);
    }
}

void CurlMulti::pumpAll()
{
    for (auto &[origin, place] : m_origins) {
        if (!place.waiting.empty())
            pump(place);
    }
}

void CurlMulti::hand(Running &running)
{
    Origin &place = *running.place;
    running.isDeferred = false;
    // A spoilt connection stays open while requests run on it, and libcurl would have a new request to its host share
    // it, as HTTP/2 does: new requests make connections of a generation of their own, which they share.
    if (place.spoilt[place.generation] > 0 && place.spoilt[1 - place.generation] == 0)
        place.generation = 1 - place.generation;
    running.generation = place.generation;
    if (running.isHttps) {
        // libcurl shares a connection only between requests with the same TLS settings, and either of these is the
        // highest version that the library has. (7.54)
        curl_easy_setopt(running.easy, CURLOPT_SSLVERSION,
                         long(running.generation == 0 ? CURL_SSLVERSION_MAX_NONE : CURL_SSLVERSION_MAX_DEFAULT));
    }
    // Where both generations linger, a connection of its own. (7.7)
    curl_easy_setopt(running.easy, CURLOPT_FRESH_CONNECT, long(place.spoilt[running.generation] > 0));
    setStage(running, Stage::Handed);
    // Adding sets a time-out of zero, and the timer starts the transfer on the next turn of the event loop.
    if (curl_multi_add_handle(m_multi, running.easy) != CURLM_OK)
        end(running.easy, CURLE_OUT_OF_MEMORY, true);
}

void CurlMulti::enqueue(Running &running, bool isFirst)
{
    auto &waiting = running.place->waiting;
    running.queued = waiting.insert(isFirst ? waiting.begin() : waiting.end(), &running);
}

void CurlMulti::dequeue(Running &running)
{
    running.place->waiting.erase(running.queued);
}

void CurlMulti::requeue(Running &running)
{
    remove(running.easy);
    setStage(running, Stage::Queued);
    enqueue(running, true);
}

void CurlMulti::remove(void *easy)
{
    // What comes for a paused transfer waits in buffers of its handle's. libcurl 7.88 doesn't always free them as it
    // removes a handle that is still paused: over HTTP/2, with more transfers than the server takes streams, megabytes
    // were lost for each few hundred cancels. Handed over first, and refused, they are freed at once.
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &refuse);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &refuse);
    pause(easy, false);
    curl_multi_remove_handle(m_multi, easy);
}

void CurlMulti::watch(int socket, int what)
{
    if (what == CURL_POLL_REMOVE && !m_notifiers.contains(socket))
        return;
    ++m_watchChanges;
    Watch &watched = m_notifiers[socket];
    if (!watched.reading) {
        watched.reading = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        watched.writing = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Write);
        QObject::connect(watched.reading.get(), &QSocketNotifier::activated,
                         [this, socket] { act(socket, CURL_CSELECT_IN); });
        QObject::connect(watched.writing.get(), &QSocketNotifier::activated,
                         [this, socket] { act(socket, CURL_CSELECT_OUT); });
    }
    watched.isWatched = what != CURL_POLL_REMOVE;
    watched.reading->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    watched.wantsToWrite = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
    hold(watched, false);
}

void CurlMulti::hold(Watch &watched, bool isHeld)
{
    watched.isHeld = isHeld;
    watched.writing->setEnabled(watched.wantsToWrite && !isHeld);
}

std::optional<qint64> CurlMulti::uploadedOn(const QByteArray &end) const
{
    qint64 sent = 0;
    bool isUploading = false;
    for (const auto &[serial, running] : m_active) {
        if (running->end != end)
            continue;
        // (7.55)
        curl_off_t body = 0;
        curl_off_t whole = 0;
        curl_easy_getinfo(running->easy, CURLINFO_SIZE_UPLOAD_T, &body);
        curl_easy_getinfo(running->easy, CURLINFO_CONTENT_LENGTH_UPLOAD_T, &whole);
        sent += body;
        isUploading = isUploading || whole > body;
    }
    return isUploading ? std::optional(sent) : std::nullopt;
}

bool CurlMulti::movedNothing(int socket, int events, quint64 changesBefore, std::optional<qint64> uploadedBefore,
                             const QByteArray &end) const
{
    return events == CURL_CSELECT_OUT && uploadedBefore && m_watchChanges == changesBefore && !end.isEmpty()
        && m_notifiers.contains(socket) && uploadedOn(end) == uploadedBefore;
}

void CurlMulti::act(int socket, int events)
{
    // One notifier fires at a time, and a socket may be ready for more. libcurl told only that it may write would
    // write on and fail, where an answer waits that says why.
    const auto watched = m_notifiers.find(socket);
    if (socket != CURL_SOCKET_TIMEOUT
        && (events != CURL_CSELECT_IN || watched == m_notifiers.end() || watched->second.wantsToWrite))
        events |= readinessOf(socket);
    // Over HTTP/1.x, the bytes of a connection are those of the one request on it.
    const QByteArray end = socket == CURL_SOCKET_TIMEOUT ? QByteArray() : endOfSocket(socket);
    const quint64 changesBefore = m_watchChanges;
    // Only an upload can wait for room that it can't use; what else libcurl writes it writes while it can.
    const std::optional<qint64> uploadedBefore = events == CURL_CSELECT_OUT ? uploadedOn(end) : std::nullopt;
    int running = 0;
    curl_multi_socket_action(m_multi, socket, events, &running);
    if (movedNothing(socket, events, changesBefore, uploadedBefore, end)) {
        // Else it would fire again at once, for as long as the server keeps its window shut.
        hold(m_notifiers.at(socket), true);
    } else if (socket == CURL_SOCKET_TIMEOUT) {
        // A time-out may have had libcurl put more on a connection, and a held socket wait for room for it.
        for (auto &[each, watched] : m_notifiers) {
            if (watched.isHeld)
                hold(watched, false);
        }
    } else if (const auto found = m_notifiers.find(socket); found != m_notifiers.end() && found->second.isHeld) {
        hold(found->second, false);
    }
    collectEnded();
    learnSharing();

    std::vector<std::pair<void *, bool>> turns;
    for (const auto &[serial, running] : m_active) {
        if (running->transfer) {
            turns.emplace_back(running->easy,
                               !end.isEmpty() && running->end == end && running->place->sharing == Sharing::Serial);
        }
    }
    // A transfer may remove others, or itself, in its turn.
    for (const auto &[easy, moved] : turns) {
        if (const auto found = m_transfers.find(easy); found != m_transfers.end() && found->second.transfer)
            found->second.transfer->afterTurn(moved);
    }
    pumpAll();
}

CurlMulti::Idle CurlMulti::idleConnections(const Origin *origin)
{
    std::set<QByteArray> held;
    for (const Running *paused : m_paused) {
        if (paused->stage == Stage::Sent)
            held.insert(paused->end);
    }
    std::map<const Origin *, int> idle;
    for (const auto &[socket, record] : m_sockets) {
        if (const auto found = m_notifiers.find(socket); found != m_notifiers.end() && found->second.isWatched)
            continue;
        if (!held.contains(endOfSocket(socket)))
            ++idle[record.origin];
    }
    Idle count{.ofOrigin = idle[origin]};
    for (const auto &[to, connections] : idle) {
        // A busy host's connection is idle between one request and the next, which waits to take it.
        const int wanted = to ? int(to->waiting.size()) + to->opening : 0;
        count.unwanted += std::max(0, connections - wanted);
    }
    return count;
}

QByteArray CurlMulti::endOfSocket(int socket)
{
    const auto found = m_sockets.find(socket);
    if (found == m_sockets.end())
        return localEndOf(socket);
    if (found->second.end.isEmpty())
        found->second.end = localEndOf(socket);
    return found->second.end;
}

void CurlMulti::keepIdleTo(Running &running)
{
    // libcurl tells of a transfer's progress a last time just before it gives the transfer's connection back, and
    // where as many connections as are kept are idle already, and no request to its host waits for this one, it closes
    // it instead.
    bool closes = running.forbidsReuse;
    if (!closes) {
        const Idle idle = idleConnections(running.place);
        const bool isWanted = int(running.place->waiting.size()) + running.place->opening > idle.ofOrigin;
        closes = !isWanted && idle.unwanted >= keptIdleConnections;
    }
    curl_easy_setopt(running.easy, CURLOPT_FORBID_REUSE, long(closes));
}

void CurlMulti::pause(void *easy, bool isPaused)
{
    if (const auto found = m_transfers.find(easy); found != m_transfers.end()) {
        if (isPaused)
            m_paused.insert(&found->second);
        else
            m_paused.erase(&found->second);
    }
    curl_easy_pause(easy, isPaused ? CURLPAUSE_RECV : CURLPAUSE_CONT);
}

void CurlMulti::forbidReuse(void *easy)
{
    if (const auto found = m_transfers.find(easy); found != m_transfers.end())
        found->second.forbidsReuse = true;
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
}

void CurlMulti::collectEnded()
{
    int left = 0;
    while (const CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg == CURLMSG_DONE)
            end(message->easy_handle, message->data.result, false);
    }
}

void CurlMulti::end(void *easy, int code, bool isStopped)
{
    const auto found = m_transfers.find(easy);
    if (found == m_transfers.end())
        return;
    Running &running = found->second;
    if (running.isDeferred && !isStopped) {
        requeue(running);
        return;
    }
    if (running.stage == Stage::Abandoned) {
        // Its lookup is over.
        drop(running);
        return;
    }
    Transfer *transfer = std::exchange(running.transfer, nullptr);
    if (!transfer)
        return;
    const quint64 serial = running.serial;
    if (isStopped && running.stage == Stage::LookingUp) {
        // Removed now, libcurl would leave the lookup to end by itself, out of sight; it stays until it is over, and
        // connects nowhere.
        abandon(running);
    } else if (running.stage == Stage::Queued) {
        dequeue(running);
        m_transfers.erase(found);
    } else {
        remove(easy);
        Origin &place = *running.place;
        forget(running);
        pump(place);
    }
    m_endings.insert_or_assign(easy, Ending{transfer, code, serial});
    QTimer::singleShot(0, [alive = std::weak_ptr(m_alive), this, easy, serial] {
        if (!alive.expired())
            finish(easy, serial);
    });
}

void CurlMulti::finish(void *easy, quint64 serial)
{
    const auto found = m_endings.find(easy);
    if (found == m_endings.end() || found->second.serial != serial)
        return;
    const Ending over = found->second;
    m_endings.erase(found);
    // Last: the transfer may end this multi with it.
    over.transfer->ended(over.code);
}
