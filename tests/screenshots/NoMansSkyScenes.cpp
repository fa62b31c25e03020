/*
 * Registers pictures of the No Man's Sky page without an install, with saves and with backups. The
 * backup scenes share one helper that leads to the Backups tab.
 */
#include "screenshots/Scene.h"
#include "standins/steam/SteamLibrary.h"

namespace {

void showBackups(OrynWindow &oryn)
{
    oryn.open("nomanssky");
    oryn.click("Backups");
}

const Scenes scenes{
    {"nomanssky-not-installed", [](OrynWindow &oryn) { oryn.open("nomanssky"); }, Scene::Start::Empty},
    {"nomanssky-saves", [](OrynWindow &oryn) { oryn.open("nomanssky"); }},
    {"nomanssky-profiles",
     [](OrynWindow &oryn) {
         oryn.open("nomanssky");
         oryn.click("profilePicker");
     }},
    {"nomanssky-backups", showBackups},
    {"nomanssky-restored",
     [](OrynWindow &oryn) {
         showBackups(oryn);
         oryn.click("Restore");
         // The restore has to be reported before the picture is taken.
         QVERIFY(oryn.seesPart("Restored"));
     }},
    {"nomanssky-running",
     [](OrynWindow &oryn) {
         // The game starts before the page opens, so the page meets it already running.
         SteamLibrary::startNoMansSky();
         showBackups(oryn);
         QVERIFY(oryn.sees("Quit"));
     }},
};

} // namespace
