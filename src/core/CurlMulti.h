#pragma once

#include <QTimer>
#include <QUrl>
#include <map>
#include <memory>

class QSocketNotifier;

/// libcurl's multi interface, driven by the event loop of the thread that owns it: notifiers watch its sockets and one
/// timer runs its time-outs. `Transfer`'s functions are never called from inside libcurl, so they may start and remove
/// transfers.
class CurlMulti {
public:
    class Transfer {
    public:
        /// libcurl has had a turn and may have handed the transfer some bytes. `connectionMoved` says that bytes
        /// moved on its connection, whether its own or those of another request on the same connection.
        virtual void afterTurn(bool connectionMoved) = 0;
        /// The transfer is over, with libcurl's code for how, and out of the multi handle.
        virtual void ended(int code) = 0;

    protected:
        ~Transfer() = default;
    };

    CurlMulti();
    ~CurlMulti();
    Q_DISABLE_COPY_MOVE(CurlMulti)

    /// Starts `easy`, a configured handle for `url` that stays the caller's, as `transfer` does.
    void add(void *easy, Transfer *transfer, const QUrl &url);
    /// Tells which connection `easy` is about to send on, by its local address as libcurl writes it.
    void sendsFrom(void *easy, const QByteArray &address, int port);
    /// Whether `easy` still runs. Once it doesn't, its end is on its way.
    bool isRunning(void *easy) const { return m_transfers.contains(easy); }
    /// Stops `easy`, if it still runs, and has its transfer end with `code`, from the event loop. A connection that
    /// `isSpoilt` takes no new request: it closes once the requests on it are over.
    void abort(void *easy, int code, bool isSpoilt = false);
    /// Stops `easy` at once, if it is still running; its transfer isn't told.
    void remove(void *easy);

private:
    struct Running {
        Transfer *transfer;
        QUrl url;
        /// The local end of its connection, "address port", once it sends.
        QByteArray end;
        /// Whether its connection takes no new request.
        bool isSpoilt = false;
    };
    struct Ending {
        void *easy;
        Transfer *transfer;
        int code;
    };

    static int onSocket(void *easy, int socket, int what, void *self, void *unused);
    static int onTimer(void *multi, long milliseconds, void *self);
    void watch(int socket, int what);
    void act(int socket, int events);
    void collectEnded();
    void end(void *easy, int code);
    void finish(quint64 ending);

    void *m_multi;
    QTimer m_timer;
    /// By socket. A socket that libcurl closes keeps its notifiers, switched off, for the next one of its number.
    std::map<int, std::pair<std::unique_ptr<QSocketNotifier>, std::unique_ptr<QSocketNotifier>>> m_notifiers;
    std::map<void *, Running> m_transfers;
    /// Ends wait for the event loop, so that no transfer hears of its end while libcurl is still at work.
    std::map<quint64, Ending> m_endings;
    quint64 m_nextEnding = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>();
};
