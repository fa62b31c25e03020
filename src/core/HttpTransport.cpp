#include "core/HttpTransport.h"

#include "core/Async.h"
#include "core/Mailbox.h"
#include "core/SinkFlow.h"

#include <QEventLoop>
#include <QThread>
#include <future>
#include <map>
#include <semaphore>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// The longest that handing answers back may take of the caller's thread in one turn of its event loop, a quarter of
/// a frame: a thousand answers that come at once are taken over a few turns.
constexpr auto longestHandOver = 4ms;

/// An attempt as it goes from one thread to the other. Its failure crosses as a value, and the exception is made anew
/// on the caller's side, so that no exception is ever shared between threads.
struct Outcome {
    std::optional<HttpResponse> response;
    std::optional<HttpError::Code> code;
    /// Where the failure was no HttpError.
    QString otherFailure;
    int sends = 0;
};

Outcome outcomeOf(HttpAttempt attempt)
{
    Outcome outcome{.response = std::move(attempt.response), .sends = attempt.sends};
    if (!attempt.failure)
        return outcome;
    try {
        std::rethrow_exception(attempt.failure);
    } catch (const HttpError &error) {
        outcome.code = error.code;
    } catch (const std::exception &error) {
        outcome.otherFailure = errorText(error);
    } catch (...) {
        // Nothing else is thrown below; should it be, the request fails rather than never ends.
        outcome.code = HttpError::Code::BadResponse;
    }
    return outcome;
}

HttpAttempt attemptOf(Outcome outcome)
{
    HttpAttempt attempt{.response = std::move(outcome.response), .sends = outcome.sends};
    if (outcome.code)
        attempt.failure = std::make_exception_ptr(HttpError(*outcome.code));
    else if (!outcome.otherFailure.isEmpty())
        attempt.failure = std::make_exception_ptr(Error(outcome.otherFailure));
    return attempt;
}

} // namespace

/// Runs an event loop for one object, the worker, then deletes the object on it. Unlike a QThread's, its end is waited
/// for whole: once the destructor returns, what libcurl and OpenSSL keep for the thread is gone too, and nothing of it
/// can be left for the end of the process to find.
class HttpTransport::Thread {
public:
    explicit Thread(Mailbox *resident)
        : m_resident(resident)
    {
        m_thread = std::thread([this] { run(); });
        // Only the thread that an object is on can move it.
        m_resident->moveToThread(m_adopted.get_future().get());
        m_moved.release();
    }

    ~Thread()
    {
        m_resident->post([this] { m_loop->quit(); });
        m_thread.join();
    }

    Q_DISABLE_COPY_MOVE(Thread)

private:
    void run()
    {
        // The loop's dispatcher is made here, with the descriptors that it needs, while they are to spare: a caller
        // that later runs out of them is still told so by this thread.
        QEventLoop loop;
        m_loop = &loop;
        QThread::currentThread()->setObjectName("HTTP");
        m_adopted.set_value(QThread::currentThread());
        m_moved.acquire();
        loop.exec();
        delete m_resident;
    }

    Mailbox *const m_resident;
    std::promise<QThread *> m_adopted;
    std::binary_semaphore m_moved{0};
    QEventLoop *m_loop = nullptr;
    std::thread m_thread;
};

/// On the caller's thread: takes what the worker hands back, and runs the callers' sinks.
class HttpTransport::Inbox : public Mailbox {
public:
    Inbox()
        : Mailbox(longestHandOver)
    {
    }

    void setWorker(Worker *worker) { m_worker = worker; }

    /// Keeps what the worker hands back for request `id` until `close`.
    Event open(quint64 id, const BodySink *sink)
    {
        return m_pending.emplace(id, Pending{.sink = sink}).first->second.done;
    }

    Attempt close(quint64 id)
    {
        const auto found = m_pending.find(id);
        Attempt attempt = std::move(found->second.attempt);
        m_pending.erase(found);
        return attempt;
    }

    /// Calls on the worker, which go to its thread together once this turn of the event loop is over: a thousand
    /// requests started at once cost the thread that starts them one call to the other.
    void toWorker(std::function<void(Worker &)> call);

    void begin(quint64 id, std::optional<qint64> length)
    {
        feed(id, [&](const BodySink &sink) { sink.begin(length); });
    }

    void write(quint64 id, const QByteArray &piece);
    void finish(quint64 id, Outcome outcome);

private:
    struct Pending {
        const BodySink *sink;
        Event done;
        Attempt attempt;
        /// What the sink threw, which ends the attempt whatever the worker says. It stays on this thread.
        std::exception_ptr sinkFailure;
    };

    template <typename Feed>
    void feed(quint64 id, Feed feed);

    std::map<quint64, Pending> m_pending;
    std::vector<std::function<void(Worker &)>> m_outbox;
    Worker *m_worker = nullptr;
};

/// On the web layer's thread: runs the attempts that the transport hands it.
class HttpTransport::Worker : public Mailbox {
public:
    Worker(QByteArray trustedCertificates, Inbox *inbox)
        : m_carrier(std::move(trustedCertificates))
        , m_inbox(inbox)
    {
    }

    void start(quint64 id, HttpRequest request, int mostSends, bool streams)
    {
        auto &running = *m_running.emplace(id, std::make_unique<Running>()).first->second;
        if (streams) {
            running.sink.begin = [inbox = m_inbox, id](std::optional<qint64> length) {
                inbox->post([inbox, id, length] { inbox->begin(id, length); });
            };
            running.sink.write = [inbox = m_inbox, id, flow = &running.flow](const QByteArray &piece) {
                flow->handedOn(piece.size());
                inbox->post([inbox, id, piece] { inbox->write(id, piece); });
            };
        }
        detach(run(id, std::move(request), mostSends, streams ? &running : nullptr, running.cancel.token()));
    }

    void cancel(quint64 id) { m_running.erase(id); }

    void taken(quint64 id, qint64 bytes)
    {
        if (const auto found = m_running.find(id); found != m_running.end())
            found->second->flow.taken(bytes);
    }

    void sinkFailed(quint64 id)
    {
        if (const auto found = m_running.find(id); found != m_running.end())
            found->second->flow.fail();
    }

private:
    struct Running {
        BodySink sink;
        SinkFlow flow;
        /// Last, so that the attempt is gone before what it uses.
        CancelSource cancel;
    };

    Task<> run(quint64 id, HttpRequest request, int mostSends, Running *streaming, CancelToken cancel)
    {
        Attempt attempt;
        try {
            attempt = co_await m_carrier.send(std::move(request), streaming ? &streaming->sink : nullptr,
                                              streaming ? &streaming->flow : nullptr, mostSends, cancel);
        } catch (const Cancelled &) {
            co_return;
        } catch (...) {
            attempt.failure = std::current_exception();
            attempt.sends = std::max(attempt.sends, 1);
        }
        m_running.erase(id);
        m_inbox->post([inbox = m_inbox, id, outcome = outcomeOf(std::move(attempt))]() mutable {
            inbox->finish(id, std::move(outcome));
        });
    }

    HttpCarrier m_carrier;
    Inbox *const m_inbox;
    std::map<quint64, std::unique_ptr<Running>> m_running;
};

void HttpTransport::Inbox::toWorker(std::function<void(Worker &)> call)
{
    m_outbox.push_back(std::move(call));
    if (m_outbox.size() > 1)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_worker->post([worker = m_worker, calls = std::exchange(m_outbox, {})] {
                for (const auto &call : calls)
                    call(*worker);
            });
        },
        Qt::QueuedConnection);
}

void HttpTransport::Inbox::write(quint64 id, const QByteArray &piece)
{
    feed(id, [&](const BodySink &sink) { sink.write(piece); });
    // The transfer waits while too much of it is on its way here.
    toWorker([id, size = piece.size()](Worker &worker) { worker.taken(id, size); });
}

void HttpTransport::Inbox::finish(quint64 id, Outcome outcome)
{
    const auto found = m_pending.find(id);
    if (found == m_pending.end())
        return;
    Pending &pending = found->second;
    Attempt attempt = attemptOf(std::move(outcome));
    if (pending.sinkFailure) {
        // The transfer may have ended before it heard that the sink gave up.
        attempt.response.reset();
        attempt.failure = pending.sinkFailure;
    }
    pending.attempt = std::move(attempt);
    pending.done.set();
}

template <typename Feed>
void HttpTransport::Inbox::feed(quint64 id, Feed feed)
{
    const auto found = m_pending.find(id);
    if (found == m_pending.end() || found->second.sinkFailure)
        return;
    try {
        feed(*found->second.sink);
    } catch (...) {
        found->second.sinkFailure = std::current_exception();
        toWorker([id](Worker &worker) { worker.sinkFailed(id); });
    }
}

HttpTransport::HttpTransport(QByteArray trustedCertificates)
    : m_trustedCertificates(std::move(trustedCertificates))
{
    startThread();
}

HttpTransport::~HttpTransport()
{
    // The callers' waits end while the inbox that they read is still there.
    m_lifetime.cancel();
    m_thread.reset();
}

void HttpTransport::startThread()
{
    m_inbox = std::make_unique<Inbox>();
    auto *worker = new Worker(m_trustedCertificates, m_inbox.get());
    m_inbox->setWorker(worker);
    m_thread = std::make_unique<Thread>(worker);
}

Task<HttpTransport::Attempt> HttpTransport::send(HttpRequest request, const BodySink *sink, int mostSends,
                                                 CancelToken cancel)
{
    cancel = cancel | m_lifetime.token();
    cancel.throwIfCancelled();
    const quint64 id = m_nextId++;
    const Event done = m_inbox->open(id, sink);
    m_inbox->toWorker([id, request = std::move(request), mostSends, streams = sink != nullptr](Worker &worker) {
        worker.start(id, request, mostSends, streams);
    });
    const auto stop =
        cancel.onCancel([inbox = m_inbox.get(), id] { inbox->toWorker([id](Worker &worker) { worker.cancel(id); }); });
    try {
        co_await done.wait(cancel);
    } catch (const Cancelled &) {
        m_inbox->close(id);
        throw;
    }
    co_return m_inbox->close(id);
}
