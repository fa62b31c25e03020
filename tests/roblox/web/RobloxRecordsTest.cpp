#include "core/Files.h"
#include "platform/Platform.h"
#include "roblox/web/LauncherError.h"
#include "roblox/web/Roblox.h"
#include "roblox/web/RobloxGameRecords.h"
#include "roblox/web/RobloxPaths.h"
#include "roblox/web/RobloxPrivateLink.h"
#include "roblox/web/RobloxSession.h"
#include "standins/desktop/AppBundle.h"

#include <QTemporaryDir>
#include <QTest>

using Target = RobloxJoinTarget;

class RobloxRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void readsPastedLinks_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("deepQuery");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("launchQuery");

        QTest::newRow("number") << " 86473586185495\n"
                                << Target::place(86473586185495) << "Place 86473586185495 · any server"
                                << "placeId=86473586185495" << "RequestGame"
                                << "placeId=86473586185495&isPlayTogetherGame=false";
        QTest::newRow("game page") << "www.roblox.com/de/GAMES/5/Some-Name?placeId=x&linkCode" << Target::place(5)
                                   << "Place 5 · any server" << "placeId=5" << "RequestGame"
                                   << "placeId=5&isPlayTogetherGame=false";
        QTest::newRow("server") << "https://www.roblox.com/games/start?placeId=7&PLACEID=8&gameId=no&jobId=ab-cd_ef.gh~"
                                << Target::server(7, "ab-cd_ef.gh~") << "Place 7 · server ab-cd_ef…"
                                << "placeId=7&gameInstanceId=ab-cd_ef.gh~" << "RequestGameJob"
                                << "placeId=7&gameId=ab-cd_ef.gh~&isPlayTogetherGame=false";
        QTest::newRow("private") << "https://www.roblox.com/games/5/x?gameInstanceId=j&privateServerLinkCode=0123"
                                 << Target::privateServer(5, "0123") << "Place 5 · private server"
                                 << "placeId=5&linkCode=0123" << "RequestPrivateGame" << "placeId=5&linkCode=0123";
        QTest::newRow("smuggled place") << "roblox://experiences/start?placeId=5&linkCode=x%26placeId%3D9"
                                        << Target::privateServer(5, "x&placeId=9") << "Place 5 · private server"
                                        << "placeId=5&linkCode=x%26placeId%3D9" << "RequestPrivateGame"
                                        << "placeId=5&linkCode=x%26placeId%3D9";
        QTest::newRow("smuggled part") << "roblox://experiences/start?placeId=5&gameInstanceId=a+b:%251"
                                       << Target::server(5, "a+b:%1") << "Place 5 · server a+b:%1…"
                                       << "placeId=5&gameInstanceId=a%2Bb%3A%251" << "RequestGameJob"
                                       << "placeId=5&gameId=a%2Bb%3A%251&isPlayTogetherGame=false";
    }

    void readsPastedLinks()
    {
        QFETCH(QString, pasted);
        QFETCH(Target, target);
        QFETCH(QString, deepQuery);
        QFETCH(QString, request);
        QFETCH(QString, launchQuery);

        QCOMPARE(Target::parse(pasted), target);
        QTEST(target.summary(), "summary");
        QCOMPARE(target.deepLink(), "roblox://experiences/start?" + deepQuery);
        QCOMPARE(Target::parse(target.deepLink()), target);

        const QRegularExpression form("^roblox-player:1\\+launchmode:play\\+gameinfo:T-1_x\\+launchtime:1700000000123"
                                      "\\+placelauncherurl:([A-Za-z0-9%]+)\\+browsertrackerid:([1-9]\\d{11})"
                                      "\\+robloxLocale:en_us\\+gameLocale:en_us$");
        const auto launch = form.match(*target.playerURL("T-1_x", {}, QDateTime::fromMSecsSinceEpoch(1700000000123)));
        QVERIFY(launch.hasMatch());
        QCOMPARE(QUrl::fromPercentEncoding(launch.captured(1).toLatin1()),
                 "https://www.roblox.com/Game/PlaceLauncher.ashx?request=" + request
                     + "&browserTrackerId=" + launch.captured(2) + '&' + launchQuery);
    }

    void refusesWhatNamesNoPlace()
    {
        for (const char *text : {"", "12a", "1 2", "9223372036854775808", "https://www.roblox.com/games/",
                                 "https://www.roblox.com/games/start?placeId=x", "http://[/games/5",
                                 "https://www.roblox.com/share?code=a&type=Server"})
            QVERIFY2(!Target::parse(text), text);
    }

    void encodesAccessCodesAndOddTickets()
    {
        const Target target = Target::privateAccess(5, "a&b");
        QCOMPARE(target.deepLink(), "roblox://experiences/start?placeId=5&accessCode=a%26b");
        const QString launch = *target.playerURL("a b-c", {}, QDateTime::currentDateTime());
        QVERIFY(launch.contains("+gameinfo:a%20b%2Dc+"));
        QVERIFY(launch.contains("%26accessCode%3Da%2526b+"));
    }

    void readsShareLinks()
    {
        using Link = Target::ShareLink;
        QCOMPARE(Target::shareLink(" https://www.ROBLOX.com/share?code=Ab&type=Invite\n"), (Link{"Ab", "Invite"}));
        QCOMPARE(Target::shareLink("roblox://navigation/share_links?code=c"), (Link{"c", "Server"}));
        for (const char *text : {"https://www.roblox.com/share?code=", "https://example.com/share?code=c",
                                 "https://www.roblox.com/games/5?code=c", "roblox.com/share?code=c"})
            QVERIFY2(!Target::shareLink(text), text);
    }

    void invitesByLinkCodeButNeverByAccessCode()
    {
        RobloxSession session{.placeId = 5, .jobId = "job", .linkCode = "x&y", .accessPlaceId = 5, .accessCode = "a"};
        QCOMPARE(session.joinURL({}), "roblox://experiences/start?placeId=5&gameInstanceId=job");
        session.linkPlaceId = 6;
        QCOMPARE(session.joinURL({}), "https://www.roblox.com/games/6?privateServerLinkCode=x%26y");
    }

    void keepsTheStoredForms()
    {
        const auto json = [](QByteArray text) { return StrictJson::parse(text.replace('\'', '"')); };
        const QByteArray required = "'id':'0A1B2C3D-0000-4000-8000-00000000000F','placeId':9007199254740993,"
                                    "'jobId':'j','joinedAt':700000000.25";
        const StrictJson full = json('{' + required
                                     + ",'universeId':2,'leftAt':700000060,'serverIP':'10.0.0.1','name':'n',"
                                       "'iconURL':'https://a/i','thumbURL':'https://a/t','region':'r','userId':'',"
                                       "'linkPlaceId':3,'linkCode':'l','accessPlaceId':4,'accessCode':'c'}");
        const RobloxSession session = RobloxSession::fromJson(full);
        QCOMPARE(session.joinedAt.toMSecsSinceEpoch(), 1678307200250);
        QCOMPARE(session.toJson(), full.value().toObject());
        QCOMPARE(RobloxSession::fromJson(json('{' + required + ",'leftAt':null}")).toJson(),
                 json('{' + required + '}').value().toObject());

        const StrictJson link = json("{'placeId':5,'linkCode':'c','savedAt':1.5}");
        QCOMPARE(RobloxPrivateLink::fromJson(link).toJson(), link.value().toObject());
        QVERIFY_THROWS_EXCEPTION(DecodeError, RobloxSession::fromJson(link));
    }

    void roundsRatings()
    {
        QCOMPARE(likePercentage(1, 7), 13);
        QCOMPARE(likePercentage(1, 2), 33);
        QCOMPARE(likePercentage(0, 5), 0);
        QVERIFY(!likePercentage(0, 0));
        QVERIFY(!likePercentage(3, std::nullopt));
    }

    void recognisesRefusedFileOperations()
    {
        const auto isDenied = [](const auto &error) {
            try {
                std::rethrow_exception(LauncherError::map(std::make_exception_ptr(error)));
            } catch (const std::exception &mapped) {
                return LauncherError::isAppManagementDenied(mapped);
            }
        };
        QVERIFY(isDenied(FileError("save", "/a", {EACCES, std::generic_category()})));
        QVERIFY(isDenied(std::system_error(EPERM, std::system_category())));
        QVERIFY(!isDenied(FileError("save", "/a", {ENOENT, std::generic_category()})));
        QVERIFY(!isDenied(LauncherError(LauncherError::Kind::RobloxMissing)));
    }

    void followsTheInstalledApp()
    {
        const QTemporaryDir data;
        const platform::Platform platform = platform::makeNative();
        const RobloxPaths paths(*platform.workspace, "/home/a", data.path());
        QVERIFY(QFileInfo(data.filePath("Roblox")).isDir());
        QVERIFY(!paths.app());

        AppBundle{.name = "Roblox", .bundleId = "com.roblox.RobloxPlayer", .version = "0.650.1"}.install();
        QCOMPARE(paths.version(), "0.650.1");
        QVERIFY(Roblox(*platform.workspace, {}).isInstalled());
        Files::remove(*paths.app());
        QVERIFY(!paths.version());
    }
};

QTEST_GUILESS_MAIN(RobloxRecordsTest)
#include "RobloxRecordsTest.moc"
