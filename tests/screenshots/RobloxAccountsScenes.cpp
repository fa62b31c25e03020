/*
 * Registers pictures of the Roblox page's Accounts tab. Most scenes go through one of two paths:
 * join() fills in a join target and waits for its status, while clicking() works on the groups and
 * saved servers. Both select all accounts first and scroll to the swarm groups.
 */
#include "screenshots/Scene.h"

namespace {

// The scenes append the code, so "hangar" gives a link that ends in "code=hangar".
const QString shareLink = "roblox://navigation/share_links?type=Server&code=";

void openTab(OrynWindow &oryn)
{
    oryn.open("roblox");
    oryn.click("Accounts");
}

// `status` is part of the text that the tab shows once it has understood `text`. Place 7400000100,
// for example, has to give "any server". Checking it before the scroll keeps a half-read target
// out of the picture.
void join(OrynWindow &oryn, const QString &text, const QString &status)
{
    openTab(oryn);
    oryn.click("Select all");
    oryn.fill("joinField", text);
    QVERIFY(oryn.seesPart(status));
    oryn.scrollTo("Swarm groups");
}

/// Clicks the controls one after another, with the groups and the saved servers in view.
auto clicking(const QStringList &controls)
{
    // Copies the names, as the scene runs after the caller's list is gone. A menu has to come
    // before its entry, as in "groupMenu" and then "Rename…".
    return [controls](OrynWindow &oryn) {
        openTab(oryn);
        oryn.click("Select all");
        oryn.scrollTo("Swarm groups");
        for (const QString &control : controls)
            oryn.click(control);
    };
}

const Scenes scenes{
    {"roblox-accounts", openTab},
    {"roblox-accounts-empty", openTab, Scene::Start::Empty},
    {"roblox-accounts-empty-lists",
     [](OrynWindow &oryn) {
         openTab(oryn);
         oryn.scrollTo("Check all sessions");
     },
     Scene::Start::Empty},
    {"roblox-accounts-list",
     [](OrynWindow &oryn) {
         openTab(oryn);
         oryn.click("@pebble_dash");
     }},
    {"roblox-accounts-join-place", [](OrynWindow &oryn) { join(oryn, "7400000100", "any server"); }},
    {"roblox-accounts-join-private",
     [](OrynWindow &oryn) {
         // Builds the link from the place and its code with the app's own type, so the field gets
         // the form which that type writes.
         join(oryn, RobloxJoinTarget::privateServer(7400000104, "48151623").deepLink(), "· private server");
     }},
    {"roblox-accounts-join-saved", [](OrynWindow &oryn) { join(oryn, shareLink + "hangar", "· private server"); }},
    {"roblox-accounts-join-failed", [](OrynWindow &oryn) { join(oryn, shareLink + "old", "Ask the owner"); }},
    {"roblox-accounts-join-reading",
     [](OrynWindow &oryn) {
         // Held before the link is typed in. The lookup then stays unanswered, and "Reading share
         // link…" is still there when the picture is taken.
         oryn.world.roblox.server(Service::RobloxGateway).hold("/sharelinks");
         join(oryn, shareLink + "hangar", "Reading share link…");
     }},
    {"roblox-accounts-group-destinations", clicking({"Spread", "destinationMenu"})},
    {"roblox-accounts-group-menu", clicking({"groupMenu"})},
    {"roblox-accounts-group-rename", clicking({"groupMenu", "Rename…"})},
    {"roblox-accounts-server-menu", clicking({"serverMenu"})},
    // The last row lies at the window's bottom edge, and its menu opens above its button.
    {"roblox-accounts-row-menu",
     [](OrynWindow &oryn) {
         openTab(oryn);
         oryn.click({"accountMenu", "@old_fern_2019"});
     }},
    {"roblox-accounts-server-rename", clicking({"serverMenu", "Rename…"})},
};

} // namespace
