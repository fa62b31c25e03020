/*
 * Registers pictures of the Manage view for a Roblox account. Three builders cover a tab with
 * content, without content and with its service down; each names the scene, sets up the world and
 * goes through manage(). Scenes that need more pass a function that runs once the tab has loaded.
 */
#include "screenshots/Scene.h"
#include "standins/world/DemoSeed.h"

namespace {

// Goes from the Accounts page through the menu of the account called `title` to one tab, and waits
// for `loadedText` there. That text must be one that appears after loading, or the picture may
// show an unfinished tab.
void manage(OrynWindow &oryn, const QString &title, const QString &tab, const QString &loadedText)
{
    oryn.open("__accounts");
    oryn.click({"accountMenu", title});
    oryn.click("Manage…");
    oryn.click({tab, "manageTabs"});
    QVERIFY(oryn.sees(loadedText));
}

// "friends" becomes "roblox-manage-friends", which also names the picture files. `then` defaults
// to doing nothing.
Scene filled(
    const QString &name, const QString &tab, const QString &loadedText,
    const std::function<void(OrynWindow &)> &then = [](OrynWindow &) {})
{
    // Captures by value, because the scene outlives this call and its arguments.
    return {"roblox-manage-" + name, [=](OrynWindow &oryn) {
                manage(oryn, "Nova", tab, loadedText);
                then(oryn);
            }};
}

Scene empty(const QString &name, const QString &tab, const QString &loadedText)
{
    return {"roblox-manage-" + name + "-empty",
            [=](OrynWindow &oryn) {
                // The empty world has no account to manage, so one is added before the page opens.
                oryn.world.addRobloxAccount(1, "fresh_start", "Newcomer");
                manage(oryn, "Newcomer", tab, loadedText);
            },
            Scene::Start::Empty};
}

/// The tab's service refuses connections from the start.
Scene failed(const QString &name, const QString &tab, Service service)
{
    return {"roblox-manage-" + name + "-failed", [=](OrynWindow &oryn) {
                // Down before the view opens, so even the first load fails and "Try again"
                // appears.
                oryn.world.roblox.server(service).setDown(true);
                manage(oryn, "Nova", tab, "Try again");
            }};
}

void search(OrynWindow &oryn)
{
    oryn.fill("Search friends", "i");
    // "Atlas" has no "i" in it, so its absence shows that the search has been applied.
    QVERIFY(oryn.lacks("Atlas"));
}

void expire(OrynWindow &oryn)
{
    // Ends the session on the server's side while the tab is open. The app learns of it from the
    // refused request, hence the refresh.
    oryn.world.roblox.expire(DemoSeed::robloxMain);
    oryn.click("Refresh");
    QVERIFY(oryn.seesPart("session expired. Sign in again"));
}

void copyLook(OrynWindow &oryn)
{
    oryn.click("Another account…");
    oryn.click("Farming alt");
    // The button has to be there before the picture, which shows the look of the account chosen
    // last.
    QVERIFY(oryn.sees("Copy look"));
}

void removeAccount(OrynWindow &oryn)
{
    AccountStore &accounts = oryn.world.services().accounts;
    // Needs a main account, since the result is dereferenced without a check; the demo world has
    // one. The view is still open on an account while this removes it, and must say so.
    accounts.remove(accounts.mainAccount("roblox")->id);
    QVERIFY(oryn.sees("Account was removed."));
}

// For filled() and empty(), the last text is what marks the tab as loaded. "appearance" and
// "outfits" load the same tab; the second then scrolls down to the outfits.
const Scenes scenes{
    filled("requests", "Requests", "Accept all"),
    filled("friends", "Friends", "Atlas"),
    filled("friends-search", "Friends", "Atlas", search),
    filled("my-accounts", "My accounts", "Make friends"),
    filled("appearance", "Appearance", "Outfits · 3"),
    filled("outfits", "Appearance", "Outfits · 3",
           [](OrynWindow &oryn) {
               oryn.scrollTo("Outfits · 3");
               oryn.scrollTo("Wear Courier");
           }),
    filled("copy-look", "Appearance", "Outfits · 3", copyLook),
    filled("expired", "Requests", "Accept all", expire),
    filled("removed", "Requests", "Accept all", removeAccount),
    empty("requests", "Requests", "No pending friend requests."),
    empty("friends", "Friends", "No friends yet."),
    empty("my-accounts", "My accounts", "No other Roblox accounts in Oryn."),
    empty("appearance", "Appearance", "Nothing worn."),
    failed("friends", "Friends", Service::RobloxFriends),
    failed("appearance", "Appearance", Service::RobloxAvatar),
};

} // namespace
