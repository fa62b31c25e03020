#include "core/HttpTransport.h"

#include "core/Async.h"
#include "core/Mailbox.h"
#include "core/SinkFlow.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <deque>
#include <future>
#include <map>
#include <semaphore>
#include <set>
#include <thread>
#include <variant>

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
    std::optional<LenientJson> json;
};

Outcome outcomeOf(HttpAttempt attempt)
{
    Outcome outcome{.response = std::move(attempt.response), .sends = attempt.sends, .json = std::move(attempt.json)};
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
    HttpAttempt attempt{
        .response = std::move(outcome.response), .sends = outcome.sends, .json = std::move(outcome.json)};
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
        m_quitPosted.release();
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
        // Qt wakes the thread that an event is for after it has queued the event, and the quit may run in between:
        // the thread's dispatcher, which goes with the thread, must outlast that wake-up.
        m_quitPosted.acquire();
        delete m_resident;
    }

    Mailbox *const m_resident;
    std::promise<QThread *> m_adopted;
    std::binary_semaphore m_moved{0};
    std::binary_semaphore m_quitPosted{0};
    QEventLoop *m_loop = nullptr;
    std::thread m_thread;
};

/// On the caller's thread: takes what the worker hands back, and runs the callers' sinks.
///
/// A sink may do anything in its call: cancel its request, throw, run an event loop or end the transport. So what
/// comes for a request while its sink is in a call waits until the call is over, and a request ends only after its
/// sink's last call has returned. Nothing is touched after a call but what the call can't have taken away.
///
/// The requests take turns by the time that they have taken of this thread, the least first, within a budget for
/// each turn of the event loop: a slow sink holds up its own transfer, which waits for it, and not the others.
class HttpTransport::Inbox : public Mailbox {
public:
    using Step = std::variant<std::optional<qint64>, QByteArray, Outcome>;

    /// A request as the caller's side sees it, shared with the wait for it.
    struct Pending {
        const BodySink *sink;
        Event done;
        Attempt attempt;
        bool isCancelled = false;
        bool isOver = false;
        bool isInCall = false;
        /// What the sink threw, which ends the attempt whatever the worker says. It stays on this thread.
        std::exception_ptr sinkFailure;
        /// What came for the sink, and the end, waiting for the request's turn.
        std::deque<Step> waiting;
        /// The time that its turns took, in nanoseconds, and whether it waits for one.
        qint64 spent = 0;
        bool hasTurn = false;
        /// After a call longer than a turn's budget, the request sits out a while, so that its sink takes a part of
        /// the thread's time at most and the others theirs.
        std::optional<std::chrono::steady_clock::time_point> restsUntil;
    };

    Inbox()
    {
        m_turn.setSingleShot(true);
        // A timer, where a posted event would come before the thread's own timers in every turn of the loop.
        QObject::connect(&m_turn, &QTimer::timeout, this, [this] { takeTurns(); });
        m_rest.setSingleShot(true);
        m_rest.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_rest, &QTimer::timeout, this, [this] { wakeRested(); });
    }

    void setWorker(Worker *worker) { m_worker = worker; }

    /// Keeps what the worker hands back for request `id` until it ends.
    std::shared_ptr<Pending> open(quint64 id, const BodySink *sink)
    {
        return m_pending.emplace(id, std::make_shared<Pending>(Pending{.sink = sink})).first->second;
    }

    /// Calls on the worker, which go to its thread together once this turn of the event loop is over: a thousand
    /// requests started at once cost the thread that starts them one call to the other.
    void toWorker(std::function<void(Worker &)> call);

    void take(quint64 id, Step step)
    {
        const auto found = m_pending.find(id);
        if (found == m_pending.end())
            return;
        found->second->waiting.push_back(std::move(step));
        giveTurn(id, *found->second);
    }

    /// The caller no longer waits: the request ends now, or once its sink is out of its call.
    static void cancel(const QPointer<Inbox> &inbox, quint64 id, const std::shared_ptr<Pending> &pending);

private:
    void giveTurn(quint64 id, Pending &pending);
    void takeTurns();
    void wakeRested();
    /// One step of the request: a call of its sink, or its end.
    static void step(const QPointer<Inbox> &inbox, quint64 id, const std::shared_ptr<Pending> &pending);
    static void end(const QPointer<Inbox> &inbox, quint64 id, Pending &pending);

    std::map<quint64, std::shared_ptr<Pending>> m_pending;
    /// The requests that wait for a turn, by the time that they took.
    std::set<std::pair<qint64, quint64>> m_turns;
    /// The time taken by the last request to have had a turn: one that comes anew starts there, and not before all.
    qint64 m_spentBefore = 0;
    QTimer m_turn;
    /// The requests that sit out, by when they may have a turn again.
    std::set<std::pair<std::chrono::steady_clock::time_point, quint64>> m_resting;
    QTimer m_rest;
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

    void start(quint64 id, HttpRequest request, int mostSends, bool streams, bool readsJson)
    {
        auto &running = *m_running.emplace(id, std::make_unique<Running>()).first->second;
        if (streams) {
            running.sink.begin = [inbox = m_inbox, id](std::optional<qint64> length) {
                inbox->post([inbox, id, length] { inbox->take(id, length); });
            };
            running.sink.write = [inbox = m_inbox, id, flow = &running.flow](const QByteArray &piece) {
                flow->handedOn(piece.size());
                inbox->post([inbox, id, piece] { inbox->take(id, piece); });
            };
        }
        detach(run(id, std::move(request), mostSends, streams ? &running : nullptr, readsJson, running.cancel.token()));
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

    Task<> run(quint64 id, HttpRequest request, int mostSends, Running *streaming, bool readsJson, CancelToken cancel)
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
        if (readsJson && attempt.response && attempt.response->isSuccess())
            attempt.json = LenientJson::parse(std::exchange(attempt.response->body, {}));
        m_inbox->post([inbox = m_inbox, id, outcome = outcomeOf(std::move(attempt))]() mutable {
            inbox->take(id, std::move(outcome));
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

void HttpTransport::Inbox::cancel(const QPointer<Inbox> &inbox, quint64 id, const std::shared_ptr<Pending> &pending)
{
    if (pending->isOver)
        return;
    pending->isCancelled = true;
    if (inbox)
        inbox->toWorker([id](Worker &worker) { worker.cancel(id); });
    // A sink that is in its call, with the transport gone, ends the request when it returns.
    if (!pending->isInCall)
        end(inbox, id, *pending);
}

void HttpTransport::Inbox::giveTurn(quint64 id, Pending &pending)
{
    if (pending.hasTurn || pending.isInCall || pending.isOver || pending.waiting.empty())
        return;
    if (pending.restsUntil) {
        if (*pending.restsUntil > std::chrono::steady_clock::now()) {
            if (m_resting.emplace(*pending.restsUntil, id).second && m_resting.begin()->second == id)
                m_rest.start(std::chrono::ceil<std::chrono::milliseconds>(*pending.restsUntil
                                                                          - std::chrono::steady_clock::now()));
            return;
        }
        pending.restsUntil.reset();
    }
    pending.spent = std::max(pending.spent, m_spentBefore);
    pending.hasTurn = true;
    m_turns.emplace(pending.spent, id);
    if (!m_turn.isActive())
        m_turn.start(0);
}

void HttpTransport::Inbox::takeTurns()
{
    const QPointer self(this);
    QElapsedTimer turns;
    turns.start();
    while (!m_turns.empty()) {
        if (turns.nsecsElapsed() >= std::chrono::nanoseconds(longestHandOver).count()) {
            m_turn.start(1);
            return;
        }
        const auto [spent, id] = *m_turns.begin();
        m_turns.erase(m_turns.begin());
        m_spentBefore = spent;
        const auto found = m_pending.find(id);
        if (found == m_pending.end())
            continue;
        const std::shared_ptr<Pending> pending = found->second;
        pending->hasTurn = false;
        QElapsedTimer took;
        took.start();
        step(self, id, pending);
        // The step may have ended the transport.
        if (!self)
            return;
        // Each turn counts for something, so that those that take no time at all still take turns.
        const std::chrono::nanoseconds length(std::max<qint64>(took.nsecsElapsed(), 1000));
        pending->spent += length.count();
        if (length > longestHandOver && !pending->isOver)
            pending->restsUntil = std::chrono::steady_clock::now() + 4 * length;
        // What came during the step waits for the request's next turn, now that the step's time is counted.
        giveTurn(id, *pending);
    }
}

void HttpTransport::Inbox::wakeRested()
{
    const auto now = std::chrono::steady_clock::now();
    while (!m_resting.empty() && m_resting.begin()->first <= now) {
        const quint64 id = m_resting.begin()->second;
        m_resting.erase(m_resting.begin());
        if (const auto found = m_pending.find(id); found != m_pending.end())
            giveTurn(id, *found->second);
    }
    if (!m_resting.empty())
        m_rest.start(std::chrono::ceil<std::chrono::milliseconds>(m_resting.begin()->first - now));
}

void HttpTransport::Inbox::step(const QPointer<Inbox> &inbox, quint64 id, const std::shared_ptr<Pending> &pending)
{
    if (pending->isInCall || pending->isOver)
        return;
    if (pending->isCancelled) {
        end(inbox, id, *pending);
        return;
    }
    if (pending->waiting.empty())
        return;
    Step next = std::move(pending->waiting.front());
    pending->waiting.pop_front();
    if (auto *outcome = std::get_if<Outcome>(&next)) {
        pending->attempt = attemptOf(std::move(*outcome));
        if (pending->sinkFailure) {
            // The transfer may have ended before it heard that the sink gave up.
            pending->attempt.response.reset();
            pending->attempt.failure = pending->sinkFailure;
        }
        end(inbox, id, *pending);
        return;
    }
    // What comes after a sink's failure goes nowhere.
    if (pending->sinkFailure)
        return;
    const auto *piece = std::get_if<QByteArray>(&next);
    pending->isInCall = true;
    try {
        if (piece)
            pending->sink->write(*piece);
        else
            pending->sink->begin(std::get<std::optional<qint64>>(next));
    } catch (...) {
        pending->sinkFailure = std::current_exception();
    }
    pending->isInCall = false;
    // The call may have ended the transport, and cancelled the request.
    if (!inbox || pending->isCancelled) {
        pending->isCancelled = true;
        end(inbox, id, *pending);
        return;
    }
    if (pending->sinkFailure)
        inbox->toWorker([id](Worker &worker) { worker.sinkFailed(id); });
    else if (piece)
        // The transfer waits while too much of it is on its way here.
        inbox->toWorker([id, size = piece->size()](Worker &worker) { worker.taken(id, size); });
}

void HttpTransport::Inbox::end(const QPointer<Inbox> &inbox, quint64 id, Pending &pending)
{
    pending.isOver = true;
    if (inbox) {
        if (pending.hasTurn)
            inbox->m_turns.erase({pending.spent, id});
        if (pending.restsUntil)
            inbox->m_resting.erase({*pending.restsUntil, id});
        inbox->m_pending.erase(id);
    }
    // Last: the caller runs on inside this call, and may end anything.
    pending.done.set();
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
                                                 CancelToken cancel, bool readsJson)
{
    cancel = cancel | m_lifetime.token();
    cancel.throwIfCancelled();
    const quint64 id = m_nextId++;
    const auto pending = m_inbox->open(id, sink);
    m_inbox->toWorker([id, request = std::move(request), mostSends, streams = sink != nullptr,
                       readsJson](Worker &worker) { worker.start(id, request, mostSends, streams, readsJson); });
    const auto stop =
        cancel.onCancel([inbox = QPointer<Inbox>(m_inbox.get()), id, pending] { Inbox::cancel(inbox, id, pending); });
    // Not cancelled by the token: the request ends once its sink is out of its call, which may have ended this.
    co_await pending->done.wait({});
    if (pending->isCancelled)
        throw Cancelled();
    co_return std::move(pending->attempt);
}
