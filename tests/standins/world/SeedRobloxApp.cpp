/*
 * Installs the releases, signs the main account in to the app, then sets flags and applies three
 * mods.
 */
#include "standins/world/DemoSeed.h"
#include "standins/world/World.h"
#include "support/Await.h"
#include "support/Scratch.h"

void DemoSeed::robloxApp(World &world)
{
    RobloxReleases::install();
    world.robloxClients.signInApp(robloxMain);

    RobloxApp &app = world.services().robloxApp;
    app.flags.setFpsCap(144);
    app.flags.setNoGrass(true);
    app.flags.set("FFlagHandleAltEnterFullscreenManually", "False");

    for (const char *mod : {"content/sounds/ouch.ogg", "content/textures/cursor.png", "content/fonts/Rounded.ttf"})
        writeFile(app.mods.folder() + '/' + mod, "A mod from the demo");
    // Comes after the loop, because the files must be in the mods folder when they are applied.
    awaited(app.mods.apply({}));
}
