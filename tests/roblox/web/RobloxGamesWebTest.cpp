#include "roblox/web/RobloxWebRig.h"

using Sort = RobloxGameAPI::ServerSort;

class RobloxGamesWebTest : public QObject {
    Q_OBJECT

private slots:
    void picksServersWithRoom()
    {
        RobloxWebRig rig;
        for (const auto &[jobId, playing] : std::map<QString, int>{{"a", 10}, {"b", 3}, {"c", 11}, {"d", 12}, {"e", 5}})
            rig.roblox.addServer(rig.place, playing, jobId);

        QCOMPARE(awaited(rig.web.servers.findServer(rig.place, 9, {})), "b");
        QVERIFY(!awaited(rig.web.servers.findServer(rig.place, 10, {})));
        QStringList spread = awaited(rig.web.servers.distinctServers(rig.place, 5, {"e"}, {}));
        spread.sort();
        QCOMPARE(spread, (QStringList{"a", "b"}));
        QCOMPARE(awaited(rig.web.servers.distinctServers(rig.place, 1, {}, {})).size(), 1);

        rig.answer(Service::RobloxGames, "/",
                   "{'data':[{'id':1,'maxPlayers':9,'playing':0},{'id':'uncounted','maxPlayers':9},"
                   "{'id':'huge','maxPlayers':-9223372036854775807,'playing':9},"
                   "{'id':'twice','maxPlayers':9.5,'playing':0},{'id':'twice','maxPlayers':9,'playing':0}]}");
        QCOMPARE(awaited(rig.web.servers.distinctServers(rig.place, 5, {}, {})), QStringList{"twice"});
    }

    void pagesThePublicServers()
    {
        RobloxWebRig rig;
        for (int index = 0; index < 30; ++index)
            rig.roblox.addServer(rig.place, index < 2 ? 12 : index % 11 + 1);

        const auto first = awaited(rig.web.games.servers(rig.place, Sort::Full, {}, {}));
        QCOMPARE(first.servers.size(), 25);
        QCOMPARE(first.servers.first(), (RobloxServer{rig.game.servers[0].jobId, 12, 12, 28, 59.9}));
        const auto last = awaited(rig.web.games.servers(rig.place, Sort::Empty, first.next, {}));
        QCOMPARE(last.servers.size(), 3);
        QVERIFY(!last.next);
        QCOMPARE(rig.targets(Service::RobloxGames).last(),
                 "/v1/games/1818/servers/Public?limit=25&sortOrder=Asc&excludeFullGames=true&cursor=from%2F%2B%3D25");
        QCOMPARE(failureOf(rig.web.games.servers(9, Sort::Full, {}, {})), "Roblox returned HTTP 400.");
    }

    void gathersDetailsSideBySide()
    {
        RobloxWebRig rig;
        rig.game.visits = 6'000'000'000;
        rig.game.upVotes = 3;
        rig.game.downVotes = 1;
        rig.roblox.server(Service::RobloxGames).hold("/");
        auto call = rig.web.games.details(rig.place, {});
        QVERIFY(eventually([&] {
            return rig.targets(Service::RobloxGames).size() + rig.targets(Service::RobloxThumbnails).size() == 4;
        }));
        rig.roblox.server(Service::RobloxGames).release();

        auto details = *awaited(std::move(call));
        QCOMPARE(details.name, "Harbour Café");
        QCOMPARE(details.creator, "Lantern Works");
        QCOMPARE(details.visits, 6'000'000'000);
        QCOMPARE(details.rating(), 75);
        QVERIFY(!details.genre);
        QCOMPARE(details.created, rig.game.created);
        QCOMPARE(details.updated->toSecsSinceEpoch(), rig.game.updated.toSecsSinceEpoch());
        QCOMPARE(details.iconURL, rig.roblox.iconURL(rig.place));
        QCOMPARE(details.thumbnails.value(2), rig.roblox.screenshotURL(rig.place, 2));

        rig.roblox.server(Service::RobloxThumbnails).setDown(true);
        rig.roblox.server(Service::RobloxGames)
            .interfere("/", {.body = "{\"data\":[{\"created\":\"2021-03-04\",\"upVotes\":3,\"playing\":\"4\"}]}"}, 2);
        details = *awaited(rig.web.games.details(rig.place, {}));
        QCOMPARE(details.name, "Place 1818");
        QCOMPARE(details.upVotes, 3);
        QVERIFY(!details.rating() && !details.created && !details.iconURL && details.playing == 0);
    }

    void givesUpOnDetailsWithoutARecord()
    {
        RobloxWebRig rig;
        rig.roblox.server(Service::RobloxGames).interfere("/", Reply::json(QJsonObject{{"data", QJsonArray()}}), 2);
        rig.roblox.server(Service::RobloxThumbnails).hold("/");
        QVERIFY(!awaited(rig.web.games.details(rig.place, {})));
    }

    void looksUpGamesAndRegions()
    {
        RobloxWebRig rig;
        RobloxAPI::GameInfo expected{rig.universe, rig.game.name, rig.roblox.iconURL(rig.place),
                                     rig.roblox.screenshotURL(rig.place)};
        QCOMPARE(awaited(rig.web.api.game(rig.place, {})), expected);
        rig.answer(Service::RobloxThumbnails, "/v1/games/icons", "{'data':[{'imageUrl':''}]}");
        expected.icon.reset();
        QCOMPARE(awaited(rig.web.api.game(rig.place, {})), expected);

        rig.roblox.location["city"] = "";
        QCOMPARE(awaited(rig.web.api.region("203.0.113.7", {})), "Hesse, DE");
        QCOMPARE(rig.targets(Service::IpLocation), QByteArrayList{"/203.0.113.7/json"});
    }

    void mergesThePrivateServersOfAUniverse()
    {
        RobloxWebRig rig;
        for (const qint64 place : {30, 10})
            rig.roblox.addGame(place, "Another place", rig.universe);
        rig.roblox.addPrivateServer(30, "shared", rig.bobId).members = {rig.aliceId};
        rig.roblox.addPrivateServer(10, "own", rig.aliceId);
        rig.roblox.addPrivateServer(10, "somebody else's", rig.bobId);
        const auto open = rig.roblox.addPrivateServer(rig.place, "open", rig.aliceId);
        rig.roblox.game(30).privateServers.append(open);
        const auto load = [&] {
            return rig.web.privateServers.privateServers(rig.place, rig.universe, rig.alice.cookie, {});
        };
        const auto listed = [&] {
            QStringList names;
            for (const RobloxPrivateServer &server : awaited(load()))
                names << server.name + '@' + QString::number(server.placeId) + " of " + server.ownerDisplayName;
            return names.join(", ");
        };
        QCOMPARE(listed(), "open@1818 of Alice, own@10 of Alice, shared@30 of bob");

        rig.answer(Service::RobloxGames, "/v1/games/1818", "", 500);
        QCOMPARE(listed(), "own@10 of Alice, shared@30 of bob, open@30 of Alice");
        rig.answer(Service::RobloxGames, "/v1/games/10", "", 401);
        QCOMPARE(failureOf(load()), expiredText);
        for (const int status : {500, 404, 404})
            rig.answer(Service::RobloxGames, "/v1/games/", "", status);
        QCOMPARE(failureOf(load()), "Roblox returned HTTP 500.");
    }

    void stopsAnEndlessListOfPrivateServers()
    {
        RobloxWebRig rig;
        for (int page = 0; page < 12; ++page)
            rig.answer(Service::RobloxGames, "/",
                       "{'data':[{'vipServerId':1,'accessCode':'a','players':[1,2,3]},"
                       "{'vipServerId':2,'accessCode':''}],'nextPageCursor':'again'}");
        const auto servers = awaited(rig.web.privateServers.privateServers(rig.place, rig.alice.cookie, {}));
        QCOMPARE(servers.size(), 10);
        QCOMPARE(servers.first().playing, 3);
    }

    void remembersOnlyAFinishedScanOfTheSameAccount()
    {
        RobloxWebRig rig;
        rig.roblox.addPrivateServer(rig.place, "shared", rig.bobId).members = {rig.aliceId};
        PrivateServerPlaces places(rig.http, rig.endpoints, rig.clock);
        StandInServer &server = rig.roblox.server(Service::RobloxGames);
        const auto scans = [&](const QString &cookie) {
            server.forgetRequests();
            return awaited(places.places(rig.universe, cookie, {})).contains(rig.place) ? server.requests().size() / 2
                                                                                        : -1;
        };

        server.hold("/");
        CancelSource page;
        auto abandoned = places.places(rig.universe, rig.alice.cookie, page.token());
        QVERIFY(eventually([&] { return server.heldCount() == 1; }));
        page.cancel();
        QCOMPARE(failureOf(std::move(abandoned)), "(cancelled)");
        server.release();

        QCOMPARE(scans(rig.alice.cookie), 1);
        rig.clock.advance(299s);
        QCOMPARE(scans(rig.alice.cookie), 0);
        rig.clock.advance(1s);
        QCOMPARE(scans(rig.alice.cookie), 1);
        QCOMPARE(scans(rig.bob.cookie), 1);

        rig.answer(Service::RobloxGames, "/",
                   "{'data':[{'universeId':1,'placeId':5},{'universeId':1,'placeId':6,'active':false}]}");
        QCOMPARE(awaited(places.places(1, rig.alice.cookie, {})), std::set<qint64>{5});
    }
};

QTEST_GUILESS_MAIN(RobloxGamesWebTest)
#include "RobloxGamesWebTest.moc"
