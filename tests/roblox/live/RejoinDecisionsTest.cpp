/*
 * Feeds made-up log lines to a rejoiner and checks what it decides, with no client launched and no
 * loop running. play() ingests a client's history, due() asks for the work that is ready at the
 * rig's clock, and outcomes() has the rejoiner decide on it. Asking uses the work up, so a test
 * that needs the same log again has to play it again.
 */
#include "roblox/live/LiveRig.h"

#include "core/Stored.h"

using Target = RobloxJoinTarget;

namespace {

struct Rig : LiveRig {
    /// A client of `user` joins `job`, and logs `ending` at `age` before now.
    void play(const QString &log, qint64 user, const QString &job, const QStringList &ending = {}, Duration age = 20s)
    {
        // The join and the user id are stamped ten minutes back, so that an ending, 20s old by
        // default, comes after them.
        rejoiner->ingest({line(Logged::join(job), 10min), line(Logged::loaded(user), 10min)}, log);
        // One line per call, so what is known of a log has to last from one ingest to the next.
        for (const QString &text : ending)
            rejoiner->ingest({line(text, age)}, log);
    }

    // 1001 is passed as the main and the other two as alts; the rig adds accounts for 1001 and
    // 2002, but none for 3003.
    QList<TrackedLogs::WorkItem> due() { return rejoiner->logs().dueWork(clock.now(), {"1001"}, {"2002", "3003"}); }

    QStringList dueLogs()
    {
        QStringList logs;
        for (const auto &item : due())
            logs << item.log;
        return logs;
    }

    /// Of each due item, the reason to skip it or the deep link to rejoin.
    QStringList outcomes(bool spread = false)
    {
        QStringList texts;
        for (const auto &item : due()) {
            const auto decision = awaited(rejoiner->decide(item.state, item.reason, spread, {}));
            const auto *skip = std::get_if<RobloxRejoiner::Skip>(&decision);
            texts << (skip ? skip->reason : std::get<RobloxRejoiner::Rejoin>(decision).target.deepLink());
        }
        return texts;
    }

    std::unique_ptr<RobloxRejoiner> rejoiner = openRejoiner();
};

const QStringList sameServer{Target::server(Rig::place, "a").deepLink()};
const QStringList anyServer{Target::place(Rig::place).deepLink()};

QStringList refused(const QString &why)
{
    return {"Comet was disconnected (" + why + "); not rejoining for this kind of kick."};
}

QStringList kickedWith(const QString &message)
{
    // The message comes before the line on the lost connection, and the expected outcomes depend
    // on the message.
    return {"Server Kick Message: " + message, "Lost connection with reason : You have been kicked from the game"};
}

QStringList takenOverBy(qint64 user)
{
    // Place 99 isn't the rig's place, so a rejoin that wrongly followed the new user would show in
    // the deep link.
    return {Logged::join("f", 99), Logged::loaded(user)};
}

} // namespace

class RejoinDecisionsTest : public QObject {
    Q_OBJECT

private slots:
    void eachEndingHasItsOutcome_data()
    {
        using Logged::disconnect;
        QTest::addColumn<QStringList>("ending");
        QTest::addColumn<QStringList>("outcome");
        const QString lost = "Lost connection with reason : timeout";
        QTest::newRow("idle") << QStringList{disconnect(278)} << sameServer;
        QTest::newRow("lost") << QStringList{lost} << sameServer;
        for (const int code : {264, 267, 268, 273, 524, 600})
            QTest::addRow("%d", code) << QStringList{disconnect(code)} << refused(QString::number(code));
        // This row and the next have the same two lines in either order: the code decides both
        // times.
        QTest::newRow("a code outlasts a lost connection") << QStringList{disconnect(268), lost} << refused("268");
        QTest::newRow("a code replaces a lost connection") << QStringList{lost, disconnect(268)} << refused("268");
        QTest::newRow("passing fault") << kickedWith("Server SHUTTING DOWN") << sameServer;
        QTest::newRow("ban") << kickedWith("Banned. Don't rejoin.") << refused("“Banned. Don't rejoin.”");
        QTest::newRow("no reason given") << kickedWith("Bye") << refused("“Bye”");
        QTest::newRow("left") << QStringList{"Client:Disconnect"} << QStringList();
        // The join that follows the code ends the matter: the client has moved on, so nothing is
        // due.
        QTest::newRow("teleport") << QStringList{disconnect(285), Logged::join("b")} << QStringList();
        // Code 88 was requested for the first place, so the link leads back there, not to place 99
        // where the connection was lost.
        QTest::newRow("private, then a teleport")
            << QStringList{Logged::privateRequest("accessCode", "88"), Logged::join("b"), Logged::join("c", 99), lost}
            << QStringList{Target::privateAccess(Rig::place, "88").deepLink()};
        QTest::newRow("takeover") << takenOverBy(3003) << anyServer;
    }

    void eachEndingHasItsOutcome()
    {
        QFETCH(QStringList, ending);
        QFETCH(QStringList, outcome);
        Rig rig;
        rig.play("alt", Rig::altId, "a", ending);
        QCOMPARE(rig.outcomes(), outcome);
        // outcomes() has already taken the item, and it must not be handed out twice.
        QVERIFY(rig.due().isEmpty());
    }

    // User 999 is in neither list given to dueWork, so that kick yields nothing. The window that
    // 998 lost to the alt is due, but it is judged by its first user and therefore skipped.
    void strangersAreLeftAlone()
    {
        Rig rig;
        rig.play("kicked", 999, "a", {Logged::disconnect(277)});
        rig.play("taken", 998, "a", takenOverBy(Rig::altId));
        QCOMPARE(rig.outcomes(), {"not a Oryn account"});
    }

    void workIsDueAfterAWaitAndTheMainGoesFirst()
    {
        Rig rig;
        // With the rejoiner opened just now, an ending 121s old is too old to act on, while the
        // next one, at 119s, still counts.
        rig.play("1 before the start", Rig::altId, "a", {Logged::disconnect(277)}, 121s);
        rig.play("2 alt", Rig::altId, "a", {Logged::disconnect(277)}, 119s);
        rig.play("3 takeover", 3003, "a", takenOverBy(999), 11s);
        rig.play("4 main", Rig::mainId, "a", {Logged::disconnect(277)}, 8s);
        rig.play("5 young takeover", 3003, "a", takenOverBy(999), 9s);
        rig.play("6 main's takeover", Rig::mainId, "a", takenOverBy(999));
        // Closing doesn't wait as rejoining does: the 9s old takeover is listed although it isn't
        // due yet. The main's own window is left out.
        QCOMPARE(rig.rejoiner->logs().hijackedToClose({"1001"}), (QStringList{"3 takeover", "5 young takeover"}));

        // The alt's kick and the older takeover have waited long enough, but they are held back
        // while the main's kick stands at exactly 8s.
        QVERIFY(rig.due().isEmpty());
        rig.clock.advance(100ms);
        QCOMPARE(rig.dueLogs(), (QStringList{"4 main", "3 takeover", "2 alt"}));
        // The young takeover goes from 9.1s to 10.1s and becomes due, so a takeover waits longer
        // than a kick does.
        rig.clock.advance(1s);
        QCOMPARE(rig.dueLogs(), {"5 young takeover"});
    }

    void beingThrownOutByOurOwnWindowIsNoOtherDevice()
    {
        Rig rig;
        // The main's window is the one taken over because that is never due by itself, which
        // leaves the two kicks as the whole outcome.
        rig.play("taken", Rig::mainId, "b", takenOverBy(Rig::altId), 140s);
        // The alt signed in to our window 140s ago, so this kick came 119s later and is put down
        // to that. The next one came 120s later and is refused like any other 273.
        rig.play("1 soon after", Rig::altId, "a", {Logged::disconnect(273)}, 21s);
        rig.play("2 too late", Rig::altId, "a", {Logged::disconnect(273)}, 20s);
        QCOMPARE(rig.outcomes(), sameServer + refused("273"));
    }

    void aSpreadingAltAvoidsTheOtherWindows()
    {
        Rig rig;
        rig.roblox.addServer(Rig::place, 1, "a");
        rig.play("alt", Rig::altId, "a", {Logged::disconnect(277)});
        // The alt's own window in "a" doesn't count as another one, so it may go back.
        QCOMPARE(rig.outcomes(true), sameServer);

        // No ending is logged, so this window stays live in "a" and the alt has to look elsewhere.
        rig.play("mate", 3003, "a");
        rig.play("alt", Rig::altId, "a", {Logged::disconnect(277)});
        QCOMPARE(rig.outcomes(true), anyServer);

        // With a second server to choose, the alt is sent straight to it instead of to the place
        // in general.
        rig.roblox.addServer(Rig::place, 5, "b");
        rig.play("alt", Rig::altId, "a", {Logged::disconnect(277)});
        QCOMPARE(rig.outcomes(true), {Target::server(Rig::place, "b").deepLink()});
    }

    void attemptsCountForAQuarterOfAnHour()
    {
        Rig rig;
        // A decision to rejoin counts as an attempt by itself; nothing is launched here.
        const auto isRejoinedAfter = [&](Duration pause) {
            rig.clock.advance(pause);
            rig.play("alt", Rig::altId, "a", {Logged::disconnect(277)});
            return rig.outcomes() == sameServer;
        };
        QVERIFY(isRejoinedAfter(0s) && isRejoinedAfter(1min) && isRejoinedAfter(1min));
        // Attempts were made at 0, 1 and 2 minutes. At 14:59 all three still count, so a fourth is
        // refused; at 15:00 the first has lapsed. The refused try wasn't counted, or 15:00 would
        // fail too. At 15:01 the attempts of minutes 1, 2 and 15 fill the limit again.
        QVERIFY(!isRejoinedAfter(13min - 1s));
        QVERIFY(isRejoinedAfter(1s));
        QVERIFY(!isRejoinedAfter(1s));
    }

    void aScanFollowsTheLogsOfTheLastHour()
    {
        Rig rig;
        // A log last written a full hour ago is passed over; one second less and it is followed.
        rig.writeLog("old", {Logged::join("a")}, 1h);
        rig.writeLog("quiet", {Logged::join("b")}, 1h - 1s);
        rig.writeLog("alt", {Logged::join("c"), Logged::loaded(Rig::altId)});
        awaited(rig.rejoiner->scan({}));
        QCOMPARE(rig.rejoiner->liveJobs(), (QSet<QString>{"b", "c"}));
        // Leaving out the alt's user drops "c"; "b" stays, as its log names no user.
        QCOMPARE(rig.rejoiner->liveJobs({"2002"}), QSet<QString>{"b"});

        // This second brings the quiet log to a full hour, while the new line ends the alt's
        // session, so both jobs go.
        rig.clock.advance(1s);
        rig.writeLog("alt", {Logged::disconnect(277)});
        awaited(rig.rejoiner->scan({}));
        QVERIFY(rig.rejoiner->liveJobs().isEmpty());
    }

    void aPrivateLinkIsRememberedAndSavedEncoded()
    {
        Rig rig;
        const QDateTime joined = rig.clock.now() - 10min;
        rig.rejoiner->ingest({Logged::privateRequest("linkCode", "7&x=1#y")}, "alt");
        rig.play("alt", Rig::altId, "a");
        // A later join without a private request leaves the saved link as it was, with the time of
        // the first join as savedAt.
        rig.clock.advance(1min);
        rig.play("alt", Rig::altId, "b");
        // An access code isn't written to the file, which is expected to hold the alt's entry
        // alone.
        rig.rejoiner->ingest({Logged::privateRequest("accessCode", "88")}, "main");
        rig.play("main", Rig::mainId, "c");

        const QJsonObject entry{
            {"placeId", Rig::place}, {"linkCode", "7&x=1#y"}, {"savedAt", Stored::secondsSince2001(joined)}};
        QCOMPARE(QJsonDocument::fromJson(contentOf(rig.dataFile("rejoin.json"))).object(),
                 (QJsonObject{{"2002", entry}}));
        QCOMPARE(rig.openRejoiner()->privateLinks(), rig.rejoiner->privateLinks());
        QVERIFY(eventually([&] { return !rig.swarms.servers().isEmpty(); }));
        // The code is stored raw, but in the link its &, = and # are percent-encoded, since they
        // would otherwise end the parameter or the query.
        QCOMPARE(rig.swarms.servers()[0].link,
                 rig.endpoints.base(Service::RobloxSite) + "/games/7001?privateServerLinkCode=7%26x%3D1%23y");
    }
};

QTEST_GUILESS_MAIN(RejoinDecisionsTest)
#include "RejoinDecisionsTest.moc"
