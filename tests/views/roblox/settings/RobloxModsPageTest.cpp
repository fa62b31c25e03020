#include "standins/desktop/OpenedItems.h"
#include "support/Scratch.h"
#include "views/window/OrynWindow.h"

#include <QTest>

namespace {

// Used under both the mods folder and the app's Resources, so the two paths must stay identical.
constexpr char sound[] = "content/sounds/ouch.ogg";

QString writeMod(World &world)
{
    const QString path = world.services().robloxApp.mods.folder() + '/' + sound;
    writeFile(path, "modded");
    return path;
}

void openMods(OrynWindow &oryn)
{
    oryn.open("roblox");
    oryn.click("Mods");
}

} // namespace

class RobloxModsPageTest : public QObject {
    Q_OBJECT

private slots:
    void appliesAndRemoves()
    {
        World world;
        const OpenedItems opened;
        const QString resources = RobloxReleases::install() + "/Contents/Resources";
        // Read before anything is applied, as the reference for the restore check.
        const QByteArray original = contentOf(resources + '/' + sound);
        OrynWindow oryn(world);
        openMods(oryn);
        QVERIFY(oryn.sees("No mod files yet."));
        QVERIFY(!oryn.isEnabled("Apply now") && !oryn.isEnabled("Remove mods"));
        oryn.click("Open Mods Folder");
        QTRY_COMPARE(opened.all(), QStringList{world.services().robloxApp.mods.folder()});
        oryn.click("Browse Roblox Resources");
        QTRY_VERIFY(opened.all().contains(resources));

        const QString mod = writeMod(world);
        // The file was written behind the page's back, and "Apply now" was disabled while the list
        // was empty.
        oryn.click("Refresh");
        oryn.click("Apply now");
        QVERIFY(oryn.sees("1 applied"));
        QCOMPARE(contentOf(resources + '/' + sound), "modded");
        oryn.click("Remove mods");
        QVERIFY(oryn.lacks("1 applied"));
        QCOMPARE(contentOf(resources + '/' + sound), original);

        QVERIFY(QFile::remove(mod));
        // There is no Refresh after the deletion, so the button is still enabled and the click
        // itself has to discover the empty folder.
        oryn.click("Apply now");
        QVERIFY(oryn.sees("No mod files found in the Modifications folder."));
        QVERIFY(oryn.sees("No mod files yet."));
    }

    void reportsAMissingApp()
    {
        World world;
        writeMod(world);
        OrynWindow oryn(world);
        openMods(oryn);
        oryn.click("Apply now");
        QVERIFY(oryn.sees("Roblox isn't installed."));

        // Mods applied before the app went away stay recorded until it is back.
        const QString bundle = RobloxReleases::install();
        oryn.click("OK");
        oryn.click("Apply now");
        QVERIFY(oryn.sees("1 applied"));
        QVERIFY(QFile::rename(bundle, bundle + ".away"));
        oryn.click("Remove mods");
        QVERIFY(oryn.sees("Roblox isn't installed."));
        QVERIFY(oryn.sees("1 applied"));
    }

    void applyWaitsForALaunchThatUpdates()
    {
        World world;
        const QString installed = RobloxReleases::install() + "/Contents/Resources/" + sound;
        writeMod(world);
        OrynWindow oryn(world);
        openMods(oryn);

        RobloxLauncher &launcher = world.services().robloxLauncher;
        world.robloxReleases.version = "0.701.0.7010001";
        // Holding the reply keeps the launch in the middle of its update until release() is
        // called.
        world.robloxReleases.server.hold("/mac");
        launcher.launchURL(std::nullopt);
        // Apply must not be clicked before the request is held, or the two might not overlap.
        QTRY_COMPARE_WITH_TIMEOUT(world.robloxReleases.server.heldCount(), 1, 20'000);
        const auto status = launcher.status();
        QVERIFY(status);

        oryn.click("Apply now");
        // Lets work already queued finish first, so an apply that had not waited would show up in
        // the file check below.
        world.services().robloxApp.appChanges.waitForDone();
        QVERIFY(oryn.property("Apply now", "busy").toBool());
        QVERIFY(contentOf(installed) != "modded");
        // The waiting apply must leave the launch's own status as it was.
        QCOMPARE(launcher.status(), status);

        world.robloxReleases.server.release();
        QVERIFY(oryn.sees("1 applied"));
        // The mod has to be in place after the update has finished, not overwritten by it.
        QCOMPARE(contentOf(installed), "modded");
    }
};

QTEST_MAIN(RobloxModsPageTest)
#include "RobloxModsPageTest.moc"
