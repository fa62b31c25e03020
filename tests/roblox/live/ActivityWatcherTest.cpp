/*
 * Tests how Roblox visits are read from client logs, followed while they last and kept in a
 * history file. Most tests open an ActivityWatcher on simulated clients and handwritten logs, then
 * move a manual clock until the watcher reports what they wait for. Others call MainLogFollower or
 * VisitHistory directly to pin down their limits. Histories run from newest to oldest, so index 0
 * is the latest visit.
 */
#include "roblox/live/LiveRig.h"
#include "roblox/live/VisitHistory.h"

namespace {

struct Rig : LiveRig {
    /// Runs the watcher's own loop, a second at a time, until `condition` holds.
    bool watchUntil(const std::function<bool()> &condition)
    {
        // The clock moves only while something sleeps on it, and not once the condition holds.
        // Without the second check, time would run on past the awaited event and the exact leftAt
        // comparisons would fail.
        return eventually([&] {
            if (clock.sleepers() > 0 && !condition())
                clock.advance(1s);
            return condition();
        });
    }

    /// Returns once the catch-up is over.
    void restart()
    {
        // The old watcher has to be gone before openWatcher() runs, as a plain assignment would
        // build the new one first and have two of them on the same history. References taken from
        // the old watcher's current() end here too.
        watcher.reset();
        watcher = openWatcher();
        watcher->start([this] { return altUserIds(*accounts); });
        QVERIFY(eventually([&] { return clock.sleepers() > 0; }));
    }

    // Reads the file anew on each call, so it shows what was saved and not what the watcher holds
    // in memory.
    QList<RobloxSession> stored() const { return DataFile(dataFile("history.json")).loadList(RobloxSession::fromJson); }

    std::unique_ptr<ActivityWatcher> watcher;
};

QStringList describe(const QList<RobloxSession> &visits)
{
    QStringList texts;
    // Only a missing user becomes "?". A user that is present but empty leaves the text ending in
    // "by ", which the clean-up test relies on.
    for (const RobloxSession &visit : visits)
        texts << visit.jobId + " by " + visit.userId.value_or("?");
    return texts;
}

} // namespace

class ActivityWatcherTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheMainsVisitIsRecordedAndOnlyOnce()
    {
        Rig rig;
        rig.restart();
        rig.watcher->setLookupRegion(true);
        const auto main = rig.startClient(Rig::mainId).pid;
        const auto alt = rig.startClient(Rig::altId).pid;
        // A reference, so the conditions below see each change the watcher makes. It must not be
        // used after restart(), which destroys that watcher.
        const auto &current = rig.watcher->current();
        QVERIFY(rig.watchUntil([&] { return current && current->region; }));
        QCOMPARE(current->region, "Frankfurt am Main, Hesse, DE");

        rig.clients.leave(main);
        // The alt joins another server while the main leaves, which gives the watcher a join that
        // must not reach the history.
        rig.clients.teleport(alt, RobloxJoinTarget::server(Rig::place, rig.roblox.addServer(Rig::place, 1)));
        // The name can be filled in after the visit is stored, so the wait includes it. Otherwise
        // the copy taken next could differ from the later ones.
        QVERIFY(rig.watchUntil([&] { return !current && !rig.stored().isEmpty() && rig.stored()[0].name; }));
        const QList<RobloxSession> recorded = rig.stored();
        QCOMPARE(describe(recorded), {rig.clients.client(main).jobId + " by 1001"});
        QCOMPARE(recorded[0].name, "Skyline Couriers");
        QVERIFY(recorded[0].leftAt >= recorded[0].joinedAt);

        // The new watcher meets the same logs again and has to recognise the visit as already
        // stored.
        rig.restart();
        QVERIFY(!rig.watcher->current());
        QCOMPARE(rig.watcher->history(), recorded);
        QCOMPARE(rig.stored(), recorded);
    }

    void aVisitEndsWithTheNextLogOrTheLastWindow()
    {
        Rig rig;
        rig.restart();
        const auto &current = rig.watcher->current();
        const auto first = rig.startClient(Rig::mainId).pid;
        QVERIFY(rig.watchUntil([&] { return current.has_value(); }));

        // The last argument is the log's age, so a negative one makes this log newer than the
        // running client's and the watcher moves on to it.
        rig.writeLog("next", {rig.line(Logged::join("b")), rig.line(Logged::loaded(Rig::mainId))}, -1min);
        QVERIFY(rig.watchUntil([&] { return current && current->jobId == "b"; }));
        QCOMPARE(rig.watcher->history().size(), 1);

        // No further log appears, so the closed window is the only sign that visit "b" is over.
        rig.clients.quit(first);
        QVERIFY(rig.watchUntil([&] { return !current; }));
        QCOMPARE(rig.watcher->history().size(), 2);
        // Unlike the first test, this one never turns the region lookup on, so no address may be
        // sent out.
        QVERIFY(rig.roblox.server(Service::IpLocation).requests().isEmpty());
    }

    void aVisitEndsWithoutALogToFollow()
    {
        Rig rig;
        rig.restart();
        const auto &current = rig.watcher->current();
        const auto client = rig.startClient(Rig::mainId).pid;
        QVERIFY(rig.watchUntil([&] { return current.has_value(); }));

        QVERIFY(QDir(rig.paths.logsDir()).removeRecursively());
        // Gives the watcher a round with the logs gone and the client still open, before the
        // window closes as well.
        rig.clock.advance(1s);
        rig.clients.quit(client);
        const QDateTime closedAt = rig.clock.now();
        QVERIFY(rig.watchUntil([&] { return !current; }));
        QCOMPARE(rig.stored().size(), 1);
        // The watcher looks once a second, so it may notice the end up to one second after the
        // client has quit.
        QVERIFY(rig.stored()[0].leftAt <= closedAt + 1s);
    }

    void aVisitEndsOnceItsAccountIsNoLongerTheMain()
    {
        Rig rig;
        rig.restart();
        const auto &current = rig.watcher->current();
        rig.startClient(Rig::mainId);
        QVERIFY(rig.watchUntil([&] { return current.has_value(); }));

        // Its game goes on, but as an alt's.
        rig.accounts->setMain(rig.alt.id, rig.alt.gameId);
        const QDateTime changedAt = rig.clock.now();
        QVERIFY(rig.watchUntil([&] { return !current; }));
        // Exact, because the clock stands still between the change and watchUntil(), whose first
        // one-second step lets the watcher see the new main.
        QCOMPARE(rig.stored()[0].leftAt, changedAt + 1s);

        const auto next = rig.startClient(Rig::altId).pid;
        QVERIFY(rig.watchUntil([&] { return current && current->userId == "2002"; }));
        rig.clock.advance(1min);
        rig.clients.quit(next);
        const QDateTime closedAt = rig.clock.now();
        QVERIFY(rig.watchUntil([&] { return !current; }));
        QCOMPARE(describe(rig.stored()).size(), 2);
        QCOMPARE(rig.stored()[0].userId, "2002");
        QVERIFY(rig.stored()[0].leftAt <= closedAt + 1s);
        // The visit that ended earlier keeps its own end, though a second one has been recorded
        // since.
        QCOMPARE(rig.stored()[1].leftAt, changedAt + 1s);
    }

    void visitsMadeWhileOrynWasClosedAreReplayed()
    {
        Rig rig;
        // One log with three visits, the durations being how long ago each line was written. Only
        // "a" is followed by a line naming the user, so "b" and "c" stay without one.
        rig.writeLog("main",
                     {rig.line(Logged::privateRequest("linkCode", "77"), 50min), rig.line(Logged::join("a"), 50min),
                      rig.line(Logged::loaded(Rig::mainId)), rig.line("Server Kick Message: Bye", 45min),
                      rig.line(Logged::join("b"), 40min), rig.line(Logged::privateRequest("accessCode", "88")),
                      rig.line(Logged::join("c"), 30min), rig.line("Client:Disconnect", 20min)});
        rig.restart();

        const QList<RobloxSession> visits = rig.watcher->history();
        QCOMPARE(describe(visits), (QStringList{"c by ?", "b by ?", "a by 1001"}));
        // The kick message 45 minutes ago does not end "a"; the join of "b" 40 minutes ago does.
        QCOMPARE(visits[2].leftAt, rig.clock.now() - 40min);
        // The request for link code 77 came before "a" and still holds for "b", as no other came
        // between. The one for access code 88 then replaces it for "c".
        QCOMPARE(visits[1].linkCode, "77");
        QVERIFY(!visits[0].linkCode);
        QCOMPARE(visits[0].accessCode, "88");
        QCOMPARE(visits[0].leftAt, rig.clock.now() - 20min);
    }

    void halfAnAltsIdIsNotTakenForTheMains()
    {
        LiveRig rig;
        MainLogFollower follower(rig.paths.logsDir());
        const QByteArray loaded = rig.line(Logged::loaded(Rig::altId)).toUtf8() + '\n';
        // Cuts the line after "20", the first half of the alt's id 2002.
        const qsizetype insideId = loaded.indexOf("2002,") + 2;

        writeFile(rig.logFile("alt"), loaded.first(insideId));
        // "20" is not among the alts, so a follower that trusted the unfinished line would take
        // this log for the main's.
        QVERIFY(!follower.advance({"2002"}, rig.clock.now()));
        appendToFile(rig.logFile("alt"), loaded.sliced(insideId));
        QVERIFY(!follower.advance({"2002"}, rig.clock.now()));
        // With no alts to exclude, the same log is accepted, which shows that the refusal above
        // came from the id and not from an unreadable line.
        QVERIFY(follower.advance({}, rig.clock.now()));
    }

    void onlyTheFortyNewestLogsOfADayAreConsidered()
    {
        LiveRig rig;
        const auto findsMain = [&] {
            // A new follower for each call, so nothing found earlier can carry over.
            return MainLogFollower(rig.paths.logsDir()).advance({"2002"}, rig.clock.now()).has_value();
        };
        rig.writeLog("main", {Logged::loaded(Rig::mainId)}, 24h);
        QVERIFY(!findsMain());
        // Adds no lines and only makes the log a second younger than the limit: at exactly 24h it
        // was left out.
        rig.writeLog("main", {}, 24h - 1s);
        // These 39 newer logs and the main's make 40, so the main's is the last one considered.
        // One more pushes it to place 41.
        for (int alt = 0; alt < 39; ++alt)
            rig.writeLog(QString::number(alt), {Logged::loaded(Rig::altId)});
        QVERIFY(findsMain());
        rig.writeLog("fortieth", {Logged::loaded(Rig::altId)});
        QVERIFY(!findsMain());
    }

    void theHistoryKeepsSixtyDistinctVisits()
    {
        const QDateTime start = QDateTime::currentDateTimeUtc();
        QList<RobloxSession> history;
        // Seconds 0 to 60 are 61 visits to one job, each a full second apart and so distinct. The
        // sixty-first pushes out second 0, which leaves second 1 as the oldest.
        for (int second = 0; second <= 60; ++second)
            QVERIFY(VisitHistory::record(history, {.jobId = "a", .joinedAt = start.addSecs(second)}));
        // Only 999 ms after the visit at second 60, so it counts as the same one and is refused.
        QVERIFY(!VisitHistory::record(history, {.jobId = "a", .joinedAt = start + 60'999ms}));
        QCOMPARE(history.size(), 60);
        QCOMPARE(history.last().joinedAt, start + 1s);
    }

    void altsVisitsAreClearedOutOfAnOlderHistory()
    {
        Rig rig;
        const auto visit = [&](const QString &job, Duration age, const std::optional<QString> &user = {}) {
            return RobloxSession{.jobId = job, .joinedAt = rig.clock.now() - age, .userId = user}.toJson();
        };
        // Seven entries, of which four remain. "e" goes because its user is an alt, "b" because
        // the log below gives it to one, and the three "d" visits shrink to two.
        DataFile(rig.dataFile("history.json"))
            .save(QJsonArray{visit("e", 100s, "2002"), visit("d", 210s), visit("d", 270s), visit("d", 300s),
                             visit("c", 400s), visit("b", 500s), visit("a", 600s)});
        // Join times need not match exactly: "a" is 1.5 s off and still gets the main's id, while
        // "c" is 2.5 s off, so the alt's line is not applied to it and it stays. The log counts
        // although it is 48h old, beyond the day that limits the follower.
        rig.writeLog("old",
                     {rig.line(Logged::join("a"), 601'500ms), Logged::loaded(Rig::mainId),
                      rig.line(Logged::join("b"), 500s), Logged::loaded(Rig::altId),
                      rig.line(Logged::join("c"), 402'500ms), Logged::loaded(Rig::altId)},
                     48h);

        rig.restart();
        // The clean-up may still be running when restart() returns, so wait until fewer than the
        // seven saved entries are left.
        QVERIFY(eventually([&] { return rig.watcher->history().size() < 7; }));
        QCOMPARE(describe(rig.stored()), (QStringList{"d by ", "d by ", "c by ", "a by 1001"}));
        QCOMPARE(rig.stored()[0].joinedAt, rig.clock.now() - 210s);
    }
};

QTEST_GUILESS_MAIN(ActivityWatcherTest)
#include "ActivityWatcherTest.moc"
