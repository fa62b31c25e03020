#include "screenshots/Scene.h"
#include "standins/steam/SteamLibrary.h"

namespace {

void startGame(OrynWindow &oryn)
{
    SteamLibrary::startNoMansSky();
    QVERIFY(oryn.sees("No Man's Sky running"));
}

const Scenes scenes{
    {.name = "library", .arrange = [](OrynWindow &) {}, .wide = true},
    {"library-first-start", [](OrynWindow &) {}, Scene::Start::Empty},
    {"library-running",
     [](OrynWindow &oryn) {
         startGame(oryn);
         oryn.click("quitAll");
         // The picture waits for the quit-all prompt.
         QVERIFY(oryn.sees("Quit all windows"));
     }},
    {"game-generic",
     [](OrynWindow &oryn) {
         startGame(oryn);
         // Registers the game again with the shared detail view, before opening it, so that the
         // page isn't its own.
         oryn.registry().add("nomanssky", "Oryn.Shell.GameDetailView", oryn.registry().views("__home"));
         oryn.open("nomanssky");
     }},
    {"account-switcher",
     [](OrynWindow &oryn) {
         oryn.open("roblox");
         oryn.click("accountSwitcher");
     }},
    {"settings", [](OrynWindow &oryn) { oryn.open("__settings"); }},
    {"settings-export",
     [](OrynWindow &oryn) {
         oryn.open("__settings");
         oryn.click("Export…");
     }},
};

} // namespace
