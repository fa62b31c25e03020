#include "standins/world/DemoSeed.h"
#include "standins/world/World.h"
#include "support/CoreRig.h"

using namespace DemoSeed;
using Presence = RobloxState::Presence;

namespace {

struct Experience {
    const char *name;
    const char *creator;
    const char *genre;
    qint64 playing;
    // A percentage: seedGames gives this share of the votes as up votes and the rest of the 100 as
    // down votes.
    int likes;
    int maxPlayers;
};

// The position of a row is the index given to robloxPlace, here and in the seeded visits. Moving a
// row changes which game the explore rows, friends and history point to, and dropping one leaves
// index 11 without a game.
constexpr Experience experiences[] = {
    {"Skyline Couriers", "Paper Kite Studio", "Adventure", 184'300, 94, 20},
    {"Ember Peak Survival", "Northlight Games", "Survival", 96'120, 89, 16},
    {"Tidepool Tycoon", "Little Harbour", "Simulation", 71'480, 91, 8},
    {"Neon Drift League", "Overpass", "Sports", 52'940, 86, 12},
    {"Lanterns of Hollowmere", "Lantern Works", "RPG", 38'610, 96, 30},
    {"Pocket Orchard", "Two Pears", "Simulation", 27'205, 93, 6},
    {"Tower of a Thousand Steps [New floors this weekend!]", "Vertigo Collective", "Obby", 19'870, 78, 25},
    {"Moonbase Mechanics", "Low Orbit", "Sci-Fi", 12'455, 90, 12},
    {"Dune Runners", "Sandglass", "Adventure", 8'730, 84, 18},
    {"Frostfall Defenders", "Northlight Games", "Strategy", 4'190, 88, 10},
    {"Midnight Bakery", "Crumb & Co.", "All", 1'362, 97, 8},
    {"Quiet Valley Railway", "Signal Box", "Town and City", 418, 92, 40},
};

void seedGames(RobloxState &roblox)
{
    for (int index = 0; const Experience &experience : experiences) {
        RobloxState::Game &game = roblox.addGame(robloxPlace(index), experience.name);
        game.description = "Welcome to " + game.name + "!\n\nTeam up with friends, explore a world that changes with "
                         + "every season and unlock more than a hundred rewards.\n\nNew this week:\n• Two new areas\n• "
                           "Daily quests\n"
                         + "• Faster loading on every device\n\nLike the game and join our group for a free starter "
                           "pack. The next update arrives on Saturday, with a new event for the whole server.";
        game.creator = experience.creator;
        // True for indices 0, 3, 6 and 9.
        game.creatorVerified = index % 3 == 0;
        game.genre = experience.genre;
        game.maxPlayers = experience.maxPlayers;
        game.playing = experience.playing;
        game.visits = experience.playing * 4'317;
        game.favorites = experience.playing * 23;
        // The division comes first and drops the remainder, so both counts share one base. With
        // 184,300 playing and 94 likes the base is 20,477, which gives 1,924,838 up votes and
        // 122,862 down votes.
        game.upVotes = experience.playing / 9 * experience.likes;
        game.downVotes = experience.playing / 9 * (100 - experience.likes);
        game.created = game.created.addDays(index * 97);
        // Cycles through 5, 4, 3 and 2 screenshots.
        game.screenshots = 5 - index % 4;
        // The first game gets 60 servers and the last, at index 11, gets 16. The remainder plus
        // one keeps the player count between 1 and maxPlayers: with room for 20, the first servers
        // hold 3, 10, 17 and 4. At least two servers per game are needed, since seedFriends takes
        // the second one.
        for (int server = 0; server < 60 - index * 4; ++server)
            roblox.addServer(game.placeId, 1 + (server * 7 + 2) % game.maxPlayers);
        ++index;
    }

    // Turns table indices into place ids and keeps their order, which becomes the order within a
    // row.
    const auto places = [](std::initializer_list<int> indices) {
        QList<qint64> ids;
        std::ranges::transform(indices, std::back_inserter(ids), robloxPlace);
        return ids;
    };
    roblox.exploreRows = {{"Top Trending", places({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
                          {"Up-and-Coming", places({10, 11, 9, 8, 7, 6, 5})},
                          {"Fun with Friends", places({3, 5, 1, 10, 0, 11, 4, 2})}};
    roblox.user(robloxMain).recentGames = places({0, 4, 2, 10, 7, 3});
    roblox.user(robloxAlts[0]).recentGames = places({2, 0});

    // The history and swarm seeds read the first private server of place 0, and the swarm seed
    // that of place 2 as well, so both places need one by then.
    RobloxState::PrivateServer own = roblox.addPrivateServer(robloxPlace(0), "Nova's hangar", robloxMain);
    roblox.shareLinks.insert("hangar", {.placeId = robloxPlace(0), .linkCode = own.linkCode});
    roblox.shareLinks.insert("old", {.placeId = robloxPlace(0), .linkCode = "1", .status = "Expired"});
    roblox.addPrivateServer(robloxPlace(2), "Harbour crew", robloxMain);
}

// The first ten names become friends of the main account, one for each entry in presences, and the
// other six become friend requests.
void seedFriends(RobloxState &roblox)
{
    const QStringList names{"Juniper", "Atlas", "Mika",   "Theo",   "Wren",  "Sable", "Odessa", "Kit",
                            "Bram",    "Lumi",  "Indigo", "Pascal", "Marlo", "Tansy", "Quill",  "Rook"};
    const Presence presences[] = {Presence::InGame,  Presence::InGame, Presence::InGame,  Presence::Studio,
                                  Presence::Online,  Presence::Online, Presence::Offline, Presence::Offline,
                                  Presence::Offline, Presence::Offline};
    const auto addUser = [&](int index) -> RobloxState::User & {
        // Id and name both follow from the index: 0 gives 4200000001 and juniper_11, 1 gives
        // 4200000002 and atlas_18.
        return roblox.addUser(4'200'000'001 + index, names[index].toLower() + '_' + QString::number(11 + index * 7),
                              names[index]);
    };

    int index = 0;
    for (const Presence presence : presences) {
        RobloxState::User &user = addUser(index);
        user.presence = presence;
        // Friends 0, 1 and 2 are in places 0, 2 and 4, each in the second server of the game.
        if (presence == Presence::InGame)
            roblox.setInGame(user.id, robloxPlace(index * 2), roblox.game(robloxPlace(index * 2)).servers[1].jobId);
        // Index 2 is one of the friends in a game, so there is one whose presence is InGame while
        // the server is hidden.
        user.hidesServer = index == 2;
        roblox.befriend(robloxMain, user.id);
        // Indices 0, 4 and 8 are friends of the first alt too. The increment sits in this test, so
        // nothing after it in the loop body may use index for the current friend.
        if (index++ % 4 == 0)
            roblox.befriend(robloxAlts[0], user.id);
    }
    for (; index < names.size(); ++index) {
        // The difference is negative, so the times lie in the past and grow more recent: index 10
        // is 186,000 seconds ago, index 15 is 31,000.
        const QDateTime sentAt = QDateTime::currentDateTimeUtc().addSecs((index - names.size()) * 31'000);
        roblox.user(index % 3 == 0 ? robloxAlts[0] : robloxMain).requests.append({addUser(index).id, sentAt});
    }
    roblox.befriend(robloxMain, robloxAlts[0]);
    roblox.addFriendRequest(robloxAlts[1], robloxMain);

    // The owner is the friend made from index 0, so this has to follow the loop above. The result
    // is held by reference, so the two assignments below change the stored server.
    RobloxState::PrivateServer &shared = roblox.addPrivateServer(robloxPlace(0), "Friday night run", 4'200'000'001);
    shared.members = {robloxMain};
    shared.playing = 4;
}

void seedLooks(RobloxState &roblox)
{
    roblox.assets = {{901, {"Aviator Cap", "Hat"}},           {902, {"Copper Curls", "HairAccessory"}},
                     {903, {"Flight Jacket", "Shirt"}},       {904, {"Cargo Trousers", "Pants"}},
                     {905, {"Paper Wings", "BackAccessory"}}, {906, {"Easy Smile", "Face"}},
                     {907, {"Miner's Helmet", "Hat"}},        {908, {"Striped Scarf", "NeckAccessory"}}};
    RobloxState::User &main = roblox.user(robloxMain);
    main.look.assets = {901, 902, 903, 904, 905, 906};
    // The first outfit copies the current look, so the look's assets are set before this. The ids
    // in every outfit come from the asset table above.
    main.outfits = {{.id = 7001, .name = "Courier", .look = main.look},
                    {.id = 7002, .name = "Cave explorer", .look = {.assets = {907, 904, 906}}},
                    {.id = 7003, .name = "Winter classic", .look = {.type = "R6", .assets = {908, 903, 906}}}};
    for (const qint64 id : robloxAlts) {
        RobloxState::User &alt = roblox.user(id);
        alt.look.assets = {903, 904, 906};
        // Asset 905 is part of the main account's look, so that look contains an item the alts
        // don't own.
        alt.unownedAssets = {905};
        // The outfit id ends in the last digit of the user id, so alts whose ids end in the same
        // digit would share one.
        alt.outfits = {{.id = 7100 + id % 10, .name = "Starter", .look = alt.look}};
    }
}

} // namespace

void DemoSeed::roblox(World &world)
{
    const Account main = world.addRobloxAccount(robloxMain, "nova_pilot", "Nova");
    const Account farmer = world.addRobloxAccount(robloxAlts[0], "nova_two", "Comet");
    world.addRobloxAccount(robloxAlts[1], "pebble_dash", "Pebble");
    const Account expired = world.addRobloxAccount(robloxAlts[2], "old_fern_2019", "Fern");

    AccountStore &accounts = world.services().accounts;
    accounts.setMain(main.id, main.gameId);
    accounts.markUsed(main.id);
    accounts.rename(farmer.id, "Farming alt");
    accounts.setStatus(expired.id, Account::Status::Expired);
    world.roblox.expire(robloxAlts[2]);
    world.roblox.user(robloxMain).presence = Presence::Online;

    seedGames(world.roblox);
    seedFriends(world.roblox);
    seedLooks(world.roblox);
}
