/*
 * Tests the service that sends keys to Roblox windows left idle for too long and then gives the
 * front back to the user. The upper tests run whole passes on real windows, with a manual clock
 * whose pauses show how far a pass has got. The counter in a client's log tells the service
 * whether input arrived, so tests write samples to make a window idle or to confirm a nudge. The
 * lower tests check the parts alone: user idle time, schedule, log reading, retries, settings and
 * the service's own log.
 */
#include "roblox/live/AntiAFKSchedule.h"
#include "roblox/live/LiveRig.h"

#include <QMutex>
#include <QRasterWindow>
#include <QThread>

using namespace Qt::StringLiterals;
using platform::Pid;

namespace {

// Rig::run() recognises the step a pass is in by the length of its pause, so these three must
// equal the pauses the pass really makes and differ from one another.
constexpr Duration raisePoll = 100ms;
constexpr Duration keyHeld = 70ms;
constexpr Duration keyReleased = 40ms;
const QStringList wiggle{"Right", "Left", "Right", "Left"};

QString sample(const QString &counter)
{
    return "[FLog::SessionL2ValidationHelper] elapsed_l2b " + counter;
}

/// What the user is typing into.
struct UsersWindow : QRasterWindow {
    void keyPressEvent(QKeyEvent *) override { ++keys; }

    int keys = 0;
};

/// The real windows, noting each call that may keep its thread waiting on a client that hangs.
struct WatchedWindows : platform::Windows {
    explicit WatchedWindows(platform::Windows &real)
        : real(real)
    {
    }

    bool isTrusted() const override { return real.isTrusted(); }
    std::optional<QRect> workArea() const override { return real.workArea(); }
    std::optional<platform::WindowState> window(Pid pid) const override
    {
        note("window");
        return real.window(pid);
    }
    void leaveFullScreen(Pid pid) override
    {
        note("leaveFullScreen");
        real.leaveFullScreen(pid);
    }
    void setFrame(Pid pid, const QRect &frame) override
    {
        note("setFrame");
        real.setFrame(pid, frame);
    }
    std::optional<Pid> frontmost() const override { return real.frontmost(); }
    void activate(Pid pid) override { real.activate(pid); }
    bool raise(Pid pid) override
    {
        note("raise");
        return real.raise(pid);
    }

    void note(const QString &call) const
    {
        // Calls can come from another thread than the test's, so the list is guarded. The mutex
        // and the list are mutable because window() is const and notes its call as well.
        const QMutexLocker lock(&mutex);
        // The suffix lets a test filter for calls made on the main thread. It also means that a
        // search for the bare name counts only the calls made elsewhere.
        calls << (QThread::currentThread() == qApp->thread() ? call + " on the main thread" : call);
    }

    platform::Windows &real;
    mutable QMutex mutex;
    mutable QStringList calls;
};

/// The user's window in front, a Roblox window that has long been idle, and a fresh one.
struct Rig : LiveRig {
    Rig()
    {
        user.resize(300, 200);
        user.show();
        QVERIFY(eventually([&] { return windows.window(overdue) && windows.window(fresh) && windows.window(self); }));
        bringToFront(self);
        clients.writeLog(overdue, sample("7"));
        // An unchanged counter four minutes later marks the window as idle. As IdleState reads it,
        // the last input lies 600 s before the first sample, so it is now 840 s old.
        logAfter(4min, "7");
    }

    void logAfter(Duration span, const QString &counter)
    {
        clock.advance(span);
        clients.writeLog(overdue, sample(counter));
    }

    void bringToFront(Pid pid)
    {
        // Raising is a request the window manager may act on late, so it is repeated until the
        // window is seen in front.
        QVERIFY(eventually([&] { return windows.raise(pid) && windows.frontmost() == pid; }));
    }

    /// Ends each pause of the pass, up to the first of length `stop`. The window manager gets all the time it needs.
    void run(const Task<> &pass, Duration stop = 1h)
    {
        // Moves the clock by exactly the pause the pass is waiting in, or by nothing if it is not
        // sleeping. At a pause of length `stop` the clock is left alone, so the pass stays
        // suspended there for the caller. The default of 1h serves as no stop at all.
        QVERIFY(eventually([&] {
            const Duration pause = clock.sleepers() > 0 ? clock.pauses().last() : 0ms;
            // While the pass polls for its window to come up, time stands still until that has
            // happened. Otherwise a slow window manager could use up the tries of the pass.
            if (pause != stop && (pause != raisePoll || windows.frontmost() == overdue))
                clock.advance(pause);
            return pause == stop || pass.isReady();
        }));
    }

    void tick() { run(service->tick({})); }

    bool received(const QStringList &keys)
    {
        // Releases come after presses, so once they match, the list of presses is complete and can
        // be compared without waiting. Checking both finds a key left down.
        return eventually([&] { return clients.client(overdue).keysReleased == keys; })
            && clients.client(overdue).keys == keys;
    }

    /// The entries without their times and process ids.
    QStringList notes() const
    {
        // Matches the overdue window's pid only, so an entry about any other process keeps its
        // head and fails the comparison.
        const QRegularExpression head(u"^\\d{4}-[0-9T:-]+Z pid %1: "_s.arg(overdue));
        return QString(contentOf(dataFile("anti-afk.log"))).split('\n', Qt::SkipEmptyParts).replaceInStrings(head, "");
    }

    platform::Windows &windows = *platform.windows;
    const Pid self = Pid(QCoreApplication::applicationPid());
    const Pid overdue = startClient(altId).pid;
    const Pid fresh = startClient(mainId).pid;
    UsersWindow user;
    WatchedWindows watched{windows};
    // Declared last because it holds on to `watched` and the members above, which have to be built
    // before it and outlive it.
    std::unique_ptr<RobloxAntiAFK> service = std::make_unique<RobloxAntiAFK>(RobloxAntiAFK::Dependencies{
        paths.support(), settings, clock, *platform.workspace, watched, *platform.input, app.processes});
};

// Reports whatever idle time the test sets and sends its keys nowhere.
struct ScriptedInput : platform::Input {
    bool isTrusted() const override { return true; }
    bool requestTrust() override { return true; }
    void keyDown(platform::Key) override {}
    void keyUp(platform::Key) override {}
    Duration idleTime() const override { return idle; }

    Duration idle = 0ms;
};

} // namespace

class AntiAFKTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheOverdueWindowGetsKeysAndTheFrontGoesBack()
    {
        Rig rig;
        // The service starts disabled, so this pass must neither watch a window nor send a key,
        // although one is overdue.
        rig.tick();
        QCOMPARE(rig.service->watching(), 0);
        QVERIFY(!rig.service->lastNudgeAt());

        rig.service->setEnabled(true);
        rig.tick();
        QCOMPARE(rig.service->watching(), 2);
        QVERIFY(rig.received(wiggle));
        QVERIFY(eventually([&] { return rig.windows.frontmost() == rig.self; }));

        // The counter has moved from 7 to 8, so the nudge registered and the second pass adds no
        // retry to the notes.
        rig.logAfter(20s, "8");
        rig.tick();
        QCOMPARE(rig.notes(), {"nudged (Camera wiggle)"});
        QCOMPARE(rig.user.keys, 0);
        QCOMPARE(rig.clients.client(rig.fresh).keys, QStringList());

        const QMutexLocker lock(&rig.watched.mutex);
        QCOMPARE(rig.watched.calls.filter("main thread"), QStringList());
        // Without these calls the empty list above would prove nothing. Two raises are the least
        // needed, one for the client and one for the way back.
        QVERIFY(rig.watched.calls.contains("window") && rig.watched.calls.count("raise") >= 2);
    }

    void aNudgeThatDidNotRegisterIsRepeatedMoreSlowly()
    {
        Rig rig;
        rig.service->setEnabled(true);
        rig.service->setNudge(RobloxAntiAFK::Nudge::Jump);
        rig.tick();
        QVERIFY(eventually([&] { return rig.windows.frontmost() == rig.self; }));
        // Still 7 after 20 s, so the jump counts as missed and the next pass repeats it.
        rig.logAfter(20s, "7");
        rig.tick();
        QCOMPARE(rig.notes(), (QStringList{"nudged (Jump)", "nudge didn't register, retrying (1)", "nudged (Jump)"}));
        // Two nudges of two taps each.
        QVERIFY(rig.received(QStringList(4, "Space")));
        QVERIFY(rig.clock.pauses().contains(900ms));
    }

    void noKeyFollowsOnceTheUserTakesTheFrontBack()
    {
        Rig rig;
        rig.service->setEnabled(true);
        const Task<> pass = rig.service->tick({});
        // Stops in the gap after the first key, when "Right" is up again and "Left" has not been
        // pressed.
        rig.run(pass, keyReleased);
        rig.bringToFront(rig.self);
        rig.run(pass);
        QCOMPARE(rig.notes(), {"couldn't bring window to front, retrying next round"});
        // One key did go out, but a broken-off nudge is not counted, so the window stays overdue
        // for the next pass.
        QVERIFY(!rig.service->lastNudgeAt());

        rig.tick();
        // The single "Right" is from the pass that was broken off; the repeat starts the wiggle
        // from its beginning.
        QVERIFY(rig.received(QStringList{"Right"} + wiggle));
        QCOMPARE(rig.user.keys, 0);
    }

    void aKeyComesUpWhenOrynQuitsWhileItIsDown()
    {
        Rig rig;
        rig.service->setEnabled(true);
        const Task<> pass = rig.service->tick({});
        // Leaves the pass suspended with "Right" held down, so only the service's destruction can
        // release it.
        rig.run(pass, keyHeld);
        rig.service.reset();
        QVERIFY(rig.received({"Right"}));
    }

    void ourOwnKeysDoNotCountAsTheUsers()
    {
        Rig rig;
        ScriptedInput input;
        Nudger nudger(rig.windows, input, rig.clock);
        input.idle = 100s;
        QCOMPARE(nudger.userIdle(), 100s);
        auto tap = nudger.tap({platform::Key::Space}, rig.self, {});
        rig.clock.advance(1s);
        QVERIFY(awaited(std::move(tap)));
        input.idle = 700ms;
        // The last input, 700 ms ago, is put down to our own tap, so the user's idle time runs on
        // from before it: 100 s plus the second that passed.
        QCOMPARE(nudger.userIdle(), 101s);
        // An input 200 ms ago is too recent to be the tap, so it is the user's and counts as it
        // is.
        input.idle = 200ms;
        QCOMPARE(nudger.userIdle(), 200ms);
    }

    void theScheduleWaitsForTheUserButNotForEver()
    {
        // At 14 min a window is due from 840 s and goes once the user has paused for 8 s. At 8 min
        // the wait for a pause ends at 660 s, three minutes past the interval, while at 17 min it
        // goes at 1020 s without any wait. A window in front is due only after 60 s without input.
        const struct {
            Duration age;
            Duration userIdle;
            std::chrono::minutes interval;
            bool inFront, due, go;
        } cases[] = {
            {839s, 100s, 14min, false, false, false}, {840s, 8s, 14min, false, true, true},
            {840s, 7s, 14min, false, true, false},    {659s, 2s, 8min, false, true, false},
            {660s, 2s, 8min, false, true, true},      {1020s, 2s, 17min, false, true, true},
            {1800s, 59s, 14min, true, false, false},  {1800s, 60s, 14min, true, true, true},
        };
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const auto &[age, userIdle, interval, inFront, due, go] : cases) {
            QHash<Pid, QDateTime> last;
            const auto plan =
                AntiAFKSchedule::schedule({{1, now - age}, {2, {}}}, last, inFront ? 1 : 3, userIdle, interval, now);
            const QByteArray name = QByteArray::number(age.count()) + '/' + QByteArray::number(userIdle.count());
            // The list holds `due` copies of pid 1, so it is empty or {1}. Pid 2 must not be due
            // in any case.
            QVERIFY2(plan.due == QList<Pid>(due, 1) && plan.go == go, name);
            // A window the user is working in counts as used just now, which restarts its
            // interval.
            QCOMPARE(last[1], inFront && !due ? now : now - age);
            // Nothing is known about pid 2, so its time starts at this first sight.
            QCOMPARE(last[2], now);
        }
    }

    void aCounterThatStandsStillMeansNoInput()
    {
        const QDateTime start = QDateTime::fromString("2025-03-14T09:00:00.000Z", Qt::ISODateWithMs);
        const auto stateOf = [&](const QStringList &counters) {
            // The first sample carries no time, and the list's size then dates the others at 1
            // min, 2 min and so on.
            QStringList lines{sample("7")};
            for (const QString &counter : counters)
                lines << start.addSecs(60 * lines.size()).toString(Qt::ISODateWithMs) + sample(counter);
            return IdleState::in(lines);
        };
        // Only one of the two equal samples has a time, which is not enough to tell that the
        // counter stands still.
        QVERIFY(!stateOf({"7"}));
        QVERIFY(!stateOf({"7", "", "7.0.1"}));
        // The count goes back 600 s from the first 7.5, at 2 min, and not from the last, at 4 min.
        QCOMPARE(stateOf({"5", "7.5", "7.5", "7.5"}), (IdleState{start + 2min - 600s, start + 4min}));
        // The newest sample differs from the one before, so there is no idle start to report, only
        // the sample's time.
        QCOMPARE(stateOf({"7", "7", "8"}), (IdleState{{}, start + 3min}));
        QCOMPARE(stateOf({"7", "7 onSessionChange"}), (IdleState{{}, start + 2min}));
    }

    void aMissNeedsANewerSampleAndRetriesEndAfterFive()
    {
        const QDateTime nudged = QDateTime::currentDateTimeUtc();
        NudgeCheck check{.tried = nudged, .misses = 4};
        // A sample 3 s after the nudge is too early to judge by; from 4 s on it counts.
        QVERIFY(!check.update({nudged - 6s, nudged + 3s}));
        // Input up to 5 s before the nudge is not held against it, so the misses stay at 4. At 6 s
        // before, the nudge is a miss.
        QCOMPARE(check.update({nudged - 5s, nudged + 4s}), nudged - 5s);
        QCOMPARE(check.misses, 4);
        QCOMPARE(check.update({nudged - 6s, nudged + 4s}), nudged - 6s);
        // The fifth miss also clears the time of the try, so a new nudge has to set it again.
        QCOMPARE(check, NudgeCheck{.misses = 5});

        check.tried = nudged;
        // After five misses another one asks for no retry.
        QVERIFY(!check.update({nudged - 6s, nudged + 4s}));
        QVERIFY(!check.update({{}, nudged + 4s}));
        QCOMPARE(check.misses, 0);
    }

    void settingsSurviveARestartWithTheIntervalCapped()
    {
        LiveRig rig;
        const auto before = rig.openAntiAFK();
        before->setEnabled(true);
        before->setInterval(15);
        before->setNudge(RobloxAntiAFK::Nudge::Jump);
        // Opened while the first is still alive, so each setting must be stored as it is set and
        // not on closing.
        const auto after = rig.openAntiAFK();
        QVERIFY(after->enabled());
        QCOMPARE(after->interval(), 10);
        QCOMPARE(after->nudge(), RobloxAntiAFK::Nudge::Jump);
    }

    void theLogStartsAfreshOnceItIsTooLarge()
    {
        CoreRig rig;
        const AntiAFKLog log(rig.folder.path(), rig.clock);
        const QString file = rig.folder.filePath("anti-afk.log");
        writeFile(file, QByteArray(256'000, '.'));
        // Exactly 256,000 bytes is still within the limit, so this entry is appended. It takes the
        // file over the limit, and the next one replaces the contents.
        log.note(1, "first");
        QVERIFY(contentOf(file).startsWith('.'));
        log.note(1, "second");
        // Skips the 19 characters of date and time, up to the seconds.
        QCOMPARE(contentOf(file).mid(19), "Z pid 1: second\n");
    }
};

// The rig shows a window of its own, which needs a full GUI application.
QTEST_MAIN(AntiAFKTest)
#include "AntiAFKTest.moc"
