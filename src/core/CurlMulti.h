#pragma once

#include <QTimer>
#include <QUrl>
#include <curl/curl.h>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>

class QSocketNotifier;

/// libcurl's multi interface, driven by the event loop of the thread that owns it: notifiers watch its sockets and one
/// timer runs its time-outs. `afterTurn` and `ended` are never called from inside libcurl, so they may start and remove
/// transfers.
///
/// Requests wait in a queue of their origin's own and go to libcurl only as it can start them. libcurl's own queue is
/// one for all hosts, and there a host whose connections are all busy holds up the requests to every other.
class CurlMulti {
public:
    class Transfer {
    public:
        /// The request has left the queue for a connection: it looks up its host's name, connects, or is given a
        /// connection. From inside libcurl.
        virtual void began() = 0;
        /// The request is about to go out on a connection, once more; false stops it. From inside libcurl.
        virtual bool sending() = 0;
        /// libcurl has had a turn and may have handed the transfer some bytes. `connectionMoved` says that bytes moved
        /// on its connection while that connection is its own alone, as it is over HTTP/1.x: over HTTP/2, what moves
        /// on a connection may belong to any of the requests that share it.
        virtual void afterTurn(bool connectionMoved) = 0;
        /// The transfer is over, with libcurl's code for how, and out of the multi handle.
        virtual void ended(int code) = 0;

    protected:
        ~Transfer() = default;
    };

    CurlMulti();
    ~CurlMulti();
    Q_DISABLE_COPY_MOVE(CurlMulti)

    /// Starts `easy`, a configured handle for `url`, once its origin can take it. `transfer` stays the caller's, and
    /// `easy` too until `release`.
    void add(void *easy, Transfer *transfer, const QUrl &url);
    /// Whether `easy` still runs. Once it doesn't, its end is on its way.
    bool isRunning(void *easy) const;
    /// Stops `easy`, if it still runs, and has its transfer end with `code`, from the event loop. A connection that
    /// `isSpoilt` takes no new request: it closes once the requests on it are over. One that was still being made
    /// takes the requests that wait to share it along, timed out.
    void abort(void *easy, int code, bool isSpoilt = false);
    /// Stops `easy` at once, if it is still running, without telling its transfer, and cleans it up: at once, or once
    /// the lookup of its host's name that it started is over.
    void release(void *easy);
    /// Has `easy` take no more of its answer for now, or go on. From inside libcurl too.
    void pause(void *easy, bool isPaused);
    /// Has the connection of `easy` close once `easy` is over, and with it any other requests on it. From inside
    /// libcurl too.
    void forbidReuse(void *easy);

private:
    enum class Stage {
        /// In its origin's queue.
        Queued,
        /// With libcurl, which hasn't started it yet.
        Handed,
        LookingUp,
        Connecting,
        /// On a connection.
        Sent,
        /// Over for its transfer, while the lookup that it started goes on.
        Abandoned,
    };
    /// Whether the requests to an origin share their connections.
    enum class Sharing { Unknown, Serial, Multiplexed };
    struct Running;
    struct Origin {
        std::list<Running *> waiting;
        Sharing sharing = Sharing::Unknown;
        /// With libcurl, for a connection that they hold or will.
        int handed = 0;
        /// Of those, the ones that have no connection yet.
        int opening = 0;
        int generation = 0;
        /// By generation, the running requests on spoilt connections.
        int spoilt[2] = {};
    };
    struct Running {
        CurlMulti *multi;
        void *easy;
        /// Null once it has been told of its end.
        Transfer *transfer;
        QByteArray origin;
        Origin *place;
        bool isAddress;
        bool isHttps;
        /// Tells it from a later request whose handle has the same address.
        quint64 serial = 0;
        Stage stage = Stage::Queued;
        /// Its place in its origin's queue, while it waits there.
        std::list<Running *>::iterator queued;
        /// The local end of its connection, "address port", once it sends.
        QByteArray end;
        /// Whether its connection is to close once it is over, whatever the connections kept.
        bool forbidsReuse = false;
        /// Whether its connection takes no new request.
        bool isSpoilt = false;
        /// The connections that it may share, of those to its origin.
        int generation = 0;
        /// Its lookup was put off, and libcurl ends it only to have it wait in the queue again.
        bool isDeferred = false;
        /// Whether this multi cleans it up.
        bool isReleased = false;
    };
    struct Ending {
        Transfer *transfer;
        int code;
        quint64 serial;
    };

    static int onSocket(void *easy, int socket, int what, void *self, void *unused);
    static int onTimer(void *multi, long milliseconds, void *self);
    static int onLookup(void *, void *, void *running);
    static int onOpen(void *running, int socket, int purpose);
    static int onSend(void *running, char *, char *localAddress, int, int localPort);
    static int onPush(void *, void *, size_t, void *, void *);
    static curl_socket_t onOpenSocket(void *self, curlsocktype purpose, curl_sockaddr *address);
    static int onCloseSocket(void *self, curl_socket_t socket);
    static int onProgress(void *running, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    void watch(int socket, int what);
    void act(int socket, int events);
    void collectEnded();
    /// `isStopped` where Oryn ends it, and not libcurl.
    void end(void *easy, int code, bool isStopped);
    void finish(void *easy, quint64 serial);

    bool looksUp(Running &running);
    bool opens(Running &running);
    bool sends(Running &running, const QByteArray &end);
    void setStage(Running &running, Stage stage);
    void learnSharing();
    void pump(Origin &origin);
    void pumpAll();
    void hand(Running &running);
    void enqueue(Running &running, bool isFirst = false);
    void dequeue(Running &running);
    void requeue(Running &running);
    void remove(void *easy);
    void abandon(Running &running);
    void drop(Running &running);
    void forget(Running &running);
    struct Idle {
        /// Those that no request waits for.
        int unwanted = 0;
        /// Those to one origin, wanted or not.
        int ofOrigin = 0;
    };
    /// The connections that no request holds, which libcurl doesn't watch, and those of them that no request to their
    /// origin waits to take.
    Idle idleConnections(const Origin *origin = nullptr);
    /// The local end of a socket of libcurl's, as `sends` is told it.
    QByteArray endOfSocket(int socket);
    /// From inside libcurl, as a transfer tells of its progress.
    void keepIdleTo(Running &running);

    void *m_multi;
    QTimer m_timer;
    struct Watch {
        std::unique_ptr<QSocketNotifier> reading;
        std::unique_ptr<QSocketNotifier> writing;
        bool wantsToWrite = false;
        /// The socket has room that libcurl can't use, as over HTTP/2 where the server's window is shut: its writing
        /// notifier stays off until something comes on it, libcurl changes what it waits for, or a time-out.
        bool isHeld = false;
        /// Whether libcurl waits for anything on it: a connection that no request uses, or one whose only request
        /// is paused, it doesn't watch.
        bool isWatched = false;
    };
    /// Whether a turn that the socket's room alone started moved none of the requests on it.
    bool movedNothing(int socket, int events, quint64 changesBefore, std::optional<qint64> uploadedBefore,
                      const QByteArray &end) const;
    /// What the uploads on the connection sent, where any of them has more to send.
    std::optional<qint64> uploadedOn(const QByteArray &end) const;
    void hold(Watch &watched, bool isHeld);

    /// By socket. A socket that libcurl closes keeps its notifiers, switched off, for the next one of its number.
    std::map<int, Watch> m_notifiers;
    struct Socket {
        /// Its local end, once it was asked for.
        QByteArray end;
        /// Where its connection goes, once a request went out on it.
        const Origin *origin = nullptr;
    };
    /// The sockets of libcurl's connections that are open, those that it tries and gives up on among them.
    std::map<int, Socket> m_sockets;
    /// The requests that take no more of their answers for now: libcurl doesn't watch their connections either.
    std::set<Running *> m_paused;
    /// How often libcurl changed what it waits for on a socket: a turn in which it didn't left the socket as it was.
    quint64 m_watchChanges = 0;
    std::map<void *, Running> m_transfers;
    /// Those that have left their origins' queues, by age: what a turn of libcurl's may concern, however many wait.
    std::map<quint64, Running *> m_active;
    std::map<QByteArray, Origin> m_origins;
    /// With libcurl, all origins together.
    int m_handed = 0;
    /// Lookups that run, those of abandoned requests among them: each holds a thread and a few descriptors.
    int m_lookups = 0;
    /// By handle. Ends wait for the event loop, so that no transfer hears of its end while libcurl is still at work.
    std::map<void *, Ending> m_endings;
    quint64 m_nextSerial = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>();
};
