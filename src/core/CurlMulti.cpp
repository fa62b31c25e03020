#include "core/CurlMulti.h"

#include "core/Urls.h"

#include <QSocketNotifier>
#include <algorithm>
#include <arpa/inet.h>
#include <climits>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <vector>

namespace {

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
    // By default libcurl keeps four connections for each request in flight, and Oryn talks to more than ten hosts,
    // one request after another: each host keeps a connection for its next request, the installer's host its lanes'.
    // (7.16.3)
    curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, 64L);
    // As many HTTP/1.1 connections to one host as the installer has lanes; more requests wait in libcurl's queue for
    // one of them. (7.30)
    curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, 16L);
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlMulti::~CurlMulti()
{
    for (const auto &[easy, running] : m_transfers)
        curl_multi_remove_handle(m_multi, easy);
    curl_multi_cleanup(m_multi);
}

void CurlMulti::add(void *easy, Transfer *transfer, const QUrl &url)
{
    // A spoilt connection stays open while requests run on it, and libcurl would have a new request to its host share
    // it, as HTTP/2 does. (7.7)
    const bool isSpoilt = std::ranges::any_of(m_transfers, [&](const auto &entry) {
        return entry.second.isSpoilt && Urls::isSameOrigin(entry.second.url, url);
    });
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, long(isSpoilt));
    m_transfers.emplace(easy, Running{.transfer = transfer, .url = url});
    // Adding sets a time-out of zero, and the timer starts the transfer on the next turn of the event loop.
    if (curl_multi_add_handle(m_multi, easy) != CURLM_OK)
        end(easy, CURLE_OUT_OF_MEMORY);
}

void CurlMulti::sendsFrom(void *easy, const QByteArray &address, int port)
{
    if (const auto found = m_transfers.find(easy); found != m_transfers.end())
        found->second.end = endOf(address, port);
}

void CurlMulti::abort(void *easy, int code, bool isSpoilt)
{
    const auto found = m_transfers.find(easy);
    if (isSpoilt && found != m_transfers.end()) {
        // libcurl closes a connection when the last request on it that forbids its reuse is over.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        for (auto &[other, running] : m_transfers) {
            if (!running.end.isEmpty() && running.end == found->second.end) {
                curl_easy_setopt(other, CURLOPT_FORBID_REUSE, 1L);
                running.isSpoilt = true;
            }
        }
    }
    end(easy, code);
}

void CurlMulti::remove(void *easy)
{
    if (m_transfers.erase(easy) > 0)
        curl_multi_remove_handle(m_multi, easy);
    std::erase_if(m_endings, [easy](const auto &entry) { return entry.second.easy == easy; });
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

void CurlMulti::watch(int socket, int what)
{
    if (what == CURL_POLL_REMOVE && !m_notifiers.contains(socket))
        return;
    auto &[reading, writing] = m_notifiers[socket];
    if (!reading) {
        reading = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        writing = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Write);
        QObject::connect(reading.get(), &QSocketNotifier::activated, [this, socket] { act(socket, CURL_CSELECT_IN); });
        QObject::connect(writing.get(), &QSocketNotifier::activated, [this, socket] { act(socket, CURL_CSELECT_OUT); });
    }
    reading->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    writing->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
}

void CurlMulti::act(int socket, int events)
{
    // One notifier fires at a time, and a socket may be ready for more. libcurl told only that it may write would
    // write on and fail, where an answer waits that says why.
    if (socket != CURL_SOCKET_TIMEOUT)
        events |= readinessOf(socket);
    int running = 0;
    curl_multi_socket_action(m_multi, socket, events, &running);
    collectEnded();

    // The requests that share a connection share its bytes.
    const QByteArray end = socket == CURL_SOCKET_TIMEOUT ? QByteArray() : localEndOf(socket);
    std::vector<std::pair<void *, bool>> turns;
    for (const auto &[easy, running] : m_transfers)
        turns.emplace_back(easy, !end.isEmpty() && running.end == end);
    // A transfer may remove others, or itself, in its turn.
    for (const auto &[easy, moved] : turns) {
        if (const auto found = m_transfers.find(easy); found != m_transfers.end())
            found->second.transfer->afterTurn(moved);
    }
}

void CurlMulti::collectEnded()
{
    int left = 0;
    while (const CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg == CURLMSG_DONE)
            end(message->easy_handle, message->data.result);
    }
}

void CurlMulti::end(void *easy, int code)
{
    const auto found = m_transfers.find(easy);
    if (found == m_transfers.end())
        return;
    const quint64 ending = m_nextEnding++;
    m_endings.emplace(ending, Ending{easy, found->second.transfer, code});
    m_transfers.erase(found);
    curl_multi_remove_handle(m_multi, easy);
    QTimer::singleShot(0, [alive = std::weak_ptr(m_alive), this, ending] {
        if (!alive.expired())
            finish(ending);
    });
}

void CurlMulti::finish(quint64 ending)
{
    const auto found = m_endings.find(ending);
    if (found == m_endings.end())
        return;
    const Ending over = found->second;
    m_endings.erase(found);
    // Last: the transfer may end this multi with it.
    over.transfer->ended(over.code);
}
