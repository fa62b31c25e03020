/*
 * Registers pictures of the Accounts page: building the static Scenes object appends them to the
 * shared list. Each scene opens the page and replays its clicks, and an empty list leaves the page
 * as it opened.
 */
#include "screenshots/Scene.h"

namespace {

/// The Accounts page after these clicks.
std::function<void(OrynWindow &)> after(const QList<Target> &clicks)
{
    // Copies the list, since the scene runs long after the caller's temporary has gone.
    return [clicks](OrynWindow &oryn) {
        oryn.open("__accounts");
        for (const Target &target : clicks)
            oryn.click(target);
    };
}

const Scenes scenes{
    {.name = "accounts", .arrange = after({}), .wide = true},
    {"accounts-none", after({}), Scene::Start::Empty},
    {"accounts-needs-sign-in", after({"Needs sign-in"})},
    {"accounts-menu", after({"filter-roblox", "accountMenu"})},
    {"accounts-rename", after({"accountMenu", "Rename…"})},
    {"accounts-remove", after({"accountMenu", "Remove…"})},
    {"accounts-game-picker", after({"Add account"})},
};

} // namespace
