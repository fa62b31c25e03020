/*
 * Writes past visits straight to the history file, then saves private servers and groups of alts
 * through the swarm store. It reads the games, private servers and accounts that DemoSeed::roblox
 * makes, so it has to run after it.
 */
#include "standins/world/DemoSeed.h"
#include "standins/world/World.h"
#include "support/Await.h"

using namespace DemoSeed;

namespace {

struct Visit {
    int place;
    Duration ago;
    // Kept below ago, so that each visit has ended: the first began 50 minutes ago and ended 12
    // minutes ago.
    Duration length;
    bool isPrivate = false;
};

constexpr Visit visits[] = {
    {0, 50min, 38min}, {4, 3h, 72min}, {0, 26h, 45min, true}, {2, 29h, 24min}, {10, 75h, 16min}, {7, 170h, 55min},
};

void seedHistory(World &world)
{
    QJsonArray history;
    for (const Visit &visit : visits) {
        const RobloxState::Game &game = world.roblox.game(robloxPlace(visit.place));
        RobloxSession session{
            .placeId = game.placeId,
            .universeId = game.universeId,
            .jobId = game.servers.first().jobId,
            .joinedAt = world.clock.now() - visit.ago,
            .leftAt = world.clock.now() - visit.ago + visit.length,
            .name = game.name,
            .iconURL = world.roblox.iconURL(game.placeId),
            .thumbURL = world.roblox.screenshotURL(game.placeId),
            .userId = QString::number(robloxMain),
        };
        // A private visit swaps the public server's job for the private one and adds the link
        // needed to find it again.
        if (visit.isPrivate) {
            session.jobId = game.privateServers.first().jobId;
            session.linkPlaceId = game.placeId;
            session.linkCode = game.privateServers.first().linkCode;
        }
        history.append(session.toJson());
    }
    DataFile(world.services().robloxPaths.support() + "/history.json").saveOrThrow(history);
}

void seedSwarms(World &world)
{
    RobloxSwarmStore &swarms = world.services().swarms;
    // These are the two places where seedGames adds a private server for the main account.
    for (const qint64 place : {robloxPlace(0), robloxPlace(2)}) {
        const auto target = RobloxJoinTarget::privateServer(place, world.roblox.game(place).privateServers[0].linkCode);
        awaited(swarms.saveServer(target.inviteLink(world.endpoints), target, {}));
    }
    swarms.renameServer(swarms.servers().first().id, "Nova's hangar");

    QList<QUuid> alts;
    for (const Account &alt : world.services().accounts.alts(Roblox::gameId))
        alts << alt.id;
    // Taking the first two needs at least two alts in the store.
    swarms.addGroup(swarms.nextGroupName(), alts.first(2));
    SwarmGroup crew = swarms.addGroup("Hangar crew", alts);
    crew.destination = SwarmDestination::privateServer(swarms.servers().first().id);
    // The crew is a local copy, so its destination reaches the store only with this call.
    swarms.updateGroup(crew);
}

} // namespace

void DemoSeed::robloxLive(World &world)
{
    seedHistory(world);
    seedSwarms(world);
}
