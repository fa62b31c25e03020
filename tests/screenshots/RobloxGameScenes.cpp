/*
 * Registers pictures of a single Roblox game's page. The helpers open a place by its id and wait
 * for a text that shows the page has settled; the scenes then scroll to a part of it or open a
 * menu.
 */
#include "screenshots/Scene.h"
#include "standins/world/DemoSeed.h"

namespace {

void openPlace(OrynWindow &oryn, qint64 placeId, const Target &awaited)
{
    oryn.open("roblox");
    QVERIFY(oryn.sees("robloxSection"));
    // Sets the place on the section itself instead of clicking a tile, so a place that no tile
    // shows can be opened too. The check above returns early if the section isn't there to be
    // found.
    oryn.find("robloxSection")->setProperty("placeId", QString::number(placeId));
    QVERIFY(oryn.sees(awaited));
}

void openDemoGame(OrynWindow &oryn)
{
    openPlace(oryn, DemoSeed::robloxPlace(0), "Friday night run");
    QVERIFY(oryn.sees("Load more"));
}

const Scenes scenes{
    {"roblox-game", openDemoGame},
    {"roblox-game-about",
     [](OrynWindow &oryn) {
         openDemoGame(oryn);
         oryn.scrollTo("Show more");
     }},
    {"roblox-game-private-servers",
     [](OrynWindow &oryn) {
         openDemoGame(oryn);
         oryn.scrollTo("Friday night run");
     }},
    {"roblox-game-servers",
     [](OrynWindow &oryn) {
         openDemoGame(oryn);
         // "19/20" picks the server whose menu opens.
         oryn.click({"serverMenu", "19/20"});
         QVERIFY(oryn.sees("Copy invite link"));
     }},
    {"roblox-game-bare",
     [](OrynWindow &oryn) {
         // Changes the game in place before the page asks for it. The last scene opens the same id
         // 1 without adding it, and so gets the error text.
         oryn.world.roblox.addGame(1, "First baseplate").screenshots = 0;
         openPlace(oryn, 1, "No public servers right now.");
         oryn.scrollTo("No public servers right now.");
     },
     Scene::Start::Empty},
    {"roblox-game-unknown", [](OrynWindow &oryn) { openPlace(oryn, 1, "Couldn't load this game."); },
     Scene::Start::Empty},
};

} // namespace
