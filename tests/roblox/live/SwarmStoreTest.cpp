/*
 * Checks how the swarm store keeps groups and saved servers in swarms.json. A test either puts a
 * file in place before it opens a store, or fills a store through its methods, and then looks at
 * the file or at a second store over the same folder. That second store shows what really reached
 * the disk, not just what the first one holds in memory.
 */
#include "roblox/live/LiveRig.h"

namespace {

const QByteArray groupId = "93A0F5D2-6E1B-47C9-A2F8-0B4D7E9C1A53";
const QByteArray serverId = "5E7D3A19-B2C8-4F60-9D14-A8E6C3B2F071";

QByteArray fileWith(const QByteArray &destination)
{
    // Four backslashes here are two in the JSON and one in the value, so the link is a backslash
    // before a slash. Writing slashes as \/ must not garble that pair.
    QByteArray json = "{'groups':[{'accountIds':['1F6C2B7E-3D54-4A8B-9E21-6C0D8B3A4F15'],'destination':" + destination
                    + ",'id':'" + groupId + "','name':'Swarm B'}],'servers':[{'addedAt':'2025-03-14T09:26:53Z',"
                    + "'iconURL':'https://t.example/i/150.png','id':'" + serverId
                    + "','link':'l\\\\/','linkCode':'42','name':'Place 1818','placeId':7400000100}]}";
    // Every apostrophe becomes a double quote, the ones in `destination` too, so no value may
    // contain one.
    return json.replace('\'', '"');
}

} // namespace

class SwarmStoreTest : public QObject {
    Q_OBJECT

private slots:
    void theFileIsWrittenAsItWasReadOrElseSetAside_data()
    {
        QTest::addColumn<QByteArray>("destination");
        QTest::addColumn<bool>("readable");
        QTest::newRow("main") << QByteArray("{'mainServer':{}}") << true;
        QTest::newRow("public") << QByteArray("{'mainGamePublic':{}}") << true;
        QTest::newRow("spread") << QByteArray("{'spreadMainGame':{}}") << true;
        QTest::newRow("private") << QByteArray("{'privateServer':{'_0':'" + serverId + "'}}") << true;
        // From here on the destinations can't be read: an unknown name, two at once, a number for
        // an object, and a private server without its id.
        QTest::newRow("none") << QByteArray("{'elsewhere':{}}") << false;
        QTest::newRow("two") << QByteArray("{'mainServer':{},'spreadMainGame':{}}") << false;
        QTest::newRow("no object") << QByteArray("{'mainServer':1}") << false;
        QTest::newRow("no server") << QByteArray("{'privateServer':{}}") << false;
    }

    void theFileIsWrittenAsItWasReadOrElseSetAside()
    {
        QFETCH(QByteArray, destination);
        QFETCH(bool, readable);
        CoreRig rig;
        RobloxAPI api(rig.http, rig.endpoints);
        const QString folder = rig.folder.filePath("Roblox");
        writeFile(folder + "/swarms.json", fileWith(destination));

        RobloxSwarmStore store(folder, api, rig.clock);
        // No group has this id, so the content stays as it was read.
        store.removeGroup(QUuid::createUuid());
        const QMap<QString, QByteArray> files = filesBelow(folder);
        if (readable) {
            QCOMPARE(QJsonDocument::fromJson(files["swarms.json"]), QJsonDocument::fromJson(fileWith(destination)));
            // fileWith() leaves slashes bare, so escaped ones prove that the store wrote the file
            // anew.
            QVERIFY(files["swarms.json"].contains(R"("https:\/\/t.example\/i\/150.png")"));
        } else {
            QVERIFY(store.groups().isEmpty() && store.servers().isEmpty());
            // The name of the file set aside is left open; what counts is that its bytes survive
            // unchanged.
            QVERIFY(files.values().contains(fileWith(destination)));
        }
    }

    void newGroupsTakeTheFirstFreeLetter()
    {
        LiveRig rig;
        // Names are compared with case, so this one doesn't take the letter A.
        rig.swarms.addGroup("swarm a", {});
        rig.swarms.addGroup("Swarm B", {});
        QCOMPARE(rig.swarms.addGroup(rig.swarms.nextGroupName(), {}).name, "Swarm A");
        QCOMPARE(rig.swarms.nextGroupName(), "Swarm C");
        // The 26 letters and "swarm a" make 27 groups. With no letter free, the next name takes
        // the number of groups plus one.
        while (rig.swarms.groups().size() < 27)
            rig.swarms.addGroup(rig.swarms.nextGroupName(), {});
        QCOMPARE(rig.swarms.nextGroupName(), "Swarm 28");
    }

    void aPrivateServerIsSavedOnceUnderItsGamesName()
    {
        LiveRig rig;
        const auto target = RobloxJoinTarget::privateServer(LiveRig::place, "42");
        CancelSource page;
        // The page that asked goes away at once, which must not keep the two saves below from
        // ending in one server.
        detach(rig.swarms.saveServer(" link\n", target, page.token()));
        page.cancel();
        auto twin = rig.swarms.saveServer("link", target, {});
        awaited(rig.swarms.saveServer("link", target, {}));
        awaited(std::move(twin));
        // The same link with another code adds no server, whereas the next call has a known code
        // but a new link and place, and does.
        awaited(rig.swarms.saveServer("link", RobloxJoinTarget::privateAccess(LiveRig::place, "43"), {}));
        awaited(rig.swarms.saveServer(" other\n", RobloxJoinTarget::privateServer(404, "42"), {}));

        const QList<SavedServer> servers = rig.swarms.servers();
        QCOMPARE(servers.size(), 2);
        QCOMPARE(servers[0].name, "Skyline Couriers");
        QVERIFY(servers[0].iconURL);
        // Place 404 has no game name to offer, so the place id serves as the name.
        QCOMPARE(servers[1].name, "Place 404");
        QCOMPARE(servers[1].link, "other");
        QVERIFY(rig.swarms.isSaved(target));
        // The number matches, but an access code isn't a link code, so this is another target.
        QVERIFY(!rig.swarms.isSaved(RobloxJoinTarget::privateAccess(LiveRig::place, "42")));

        rig.swarms.renameServer(servers[0].id, "\t Hangar ");
        // A name of nothing but blanks is ignored, and the one before it stays, without its outer
        // white space.
        rig.swarms.renameServer(servers[0].id, "  ");
        QCOMPARE(RobloxSwarmStore(rig.paths.support(), rig.web.api, rig.clock).server(servers[0].id)->name, "Hangar");
    }

    void groupsOfARemovedServerGoToTheMain()
    {
        LiveRig rig;
        writeFile(rig.dataFile("swarms.json"), fileWith("{'privateServer':{'_0':'" + serverId + "'}}"));
        // rig.swarms was built with the rig, before the file was there, so the test opens a store
        // of its own.
        RobloxSwarmStore store(rig.paths.support(), rig.web.api, rig.clock);
        SwarmGroup spread = store.addGroup("Spread", {rig.alt.id});
        spread.destination.kind = SwarmDestination::Kind::SpreadMainGame;
        store.updateGroup(spread);

        store.removeServer(QUuid::fromString(serverId));
        const RobloxSwarmStore reopened(rig.paths.support(), rig.web.api, rig.clock);
        QVERIFY(reopened.servers().isEmpty());
        // The group from the file pointed to the removed server and falls back to the default
        // destination; the spreading group keeps its own.
        QCOMPARE(reopened.groups()[0].destination, SwarmDestination());
        QCOMPARE(reopened.groups()[1], spread);
    }
};

QTEST_GUILESS_MAIN(SwarmStoreTest)
#include "SwarmStoreTest.moc"
