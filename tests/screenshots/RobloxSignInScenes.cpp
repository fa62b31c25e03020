/*
 * Registers the picture of the Roblox login page.
 */
#include "screenshots/Scene.h"
#include "support/Await.h"

namespace {

void openLoginPage(OrynWindow &oryn)
{
    oryn.open("__accounts");
    oryn.click("filter-roblox");
    oryn.click("Add account");
    QVERIFY(oryn.sees("loginPage"));
    const QColor pageBackground("#191b22");
    const QPoint corner = oryn.find("loginPage")->mapToScene({8, 8}).toPoint();
    // The page can exist before it is painted, so this polls one pixel near its corner for the
    // background colour.
    QVERIFY(eventually([&] { return oryn.grab().pixelColor(corner) == pageBackground; }));
}

const Scenes scenes{{"roblox-sign-in", openLoginPage}};

} // namespace
