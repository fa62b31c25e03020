#include "standins/world/DemoSeed.h"
#include "standins/world/World.h"
#include "support/Await.h"
#include "support/Scratch.h"

using namespace Qt::StringLiterals;

namespace {

/// Titles and descriptions, the most downloaded first. The first is a library that some of the others require.
constexpr std::pair<const char *, const char *> catalogue[] = {
    {"Tinderbox Library", "Shared hooks and settings screens that other mods build on."},
    {"Brisk Chunks",
     "Draws distant terrain in fewer passes and builds chunks in the background, for smoother frames on every "
     "computer, without changing how the game looks."},
    {"Pocket Cartographer", "A corner map with waypoints, cave layers and a trail back to where you fell."},
    {"Tidy Trunks", "Sorts any chest with one key and restocks your hotbar."},
    {"Glowworm Caves", "Fills deep caverns with drifting lights, silk threads and a rather shy moth."},
    {"Kettle and Crumb", "Teas, loaves and jams, and a kitchen to make them in."},
    {"Lantern Walk", "A torch in your hand lights the way."},
    {"Mossy Milestones", "Signposts that remember every village you have visited."},
    {"Rain on Rooftops", "Weather sounds that follow the blocks above your head."},
    {"Gentle Gliders", "Canvas wings for the early game, and thermals over lava."},
    {"Otter Banks", "Otters, kingfishers and reeds for every river."},
    {"Pulley Works", "Ropes, counterweights and lifts that need no redstone."},
    {"Orchard Year", "Fruit trees that blossom, ripen and drop their leaves."},
    {"Second Satchel", "A dyeable bag with a pocket for tools."},
    {"Stargazer's Almanac", "Constellations, comets and a telescope to find them with."},
    {"Quiet Hooves", "Horses that come when you whistle and can swim."},
    {"Thatch and Timber", "Sloped roofs, beams and shutters in every wood."},
    {"Harbour Lights", "Sailing boats, piers and working lighthouses."},
    {"Postcard Camera", "Takes pictures that you can frame and hang."},
    {"Beekeeper's Ledger", "Track your hives and breed rarer bees."},
    {"Snowdrift Trails", "Footprints in snow and sand, and sledges."},
    {"Campfire Tunes", "Flutes and drums to play with friends."},
    {"Wandering Library", "A trader who swaps the books you have read."},
    {"Pebble Paths", "Grass wears into paths where you often walk."},
};

// "Stargazer's Almanac" becomes "stargazers-almanac". The slug also serves as the project's id, so
// two titles mustn't give the same one.
QString slugOf(const QString &title)
{
    return title.toLower().remove('\'').replace(' ', '-');
}

// Ranks 2, 5, 8 and so on require the library at rank 0. Its own remainder is 0, so it never
// requires itself.
void publish(ModrinthStandIn &modrinth, int rank, const QString &number)
{
    const QString slug = slugOf(catalogue[rank].first);
    modrinth.publish(
        {.project = slug,
         .number = number,
         .dependencies = rank % 3 == 2 ? QJsonArray{ModrinthStandIn::needs(slugOf(catalogue[0].first))} : QJsonArray(),
         .games = {"1.20.1", "1.21.4"},
         .loaders = {"fabric", "forge"}});
}

} // namespace

void DemoSeed::minecraftMods(World &world)
{
    const QStringList authors{"fernwright", "oddquill", "marrow_and_moss", "tinwhistle", "k-larkspur"};
    for (int rank = 0; const auto &[title, description] : catalogue) {
        // Downloads fall with every rank, from 18,400,000 to 9,200,000 to 3,680,000, which keeps
        // the catalogue's order when sorted by them. Ranks 3, 10 and 17 go without an icon.
        world.modrinth.add({.id = slugOf(title),
                            .title = title,
                            .description = description,
                            .author = authors[rank % authors.size()],
                            .downloads = 18'400'000 / (1 + rank * rank),
                            .hasIcon = rank % 7 != 3});
        // Rank 0 gets "1.0.0" and rank 4 gets "2.4.0", which the updates at the end build on.
        publish(world.modrinth, rank, u"%1.%2.0"_s.arg(1 + rank % 3).arg(rank % 5));
        ++rank;
    }

    AppServices &services = world.services();
    // There must be an instance by now, as constFirst() on an empty list is undefined. The mods
    // below are meant for "Cosy Fabric", so it has to be the first in the store's order.
    const QUuid instance = services.minecraftInstances.sorted().constFirst().id;
    MinecraftMods &mods = services.minecraftMods;
    // Matches nothing in the catalogue. It is written before the instance is selected, so it is
    // already in the folder then.
    writeFile(services.minecraftPaths.modsDir(instance) + "/our-server-tweaks.jar", "Made by a friend.");
    awaited(mods.select(instance));
    const auto hits = awaited(services.modrinth.search({}, {"1.20.1", "fabric"}, 0, {})).hits;
    // The hits are taken by rank, which holds only while the search returns the most downloaded
    // first. Of these three, only rank 2, "Pocket Cartographer", requires the library.
    for (const int rank : {2, 4, 6})
        awaited(mods.install({hits[rank].projectId, hits[rank].title, hits[rank].iconURL}));
    // The index refers to the order of mods(), not to the ranks. If there were no second mod,
    // value() would give a default one.
    mods.setEnabled(mods.mods().value(1), false);
    // Published last: any earlier, the installs could have picked up these versions and there
    // would be nothing to update from 1.0.0 and 2.4.0.
    publish(world.modrinth, 0, "1.1.0");
    publish(world.modrinth, 4, "2.4.1");
}
