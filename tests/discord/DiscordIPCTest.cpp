#include "discord/DiscordIPC.h"

#include "standins/discord/StandInDiscord.h"
#include "support/Await.h"
#include "support/Scratch.h"
#include "support/TestClock.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Discord = StandInDiscord;

const QJsonObject busy{{"state", "Busy"}};

struct Rig {
    Task<bool> send(const std::optional<QJsonObject> &activity = busy, const QString &id = Discord::applicationId)
    {
        return ipc.setActivity(activity, id, {});
    }

    QTemporaryDir folder;
    TestClock clock;
    Discord discord{folder.filePath("discord-ipc-3")};
    DiscordIPC ipc{{folder.filePath("missing"), folder.path() + "/"}, clock};
};

/// A listening socket that nobody serves.
int listenAt(const QByteArray &path, uid_t user)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const uid_t self = geteuid();
    // A socket belongs to whoever made it listen.
    const bool listens = bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 && seteuid(user) == 0
                      && listen(socket, 4) == 0;
    return seteuid(self) == 0 && listens ? socket : -1;
}

} // namespace

class DiscordIPCTest : public QObject {
    Q_OBJECT

private slots:
    void shakesHandsOnceAndSaysGoodbye()
    {
        Rig rig;
        writeFile(rig.folder.filePath("discord-ipc-0"), "left behind");

        QVERIFY(awaited(rig.send()));
        QCOMPARE(rig.discord.profile(), busy);
        QCOMPARE(rig.discord.frames()[1].body["args"]["pid"].toInteger(), QCoreApplication::applicationPid());
        QVERIFY(awaited(rig.send(std::nullopt)));
        QCOMPARE(rig.discord.activities(), (QList<QJsonValue>{busy, QJsonValue::Null}));

        rig.ipc.close();
        QVERIFY(eventually([&] { return !rig.discord.hasClient(); }));
        QCOMPARE(rig.discord.ops(),
                 (QList<quint32>{Discord::Handshake, Discord::Command, Discord::Command, Discord::Close}));
    }

    void anotherApplicationNeedsANewHandshake()
    {
        Rig rig;
        QVERIFY(awaited(rig.send()));
        QVERIFY(!awaited(rig.send(busy, "unknown")));
        QVERIFY(!rig.ipc.connected());
        QCOMPARE(rig.discord.activities().size(), 1);
    }

    void aRefusalIsKeptUntilAnActivityIsAccepted()
    {
        Rig rig;
        rig.discord.refuseWith(QJsonObject{{"message", "Too long"}});
        QVERIFY(awaited(rig.send()));
        QCOMPARE(rig.ipc.lastError(), "Too long");
        rig.discord.refuseWith(QJsonObject());
        QVERIFY(awaited(rig.send()));
        QCOMPARE(rig.ipc.lastError(), "Discord refused the status");
        rig.discord.refuseWith(std::nullopt);
        QVERIFY(awaited(rig.send()));
        QVERIFY(!rig.ipc.lastError());
    }

    void framesMayArriveJoinedOrSplit()
    {
        Rig rig;
        const QByteArray pings =
            Discord::frame(Discord::Ping, "not json") + Discord::frame(Discord::Ping, R"({"n":7})");
        rig.discord.divertAnswers([&](const QByteArray &answer) { rig.discord.write(pings + answer); });
        QVERIFY(awaited(rig.send()));
        QCOMPARE(rig.discord.frames()[1].op, Discord::Pong);
        QCOMPARE(rig.discord.frames()[1].body, (QJsonObject{{"n", 7}}));

        QByteArray held;
        rig.discord.divertAnswers([&](const QByteArray &answer) { held = answer; });
        auto sending = rig.send();
        QVERIFY(eventually([&] { return !held.isEmpty(); }));
        for (const char byte : std::as_const(held)) {
            QVERIFY(!sending.isReady());
            rig.discord.write(QByteArray(1, byte));
            settle();
        }
        QVERIFY(awaited(std::move(sending)));

        const QByteArray longest = Discord::frame(Discord::Command, QByteArray("{}").leftJustified(999'999));
        rig.discord.divertAnswers([&](const QByteArray &) { rig.discord.write(longest); });
        QVERIFY(awaited(rig.send()));
    }

    void rubbishEndsTheConnection_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("text") << QByteArray("HTTP/1.1 400 Bad Request\r\n\r\n");
        QTest::newRow("no body") << Discord::frame(Discord::Command, "");
        QTest::newRow("no object") << Discord::frame(Discord::Command, "[1]");
        QTest::newRow("too long") << Discord::frame(Discord::Command, QByteArray(1'000'000, ' ')).left(8);
        QTest::newRow("close") << Discord::frame(Discord::Close, "{}");
    }

    void rubbishEndsTheConnection()
    {
        QFETCH(QByteArray, answer);
        Rig rig;
        QVERIFY(awaited(rig.send()));
        rig.discord.divertAnswers([&](const QByteArray &) { rig.discord.write(answer); });
        QVERIFY(!awaited(rig.send()));
        QVERIFY(!rig.ipc.connected());
        QVERIFY(!awaited(rig.send()));

        rig.discord.divertAnswers({});
        QVERIFY(awaited(rig.send()));
    }

    void aPeerThatStallsIsPassedOverAfterThreeSeconds()
    {
        Rig rig;
        Discord stalling(rig.folder.filePath("discord-ipc-1"));
        stalling.divertAnswers([&](const QByteArray &answer) { stalling.write(answer.chopped(1)); });

        auto sending = rig.send();
        QVERIFY(eventually([&] { return !stalling.frames().isEmpty(); }));
        rig.clock.advance(2999ms);
        QVERIFY(rig.discord.frames().isEmpty());
        rig.clock.advance(1ms);
        QVERIFY(awaited(std::move(sending)));
        QCOMPARE(rig.discord.profile(), busy);
    }

    void anIdleConnectionAnswersPingsAndNoticesItsEnd()
    {
        Rig rig;
        const QSignalSpy lost(&rig.ipc, &DiscordIPC::lost);
        QVERIFY(awaited(rig.send()));
        rig.discord.write(Discord::frame(Discord::Ping, "{}"));
        QVERIFY(eventually([&] { return rig.discord.ops().endsWith(Discord::Pong); }));

        rig.discord.hangUp();
        QVERIFY(eventually([&] { return !rig.ipc.connected(); }));
        QCOMPARE(lost.size(), 1);
    }

    void anotherUsersSocketHearsNothing()
    {
        if (geteuid() != 0)
            QSKIP("Only root can listen as another user.");
        Rig rig;
        const int stranger = listenAt(rig.folder.filePath("discord-ipc-0").toUtf8(), 65534);
        QVERIFY(stranger >= 0);

        auto sending = rig.send();
        const int connection = accept(stranger, nullptr, nullptr);
        char byte = 0;
        QCOMPARE(recv(connection, &byte, 1, MSG_DONTWAIT), 0);
        QVERIFY(awaited(std::move(sending)));
        ::close(connection);
        ::close(stranger);
    }

    void aPathTooLongIsNotCutToAnotherSocket()
    {
        const QTemporaryDir base;
        TestClock clock;
        const QString folder = (base.path() + "/").leftJustified(sizeof(sockaddr_un::sun_path) - 5, 'x');
        writeFile(folder + "/discord-ipc-0", "");
        const int atCutPath = listenAt(folder.toUtf8() + "/dis", geteuid());
        QVERIFY(atCutPath >= 0);

        DiscordIPC ipc({folder}, clock);
        auto sending = ipc.setActivity(busy, Discord::applicationId, {});
        QVERIFY(sending.isReady());
        QVERIFY(!awaited(std::move(sending)));
        ::close(atCutPath);
    }
};

QTEST_GUILESS_MAIN(DiscordIPCTest)
#include "DiscordIPCTest.moc"
