#include "screenshots/Scene.h"
#include "support/Await.h"

namespace {

using Step = std::function<void(OrynWindow &)>;

Step click(const Target &target)
{
    return [target](OrynWindow &oryn) { oryn.click(target); };
}

Step see(const QString &text)
{
    // QVERIFY returns from this lambda alone, so page() still goes on to the steps that follow.
    return [text](OrynWindow &oryn) { QVERIFY(oryn.seesPart(text)); };
}

/// Opens the Minecraft page and takes the steps there.
Step page(const QList<Step> &steps = {})
{
    return [steps](OrynWindow &oryn) {
        oryn.open("minecraft");
        QVERIFY(oryn.seesPart("Latest"));
        for (const Step &step : steps)
            step(oryn);
    };
}

// The second name tells which menu button is meant, since each instance can have its own. This and
// the steps below must stay above the scenes: globals in a file are built from top to bottom, and
// the scenes copy them.
const Step edit = [](OrynWindow &oryn) {
    oryn.click({"instanceMenu", "Machines and magic"});
    oryn.click("Edit…");
};

const Step addAccount = [](OrynWindow &oryn) {
    oryn.click("playAs");
    oryn.click("Manage accounts…");
    oryn.click("Add account");
};

const Step showSettings = click({"Settings", "Mods"});
const Step showAccounts = click({"Accounts", "Mods"});

// A step that holds or spoils a server's answers stands before the click that needs them, or the
// real answer could arrive first. The launching scene holds "/clients", clicks Play, then waits
// until at least one request is held, so its picture shows a launch that can't finish. The scenes
// marked Empty run in a world without the demo data.
const Scenes scenes{
    {"minecraft-instances", page()},
    {"minecraft-instances-empty", page(), Scene::Start::Empty},
    {"minecraft-play-as", page({click("playAs")})},
    {"minecraft-launching",
     page({[](OrynWindow &oryn) { oryn.world.mojang.files.hold("/clients"); }, click("playAs"),
           click("Pebble (offline)"), click({"Play", "Old times"}),
           [](OrynWindow &oryn) { QVERIFY(eventually([&] { return oryn.world.mojang.files.heldCount() > 0; })); }})},
    {"minecraft-running", page({click({"Play", "Survival island"}), see("Stop")})},
    {"minecraft-delete", page({click({"instanceMenu", "Old times"}), click("Delete…")})},
    {"minecraft-editor-new", page({click("New instance")})},
    {"minecraft-editor-unsupported", page({click("New instance"), click("Forge"), see("doesn't support")})},
    {"minecraft-editor-forge", page({edit, see("(recommended)")})},
    {"minecraft-editor-offline",
     page({[](OrynWindow &oryn) { oryn.world.forge.server.interfere("/", {.status = 500}, 9); }, edit,
           see("Couldn't load")})},
    {"minecraft-mods", page({click("Mods"), see("Lantern Walk"), click("Check updates"), see("Update all")})},
    {"minecraft-mods-no-instance", page({click("Mods")}), Scene::Start::Empty},
    {"minecraft-mods-none", page({click("Mods"), click("modsInstance"),
                                  click("Machines and magic · 1.20.1 · Forge 47.3.0"), see("No mods yet")})},
    {"minecraft-mods-browse", page({click("Mods"), click("Browse Modrinth"), see("Brisk Chunks")})},
    {"minecraft-mods-browse-failed",
     page({[](OrynWindow &oryn) { oryn.world.modrinth.server.interfere("/v2/search", {.status = 500}); }, click("Mods"),
           click("Browse Modrinth"), see("HTTP 500")})},
    {"minecraft-accounts", page({showAccounts})},
    {"minecraft-accounts-empty", page({showAccounts}), Scene::Start::Empty},
    {"minecraft-settings", page({showSettings})},
    {"minecraft-sign-in-no-client-id", page({addAccount}), Scene::Start::Empty},
    {"minecraft-sign-in-code", page({addAccount, click("Get sign-in code"), see("Waiting…")})},
    {"minecraft-sign-in-offline", page({addAccount, click("Offline")})},
};

} // namespace
