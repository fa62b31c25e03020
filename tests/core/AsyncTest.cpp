/*
 * Tests the coroutine helpers: cancelling, background work, waiting for several tasks, and the
 * semaphore. Small coroutines write into a list of notes or return a value after sleeping on a
 * test clock, so the order of events is set by advancing that clock and not by real time. The
 * background tests use real threads instead.
 */
#include "support/Await.h"
#include "support/TestClock.h"

#include <QSemaphore>

namespace {

// A cancelled sleep must leave neither note: were the cancellation caught as a std::exception, the
// second one would appear in the list.
Task<> noteAfter(Clock &clock, Duration pause, QStringList &notes, QString note, CancelToken cancel)
{
    try {
        co_await clock.sleep(pause, cancel);
        notes << note;
    } catch (const std::exception &) {
        notes << "taken for a failure";
    }
}

Task<int> valueAfter(Clock &clock, Duration pause, int value)
{
    co_await clock.sleep(pause, {});
    if (value < 0)
        throw Error("negative");
    co_return value;
}

// The permit is a local variable, so it is held across the sleep and given back when the coroutine
// ends, whether it finished or was cancelled.
Task<> holdFor(Semaphore &semaphore, Clock &clock, QStringList &notes, QString note, CancelToken cancel)
{
    const auto permit = co_await semaphore.acquire(cancel);
    notes << note;
    co_await clock.sleep(1s, cancel);
}

} // namespace

class AsyncTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheLatestCallOfALivingOwnerWrites()
    {
        TestClock clock;
        QStringList notes;
        Latest latest;
        detach(noteAfter(clock, 1s, notes, "superseded", latest.next()));
        detach(noteAfter(clock, 2s, notes, "latest", latest.next()));
        {
            const CancelSource owner;
            detach(noteAfter(clock, 1s, notes, "orphaned", CancelToken() | owner.token()));
        }
        // The second next() has cancelled the first sleeper and the end of the block the third, so
        // one is left before the clock has moved at all.
        QCOMPARE(clock.sleepers(), 1);
        clock.advance(5s);
        QCOMPARE(notes, QStringList{"latest"});
    }

    void workRunsOnWhenOnlyTheWaitIsCancelled()
    {
        TestClock clock;
        QStringList notes;
        CancelSource page;
        // The work gets an empty token and the wait gets the page's, so cancelling the page ends
        // the wait while the work sleeps on.
        auto wait = untilCancelled(noteAfter(clock, 1s, notes, "done", {}), page.token());
        page.cancel();
        QCOMPARE(failureOf(std::move(wait)), "(cancelled)");
        clock.advance(1s);
        QCOMPARE(notes, QStringList{"done"});
    }

    void backgroundWorkReturnsItsResultOrFailureHere()
    {
        QVERIFY(awaited(inBackground([] { return QThread::currentThread(); }, {})) != QThread::currentThread());
        QCOMPARE(failureOf(inBackground([] { throw Error("no disk"); }, {})), "no disk");

        // Shared with the work, which still blocks on it after the cancelled wait has ended. The
        // release at the end frees the worker thread.
        const auto gate = std::make_shared<QSemaphore>();
        CancelSource owner;
        auto blocked = inBackground([gate] { gate->acquire(); }, owner.token());
        owner.cancel();
        QVERIFY(blocked.isReady());
        gate->release();
    }

    /// The worker lets go of all that the work held before the caller hears of its end, so that a failure made there
    /// is read and let go here alone: ThreadSanitizer finds a worker that ends its share of it meanwhile.
    void backgroundWorkHoldsNothingOnceItsCallerGoesOn()
    {
        // A worker that lets go too late loses the race just now and then, hence the many rounds.
        for (int round = 0; round < 2000; ++round) {
            auto held = std::make_shared<int>();
            const std::weak_ptr<int> watched = held;
            QCOMPARE(failureOf(inBackground([held = std::move(held)] { throw Error(QString(200, 'x')); }, {})),
                     QString(200, 'x'));
            QVERIFY(watched.expired());
        }
    }

    void whenAllKeepsTheOrderAndWaitsOutAFailure()
    {
        TestClock clock(TestClock::Mode::Skipping);
        const auto pair = [&](int slow, int quick) {
            std::vector<Task<int>> tasks;
            tasks.push_back(valueAfter(clock, 2s, slow));
            tasks.push_back(valueAfter(clock, 1s, quick));
            return whenAll(std::move(tasks), {});
        };
        QCOMPARE(awaited(pair(1, 2)), (std::vector{1, 2}));
        // The quick task fails at 1 s while the slow one sleeps until 2 s. That no sleeper is left
        // afterwards shows that the failure was held back until both had ended.
        QCOMPARE(failureOf(pair(1, -1)), "negative");
        QCOMPARE(clock.sleepers(), 0);
    }

    void aCancelledWaiterLosesNoPermit()
    {
        TestClock clock;
        Semaphore lock;
        QStringList notes;
        CancelSource whileQueued, whenGranted;
        detach(holdFor(lock, clock, notes, "first", {}));
        detach(holdFor(lock, clock, notes, "queued", whileQueued.token()));
        detach(holdFor(lock, clock, notes, "granted", whenGranted.token()));
        detach(holdFor(lock, clock, notes, "last", {}));
        whileQueued.cancel();
        clock.advance(1s);
        // At 1 s "first" gives its permit back and "granted" is next in line. Cancelled before it
        // has noted anything, it must pass the permit on, or "last" would wait for ever.
        whenGranted.cancel();
        settle();
        QCOMPARE(notes, (QStringList{"first", "last"}));
    }
};

QTEST_GUILESS_MAIN(AsyncTest)
#include "AsyncTest.moc"
