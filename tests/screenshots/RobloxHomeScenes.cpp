#include "screenshots/Scene.h"
#include "standins/world/DemoSeed.h"

using namespace DemoSeed;

namespace {

void openHome(OrynWindow &oryn)
{
    oryn.open("roblox");
    QVERIFY(oryn.sees("Top Trending"));
    // The rows and the main account's name are checked apart from the heading, so the picture has
    // all three.
    QVERIFY(oryn.sees("Recent games") && oryn.sees("Juniper"));
}

void openWhilePlaying(OrynWindow &oryn)
{
    oryn.world.robloxClients.start(robloxMain, RobloxJoinTarget::place(robloxPlace(0)));
    // Waits up to 20 seconds for the app itself to notice the started client. Opening the page
    // sooner could show it as idle.
    QTRY_VERIFY_WITH_TIMEOUT(oryn.world.services().activity.current(), 20'000);
    openHome(oryn);
    QVERIFY(oryn.sees("Joins main's exact server"));
}

const Scenes scenes{
    {"roblox-home", openHome},
    {"roblox-home-first-start", [](OrynWindow &oryn) { oryn.open("roblox"); }, Scene::Start::Empty},
    {"roblox-home-pick-main",
     [](OrynWindow &oryn) {
         // No main account is set from here on, so the page has to ask for one.
         oryn.world.services().accounts.setMain(std::nullopt, Roblox::gameId);
         openHome(oryn);
     }},
    {"roblox-home-playing", openWhilePlaying},
    {"roblox-home-launching",
     [](OrynWindow &oryn) {
         openWhilePlaying(oryn);
         // Held after the page has loaded, so it is the join below that gets stuck in its sign-in
         // requests and stays in the launching state.
         oryn.world.roblox.server(Service::RobloxAuth).hold("/");
         oryn.click("Swarm join · 2 alts");
         // The disabled button shows that the launch has begun.
         QTRY_VERIFY(!oryn.isEnabled("robloxPlay"));
     }},
    {"roblox-home-app-signed-in-as-alt",
     [](OrynWindow &oryn) {
         oryn.world.robloxClients.signInApp(robloxAlts[0]);
         // The guard is told to look again, since the login was changed behind its back.
         oryn.world.services().robloxApp.loginGuard.refreshAppLogin();
         oryn.world.roblox.expire(robloxMain);
         // Opens the page directly: the scene waits for the expired session's text instead of the
         // texts that openHome() expects.
         oryn.open("roblox");
         QVERIFY(oryn.seesPart("Session expired"));
     }},
    {"roblox-home-tile-hover",
     [](OrynWindow &oryn) {
         openHome(oryn);
         oryn.scrollTo("Tower of a Thousand Steps [New floors this weekend!]");
         // The `true` that ends this scene sets showsHover. Without it the pointer would be moved
         // to the window's corner before the picture, which would end the hover.
         oryn.hover("Pocket Orchard");
     },
     Scene::Start::Demo, true},
    {"roblox-home-tile-menu",
     [](OrynWindow &oryn) {
         openHome(oryn);
         oryn.rightClick({"Skyline Couriers", "Recent games"});
         oryn.click("Play as");
     }},
    {"roblox-stop",
     [](OrynWindow &oryn) {
         openWhilePlaying(oryn);
         oryn.click("Stop");
     }},
    {"roblox-alert",
     [](OrynWindow &oryn) {
         openHome(oryn);
         // Reports the message straight to the launcher, so no launch has to fail first.
         oryn.world.services().robloxLauncher.report("Fern: Session expired. Sign in to this account again.");
     }},
};

} // namespace
