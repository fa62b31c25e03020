#include "roblox/web/RobloxWebRig.h"
#include "roblox/web/RobloxWire.h"

using RobloxWire::idsOf;
using Ids = QList<qint64>;

class RobloxPeopleWebTest : public QObject {
    Q_OBJECT

    static Ids addUsers(RobloxWebRig &rig, int count)
    {
        Ids ids;
        for (int index = 0; index < count; ++index)
            ids << rig.roblox.addUser(100 + index, "user" + QString::number(index)).id;
        return ids;
    }

private slots:
    void looksUpInBatchesAndSkipsOneThatFails()
    {
        RobloxWebRig rig;
        const Ids ids = addUsers(rig, 120);
        rig.answer(Service::RobloxPresence, "/", "", 401);
        const auto presences = awaited(rig.web.lookups.presence(ids, rig.alice.cookie, {}));
        QCOMPARE(presences.size(), 70);
        QVERIFY(presences.contains(ids[50]));
        QCOMPARE(awaited(rig.web.lookups.headshots(ids, {})).size(), 120);
        QCOMPARE(rig.targets(Service::RobloxThumbnails).size(), 2);
        QCOMPARE(awaited(rig.web.avatar.assetIcons(ids, {})).size(), 120);
        QCOMPARE(rig.targets(Service::RobloxThumbnails, "/v1/assets").size(), 3);

        QVERIFY(awaited(rig.web.lookups.names({}, rig.alice.cookie, {})).isEmpty());
        QVERIFY(rig.targets(Service::RobloxUsers).isEmpty());

        rig.answer(Service::RobloxPresence, "/",
                   "{'userPresences':[{'userId':1,'userPresenceType':7,'lastLocation':''}]}");
        const auto odd = awaited(rig.web.lookups.presence({1}, rig.alice.cookie, {}));
        QCOMPARE(odd.values(), QList{RobloxLookups::PresenceEntry()});
    }

    void pagesRequestsUpToAThousand()
    {
        RobloxWebRig rig;
        for (const qint64 id : addUsers(rig, 1050))
            rig.roblox.addFriendRequest(id, rig.aliceId);

        const auto requests = awaited(rig.web.friends.requests(rig.alice.cookie, {}));
        QCOMPARE(requests.size(), 1000);
        QCOMPARE(rig.targets(Service::RobloxFriends).size(), 10);
        QCOMPARE(requests.first(), (RobloxFriends::Request{1149, "user1049", "user1049", rig.roblox.headshotURL(1149),
                                                           rig.alice.requests.last().sentAt}));
    }

    void endsPagingAtARepeatedCursor()
    {
        RobloxWebRig rig;
        for (int page = 0; page < 20; ++page)
            rig.answer(Service::RobloxFriends, "/",
                       "{'data':[{'id':9,'name':'own','friendRequest':{'sentAt':'yesterday'}}],'nextPageCursor':'c'}");
        QCOMPARE(awaited(rig.web.friends.requests(rig.alice.cookie, {})),
                 (QList{RobloxFriends::Request{.id = 9, .name = "own"}}));
        QCOMPARE(rig.targets(Service::RobloxFriends).size(), 2);
    }

    void sortsFriendsByDisplayName()
    {
        RobloxWebRig rig;
        for (qint64 id = 10; const char *name : {"Sam", "carol", "Zed", "sam", "Bea"})
            rig.roblox.befriend(rig.aliceId, rig.roblox.addUser(id++, "name", name).id);
        QCOMPARE(idsOf(awaited(rig.web.friends.friends("5000000000", rig.alice.cookie, {}))),
                 (Ids{14, 11, 10, 13, 12}));
    }

    void makesAndEndsAFriendship()
    {
        using Kind = RobloxFriends::SendResult::Kind;
        using Status = RobloxFriends::Status;
        RobloxWebRig rig;
        auto &friends = rig.web.friends;
        const auto send = [&] { return awaited(friends.send(rig.bobId, rig.alice.cookie, {})); };
        const auto status = [&] {
            return awaited(friends.statuses("2", {rig.aliceId}, rig.bob.cookie, {})).value(rig.aliceId, Status::Sent);
        };

        QVERIFY(!awaited(friends.accept(rig.aliceId, rig.bob.cookie, {})));
        QCOMPARE(send().kind, Kind::Sent);
        QCOMPARE(status(), Status::Received);
        QVERIFY(awaited(friends.decline(rig.aliceId, rig.bob.cookie, {})));
        QCOMPARE(status(), Status::NotFriends);
        send();
        QVERIFY(awaited(friends.accept(rig.aliceId, rig.bob.cookie, {})));
        QCOMPARE(status(), Status::Friends);
        QCOMPARE(send().kind, Kind::AlreadyFriends);
        QVERIFY(awaited(friends.unfriend(rig.aliceId, rig.bob.cookie, {})));

        rig.alice.requestRefusal = "Too Many Requests";
        QCOMPARE(send(), (RobloxFriends::SendResult{Kind::Failed, "Too Many Requests"}));
        rig.answer(Service::RobloxFriends, "/", "", 500);
        QCOMPARE(send().message, "HTTP 500");
        rig.answer(Service::RobloxFriends, "/", "{'isCaptchaRequired':true}");
        QCOMPARE(send().kind, Kind::CaptchaRequired);
        rig.alice.needsCaptcha = true;
        QCOMPARE(send().kind, Kind::CaptchaRequired);
    }

    void copiesALookToAnotherAccount()
    {
        RobloxWebRig rig;
        rig.alice.look = {.type = "R6", .assets = {7, 8, 9}, .bodyColors = {{"a", 1}}, .scales = {{"height", 1.05}}};
        rig.bob.unownedAssets = {8};
        const auto look = awaited(rig.web.avatar.look(rig.aliceId, rig.bob.cookie, {}));
        const auto before = awaited(rig.web.avatar.bodyShot("2", {}));

        rig.answer(Service::RobloxAvatar, "/v1/avatar/set-player-avatar-type", "", 500);
        QCOMPARE(failureOf(rig.web.avatar.apply(look, rig.bob.cookie, {})), "Roblox returned HTTP 500.");
        QCOMPARE(rig.bob.look, RobloxState::Look());

        rig.answer(Service::RobloxAvatar, "/v1/avatar/set-body-colors", "", 500);
        QCOMPARE(awaited(rig.web.avatar.apply(look, rig.bob.cookie, {})), 1);
        QCOMPARE(rig.bob.look, (RobloxState::Look{.type = "R6", .assets = {7, 9}, .scales = rig.alice.look.scales}));
        QVERIFY(awaited(rig.web.avatar.bodyShot("2", {})) != before);

        awaited(rig.web.avatar.apply({.type = "R15"}, rig.bob.cookie, {}));
        QCOMPARE(rig.bob.look, (RobloxState::Look{.scales = rig.alice.look.scales}));
    }

    void readsOutfitsAndSparseLooks()
    {
        RobloxWebRig rig;
        rig.alice.outfits = {{.id = 5, .name = "Sunday", .look = {.assets = {7}}}};
        QCOMPARE(awaited(rig.web.avatar.outfits("5000000000", rig.alice.cookie, {})),
                 (QList{RobloxAvatar::Outfit{5, "Sunday", rig.roblox.pictureURL("body", 5)}}));
        QCOMPARE(awaited(rig.web.avatar.outfit(5, rig.alice.cookie, {})).itemIds(), Ids{7});

        rig.answer(Service::RobloxAvatar, "/", "{'assets':[{'id':3},{'name':'no id'}],'scales':[]}");
        const auto look = awaited(rig.web.avatar.look(rig.alice.cookie, {}));
        QCOMPARE(look.type, "R15");
        QCOMPARE(look.items, (QList{RobloxAvatar::Item{.id = 3, .name = "Item 3"}}));
    }
};

QTEST_GUILESS_MAIN(RobloxPeopleWebTest)
#include "RobloxPeopleWebTest.moc"
