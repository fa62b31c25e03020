/*
 * Registers pictures of the Roblox page's Settings, FastFlags and Mods tabs. Scenes change flags
 * or services directly and mostly before the tab opens, so it is drawn with the new state.
 * Scrolling to a text near the end of a section then brings that section into view.
 */
#include "screenshots/Scene.h"
#include "standins/world/DemoSeed.h"

namespace {

// Naming "FastFlags" along with the tab picks the entry in the tab row, in case the page shows the
// same word elsewhere.
void openTab(OrynWindow &oryn, const QString &tab)
{
    oryn.open("roblox");
    oryn.click({tab, "FastFlags"});
}

void showFlagList(OrynWindow &oryn)
{
    openTab(oryn, "FastFlags");
    // Brings the end of the flag list into view. lastKey() needs a map with at least one flag, so
    // callers must not use a world without flags.
    oryn.scrollTo(oryn.world.services().robloxApp.flags.flags().lastKey());
}

const Scenes scenes{
    {"roblox-settings", [](OrynWindow &oryn) { openTab(oryn, "Settings"); }},
    {"roblox-settings-anti-afk",
     [](OrynWindow &oryn) {
         // Switched on before the tab opens, so the picture shows the setting in use.
         oryn.world.services().antiAFK.setEnabled(true);
         openTab(oryn, "Settings");
         oryn.scrollTo("Alt performance");
     }},
    {"roblox-settings-alts",
     [](OrynWindow &oryn) {
         // The app is signed in as the first alt rather than the main account before the tab is
         // drawn.
         oryn.world.robloxClients.signInApp(DemoSeed::robloxAlts[0]);
         openTab(oryn, "Settings");
         // Scrolls in two stages, and the last call decides what the picture shows.
         oryn.scrollTo("Low graphics for alts");
         oryn.scrollTo("Show server location");
     }},
    {"roblox-settings-first-start",
     [](OrynWindow &oryn) {
         openTab(oryn, "Settings");
         oryn.scrollTo("Roblox logs");
     },
     Scene::Start::Empty},
    {"roblox-fastflags", [](OrynWindow &oryn) { openTab(oryn, "FastFlags"); }},
    {"roblox-fastflags-list",
     [](OrynWindow &oryn) {
         // Gives the list a flag from a preset besides what the world already holds.
         oryn.world.services().robloxApp.flags.setTextureQuality(2);
         showFlagList(oryn);
     }},
    {"roblox-fastflags-long-name",
     [](OrynWindow &oryn) {
         // Longer than its row at the smallest size.
         const QString name = "FFlagDebugGraphicsPreferVulkanOnIntegratedGpusWithRecentDriversAndTheLowMemoryWorkaround"
                              "ForOlderLaptopsV2";
         // Set through the service, since the scene is about the row and not about typing.
         oryn.world.services().robloxApp.flags.set(name, "True");
         openTab(oryn, "FastFlags");
         oryn.hover(name);
         // The full name counts twice once the hover shows it a second time, beside the row's own
         // text. Waiting for exactly two keeps the picture from being taken before that. The
         // closing `true` leaves the pointer on the row.
         QVERIFY(QTest::qWaitFor([&] { return oryn.texts().count(name) == 2; }));
     },
     Scene::Start::Demo, true},
    {"roblox-fastflags-empty",
     [](OrynWindow &oryn) {
         openTab(oryn, "FastFlags");
         oryn.scrollTo("No flags yet. Pick a preset above or add one manually.");
     },
     Scene::Start::Empty},
    {"roblox-fastflags-import",
     [](OrynWindow &oryn) {
         openTab(oryn, "FastFlags");
         oryn.click("Import JSON");
         // The text is valid JSON, but an array and not an object of names and values. The picture
         // shows what the import makes of it.
         oryn.fill("importText", "[\"FFlagDisablePostFx\", true]");
         oryn.click("Import");
     }},
    {"roblox-fastflags-clear",
     [](OrynWindow &oryn) {
         // The list is in view before Clear is clicked, so the picture shows what the click does
         // to a list with flags.
         showFlagList(oryn);
         oryn.click("Clear");
     }},
    {"roblox-mods",
     [](OrynWindow &oryn) {
         openTab(oryn, "Mods");
         oryn.scrollTo("content/textures/cursor.png");
     }},
    {"roblox-mods-empty",
     [](OrynWindow &oryn) {
         openTab(oryn, "Mods");
         oryn.scrollTo("No mod files yet.");
     },
     Scene::Start::Empty},
};

} // namespace
