#include "roblox/web/RobloxWebRig.h"
#include "support/Scratch.h"

using Target = RobloxJoinTarget;

class RobloxAuthTest : public QObject {
    Q_OBJECT

private slots:
    void resendsOnceWithTheToken()
    {
        RobloxWebRig rig;
        StandInServer &server = rig.roblox.server(Service::RobloxAuth);
        QCOMPARE(rig.roblox.tickets.value(awaited(rig.web.auth.ticket(rig.alice.cookie, {}))), rig.aliceId);

        const auto requests = server.requests();
        QCOMPARE(requests.size(), 2);
        QVERIFY(!requests[0].headers.contains("x-csrf-token"));
        const QByteArray site = rig.endpoints.base(Service::RobloxSite).toUtf8();
        QCOMPARE(requests[1].body, "{}");
        QCOMPARE(requests[1].headers["content-type"], "application/json");
        QCOMPARE(requests[1].headers["referer"], site + '/');
        QCOMPARE(requests[1].headers["origin"], site);
        QCOMPARE(requests[1].headers["user-agent"].size(), 117);

        server.forgetRequests();
        server.interfere("/", {.status = 403, .headers = {{"x-csrf-token", "t"}}}, 5);
        QCOMPARE(failureOf(rig.web.auth.ticket(rig.alice.cookie, {})), "Roblox returned HTTP 403.");
        QCOMPARE(server.requests().size(), 2);
    }

    void tellsAnExpiredSessionFromOtherFailures()
    {
        RobloxWebRig rig;
        const auto profileFailure = [&](int status, const QByteArray &body) {
            rig.answer(Service::RobloxUsers, "/", body, status);
            return failureOf(rig.web.auth.profile(rig.alice.cookie, {}));
        };
        QCOMPARE(profileFailure(403, ""), expiredText);
        QCOMPARE(profileFailure(500, "{'id':1}"), "Roblox returned HTTP 500.");
        QCOMPARE(profileFailure(200, "{'id':'1'}"), "Roblox returned HTTP 200.");
        QCOMPARE(profileFailure(200, "{'id':1,'name':null}"), "");
        rig.answer(Service::RobloxUsers, "/", "{'id':1");
        QVERIFY_THROWS_EXCEPTION(DecodeError, awaited(rig.web.auth.profile(rig.alice.cookie, {})));

        rig.answer(Service::RobloxAuth, "/", "");
        QCOMPARE(failureOf(rig.web.auth.ticket(rig.alice.cookie, {})), "Roblox returned HTTP 200.");

        rig.roblox.expire(rig.aliceId);
        QCOMPARE(failureOf(rig.web.auth.profile(rig.alice.cookie, {})), expiredText);
        rig.roblox.server(Service::RobloxAuth).interfere("/", {.status = 403, .headers = {{"x-csrf-token", "t"}}});
        QCOMPARE(failureOf(rig.web.auth.ticket(rig.alice.cookie, {})), expiredText);
    }

    void neverMixesTwoAccounts()
    {
        RobloxWebRig rig;
        const QByteArray planted = ".ROBLOSECURITY=" + rig.alice.cookie.toUtf8() + "; Path=/";
        rig.roblox.server(Service::RobloxUsers).interfere("/", {.headers = {{"Set-Cookie", planted}}});
        failureOf(rig.web.auth.profile(rig.alice.cookie, {}));

        std::vector<Task<QString>> tickets;
        for (int index = 0; index < 12; ++index)
            tickets.push_back(rig.web.auth.ticket(index % 2 ? rig.alice.cookie : rig.bob.cookie, {}));
        for (int index = 0; const QString &ticket : awaited(whenAll(std::move(tickets), {})))
            QCOMPARE(rig.roblox.tickets.value(ticket), index++ % 2 ? rig.aliceId : rig.bobId);

        QCOMPARE(awaited(rig.web.auth.avatar("2", {})), rig.roblox.headshotURL(rig.bobId));
        QVERIFY(!rig.roblox.server(Service::RobloxThumbnails).requests().first().headers.contains("cookie"));
    }

    void keepsTheCookieToItsOwnHeaderAndOrigin()
    {
        RobloxWebRig rig;
        StandInServer &users = rig.roblox.server(Service::RobloxUsers);
        QVERIFY(!failureOf(rig.web.auth.profile(rig.alice.cookie + "\r\nX-Evil: 1", {})).isEmpty());
        QVERIFY(users.requests().isEmpty());

        const StandInServer elsewhere;
        users.interfere("/", {.status = 302, .headers = {{"Location", elsewhere.url("/").toEncoded()}}});
        QVERIFY(!failureOf(rig.web.auth.profile(rig.alice.cookie, {})).isEmpty());
        QVERIFY(elsewhere.requests().isEmpty());
        QVERIFY(!messagesIn(rig.log).join('\n').contains(rig.alice.cookie));
    }

    void resolvesShareLinks()
    {
        RobloxWebRig rig;
        const auto resolve = [&](const QString &code) {
            return rig.web.shareLinks.resolveShareLink(code, "Server", rig.alice.cookie, {});
        };
        rig.roblox.shareLinks = {{"private", {.placeId = rig.place, .linkCode = "42"}},
                                 {"game", {.placeId = rig.place}},
                                 {"old", {.placeId = rig.place, .linkCode = "42", .status = "Expired"}}};
        QCOMPARE(awaited(resolve("private")), Target::privateServer(rig.place, "42"));
        QCOMPARE(awaited(resolve("game")), Target::place(rig.place));
        QCOMPARE(failureOf(resolve("old")), "This private server link is expired. Ask the owner for a new one.");
        QCOMPARE(failureOf(resolve("unknown")), "Roblox returned HTTP 404.");

        rig.answer(Service::RobloxGateway, "/", "{'a':[{'linkCode':'c'}],'b':{'placeId':'9'}}");
        QCOMPARE(awaited(resolve("x")), Target::privateServer(9, "c"));
        rig.answer(Service::RobloxGateway, "/", "{'privateServerInviteData':{'placeId':9,'linkCode':''}}");
        QCOMPARE(failureOf(resolve("x")), "Roblox didn't return the private server details.");
        rig.answer(Service::RobloxGateway, "/",
                   "{'next':null,'data':[{'name':'secret','universeId':1}],'privateServer':null}");
        QCOMPARE(failureOf(resolve("x")), "That share link isn't a game or server link.");
        QCOMPARE(messagesIn(rig.log).last(), "Share link (Server) not understood; response shape: "
                                             "{data: [{name: str, universeId: num}], next: null, privateServer: null}");
    }

    void survivesAnyAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("hasList");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("web page") << QByteArray("<html>") << false;
        QTest::newRow("truncated") << QByteArray("{'data':[{'id':1,") << false;
        QTest::newRow("list") << QByteArray("[]") << false;
        QTest::newRow("null") << QByteArray("{'data':null,'universeId':null,'userPresences':null}") << false;
        QTest::newRow("scalars") << QByteArray("{'data':[1,'a',null],'universeId':'1','city':1}") << false;
        QTest::newRow("mistyped") << QByteArray("{'data':[{'id':[],'targetId':'1','imageUrl':1,'vipServerId':1}]}")
                                  << true;
        QTest::newRow("huge") << QByteArray("{'data':[{'id':1e300,'targetId':-1e300}],'universeId':1e300}") << true;
    }

    void survivesAnyAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, hasList);
        RobloxWebRig rig;
        for (const Service service :
             {Service::RobloxUsers, Service::RobloxThumbnails, Service::RobloxGames, Service::RobloxFriends,
              Service::RobloxPresence, Service::RobloxAvatar, Service::RobloxGateway, Service::IpLocation})
            rig.roblox.server(service).interfere("/", {.body = QByteArray(body).replace('\'', '"')}, 100);
        RobloxWeb &web = rig.web;

        QVERIFY(!awaited(web.auth.avatar("1", {})));
        QVERIFY(!awaited(web.servers.findServer(1, 1, {})));
        QVERIFY(!awaited(web.api.game(1, {})).universe);
        QVERIFY(!awaited(web.api.region("10.0.0.1", {})));
        QVERIFY(!awaited(web.games.details(1, {})));
        QVERIFY(awaited(web.lookups.presence({1}, "c", {})).isEmpty());
        QVERIFY(awaited(web.lookups.names({1}, "c", {})).isEmpty());
        QVERIFY(awaited(web.lookups.icons({1}, {})).isEmpty());
        QVERIFY(awaited(web.avatar.wear({1}, "c", {})).isEmpty());
        QCOMPARE(awaited(web.friends.send(1, "c", {})).kind, RobloxFriends::SendResult::Kind::Sent);

        QVERIFY(!failureOf(web.auth.profile("c", {})).isEmpty());
        QVERIFY(!failureOf(web.shareLinks.resolveShareLink("a", "b", "c", {})).isEmpty());
        QCOMPARE(failureOf(web.friends.requests("c", {})).isEmpty(), hasList);
        QCOMPARE(failureOf(web.friends.statuses("1", {2}, "c", {})).isEmpty(), hasList);
        QCOMPARE(failureOf(web.avatar.outfits("1", "c", {})).isEmpty(), hasList);

        const bool isJson = body.endsWith('}') || body.endsWith(']');
        QCOMPARE(failureOf(web.games.servers(1, RobloxGameAPI::ServerSort::Full, {}, {})).isEmpty(), isJson);
        QCOMPARE(failureOf(web.privateServers.privateServers(1, 1, "c", {})).isEmpty(), isJson);
        QCOMPARE(failureOf(web.avatar.look("c", {})).isEmpty(), body.endsWith('}'));
    }
};

QTEST_GUILESS_MAIN(RobloxAuthTest)
#include "RobloxAuthTest.moc"
