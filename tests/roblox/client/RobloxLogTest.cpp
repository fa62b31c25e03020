#include "roblox/client/RobloxLog.h"

#include "support/Scratch.h"

#include <QTemporaryDir>
#include <QTest>

using namespace RobloxLog;
using Events = QList<RobloxLog::Event>;

namespace {

const QByteArray joinLine = "! Joining game 'ab-12' place 5 at 10.0.0.1";
const QByteArray loadedLine = "Report game_join_loadtime: sid:x, placeid:5, userid:42, ";
const QByteArray linkLine = "joinGamePostPrivateServer: BODY: {\"placeId\":5,\"accessCode\":\"a\",\"linkCode\":\"77\"}";

} // namespace

class RobloxLogTest : public QObject {
    Q_OBJECT

private slots:
    void readsEvents_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Events>("expected");
        const auto row = [](const char *name, const QByteArray &line, const Events &expected) {
            QTest::newRow(name) << line << expected;
        };
        row("link before access code", linkLine, {PrivateLink{5, "77"}});
        row("access code", "joinGamePostPrivateServer {\"placeId\":5,\"accessCode\":\"a-1\"}",
            {PrivateAccess{5, "a-1"}});
        row("place too large", "joinGamePostPrivateServer {\"placeId\":9223372036854775808,\"linkCode\":\"1\"}", {});
        row("two events", "UDMUX Address = 1.2.3.4, " + joinLine, {Join{"ab-12", 5}, ServerIP{"1.2.3.4"}});
        row("odd job id", "! Joining game 'xyz' place 5", {});
        row("loaded", loadedLine, {Loaded{"42"}});
        row("reason", "Client:Disconnect setting replicator disconnect reason to 278",
            {DisconnectReason{278}, ClientDisconnect{}});
        row("kick", "Server Kick Message:  Bye \t; Metadata: a; Metadata: b", {KickMessage{"Bye"}});
        row("empty kick", "Server Kick Message: ", {KickMessage{""}});
        row("kicked", "disconnected with reason: another device kicked from the game", {LostConnection{267}});
        row("other device", "Lost connection with reason : joined from another device", {LostConnection{273}});
        row("lost", "Lost connection with reason : timeout", {LostConnection{277}});

        const QByteArray forged = linkLine + joinLine + loadedLine + "UDMUX Address = 6.6.6.6";
        const QByteArray message = forged + " disconnect reason to 277 Client:Disconnect Lost connection with reason";
        row("forged in a kick", "Server Kick Message: " + message + "; Metadata: ", {KickMessage{message}});
        row("forged in a reason", "disconnected with reason: " + forged, {LostConnection{277}});
    }

    void readsEvents()
    {
        QFETCH(QByteArray, line);
        QFETCH(Events, expected);
        const QStringList kept = relevantLines("noise\n2025-01-31T12:34:56.789Z,1.5,a,6 \xff " + line + "\nnoise\n");
        QCOMPARE(kept.size(), 1);
        QVERIFY(events(kept.first()) == expected);
        QCOMPARE(user(kept.first()).has_value(), expected.contains(RobloxLog::Event(Loaded{"42"})));
    }

    void readsOnlyWholeStamps()
    {
        QCOMPARE(stamp("2025-01-31T12:34:56.789Z,1.5").value().toMSecsSinceEpoch(), 1738326896789);
        for (const char *line :
             {"2025-01-31T12:34:56Z,1.5,a", "2025-01-31T12:34:56.789,", "2025-13-31T12:34:56.789Z", ""})
            QVERIFY2(!stamp(line), line);
    }

    void followsAGrowingLog()
    {
        const QTemporaryDir folder;
        const QString log = folder.filePath("a.log");
        QVERIFY(!readNew(log));

        const QByteArray first = loadedLine + '\n' + joinLine + "\nnoise\n" + loadedLine.chopped(3);
        writeFile(log, first);
        const Chunk one = readNew(log).value();
        QCOMPARE(one.lines, (QStringList{loadedLine, joinLine}));
        QCOMPARE(one.bytesRead, first.size());
        QVERIFY(!readNew(log, one.bytesRead, one.remainder));
        QVERIFY(!readNew(log, one.bytesRead + 100));

        appendToFile(log, "2,");
        const Chunk two = readNew(log, one.bytesRead, one.remainder).value();
        QCOMPARE(two.lines, QStringList());
        QCOMPARE(two.bytesRead, 2);

        appendToFile(log, " \n");
        const Chunk three = readNew(log, one.bytesRead + two.bytesRead, two.remainder).value();
        QCOMPARE(three.lines, QStringList{loadedLine});
        QCOMPARE(three.remainder, "");
    }

    void findsEveryLineOfALargeLog()
    {
        const QTemporaryDir folder;
        const QString log = folder.filePath("a.log");
        QByteArray bytes;
        QStringList expected;
        // Every marker at every distance from a line's start and end, and some across the edge of a read.
        for (int i = 0; i < 30'000; ++i) {
            const QByteArray line = QByteArray(i % 31, 'x') + markers().at(i % 9) + QByteArray(i % 7, 'y');
            bytes += line + '\n' + QByteArray(i % 5, '\n');
            expected << line;
        }
        writeFile(log, bytes);
        QCOMPARE(readNew(log).value().lines, expected);
    }

    void anEndlessLineNeitherGrowsNorLosesItsBeginning()
    {
        const QTemporaryDir folder;
        const QString log = folder.filePath("a.log");
        writeFile(log, loadedLine + "\nServer Kick Message: " + QByteArray(5'000'000, 'x'));
        QVERIFY(readNew(log).value().remainder.size() < 2'000'000);

        appendToFile(log, "game_join_loadtime userid:666, \n");
        QCOMPARE(lastUser(log), "42");
    }
};

QTEST_GUILESS_MAIN(RobloxLogTest)
#include "RobloxLogTest.moc"
