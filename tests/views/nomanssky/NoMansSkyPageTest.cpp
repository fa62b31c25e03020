#include "standins/desktop/OpenedItems.h"
#include "standins/steam/SteamLibrary.h"
#include "support/Await.h"
#include "support/Scratch.h"
#include "views/window/OrynWindow.h"

class NoMansSkyPageTest : public QObject {
    Q_OBJECT

private slots:
    void offersTheStoreUntilTheGameIsInstalled()
    {
        World world;
        const SteamLibrary steam;
        const OpenedItems opened;
        // Polls rather than checking once. It searches all items opened so far, so each item
        // waited for must differ from the earlier ones.
        const auto opens = [&](const QString &item) { return eventually([&] { return opened.all().contains(item); }); };
        OrynWindow oryn(world);
        oryn.open("nomanssky");
        QVERIFY(oryn.sees("0 save slots") && oryn.seesPart("No saves found in " + QDir::homePath()));
        oryn.click("Get on Steam");
        QVERIFY(opens("steam://store/275850"));

        steam.installNoMansSky();
        steam.writeSave("st_1", "save.hg", "x");
        world.services().library.refresh();
        QVERIFY(oryn.sees("Play"));
        // No click gives Play the focus first, so Return has to reach it unaided.
        oryn.press(Qt::Key_Return);
        QVERIFY(opens("steam://rungameid/275850"));

        oryn.click("Backups");
        QVERIFY(oryn.sees("No backups yet. Use Back up on a save."));
        oryn.click("Show folder");
        QVERIFY(opens(world.services().nmsBackups.root()));
        // No backup has been made yet, so the folder must exist before the first one.
        QVERIFY(QFileInfo(world.services().nmsBackups.root()).isDir());

        // The first profile appeared while the page was open.
        oryn.click("Saves");
        QVERIFY(oryn.sees("1 save slots") && oryn.lacks("profilePicker"));
        oryn.click("Show folder");
        // The folder of the single profile, not the root above it.
        QVERIFY(opens(steam.saveRoot() + "/st_1"));
    }

    void backsUpAndRestoresTheChosenProfilesSave()
    {
        World world;
        const SteamLibrary steam;
        // Files pair up into slots, with save.hg counting as number 1: odd numbers are autosaves,
        // even ones manual. So save9 is slot 5's autosave, save2 slot 1's manual save, and st_2's
        // three files fill 2 slots.
        steam.writeSave("st_1", "save9.hg", "someone else");
        steam.writeSave("st_2", "save.hg", "autosave");
        steam.writeSave("st_2", "save3.hg", "second slot");
        const QString save = steam.writeSave("st_2", "save2.hg", "original");
        const auto before = filesBelow(steam.saveRoot());
        OrynWindow oryn(world);
        oryn.open("nomanssky");
        QVERIFY(oryn.sees("Slot 5 · Autosave"));

        oryn.click("profilePicker");
        oryn.click("st_2");
        QVERIFY(oryn.sees("2 save slots") && oryn.sees("save2.hg · 8 bytes") && oryn.lacks("Slot 5 · Autosave"));
        // Once: a second backup of the same would push an older one out. So would a restore's over the same save,
        // which waits for whatever the second click started.
        oryn.doubleClick({"Back up", "Slot 1 · Manual save"});
        QVERIFY(oryn.sees("1 backups") && oryn.lacks("OK"));
        oryn.click("Backups");
        oryn.click("Restore");
        QVERIFY(oryn.sees("Restored save2.hg."));
        oryn.click("OK");
        QVERIFY(oryn.sees("1 backups"));

        // Restoring over an identical save left the count at 1. Now the contents differ, so the
        // restore first keeps "changed" as a before-restore backup, making 2.
        steam.writeSave("st_2", "save2.hg", "changed");
        oryn.click("Restore");
        QVERIFY(oryn.sees("Restored save2.hg."));
        QCOMPARE(filesBelow(steam.saveRoot()), before);
        oryn.click("OK");
        QVERIFY(oryn.sees("2 backups") && oryn.seesPart("save2.hg before-restore"));

        oryn.click("Saves");
        // The file goes while its row is still shown, so the backup fails and must add nothing to
        // the 2.
        QFile::remove(save);
        oryn.click({"Back up", "Slot 1 · Manual save"});
        QVERIFY(oryn.seesPart("Couldn't") && oryn.sees("2 backups"));
    }

    void saysWhenNothingWasRestored()
    {
        World world;
        // A backup folder with a note of origin but no save in it, which the page lists as "?".
        writeFile(world.services().nmsBackups.root() + "/emptied/origin.txt", "/somewhere");
        OrynWindow oryn(world);
        oryn.open("nomanssky");
        oryn.click("Backups");
        oryn.click({"Restore", "?"});
        QVERIFY(oryn.sees("Nothing was restored: this backup holds no save."));
    }

    void restoresNothingWhileTheGameRuns()
    {
        World world;
        world.seedDemo();
        OrynWindow oryn(world);
        oryn.open("nomanssky");
        oryn.click("Backups");
        QVERIFY(oryn.isEnabled("Restore") && oryn.lacks("Quit"));

        // The game starts before the library has heard of it.
        QSignalBlocker unheard(*world.platform.workspace);
        const platform::Pid game = SteamLibrary::startNoMansSky();
        // Asks nmsPaths, not the library, so that Restore is clicked only once the running game
        // can be detected.
        QVERIFY(eventually([&] { return world.services().nmsPaths.isRunning(); }));
        oryn.click("Restore");
        QVERIFY(oryn.sees("Quit No Man's Sky first: the game overwrites saves while running."));
        oryn.click("OK");
        unheard.unblock();

        // Makes up for the signals blocked above: only now does the page show the game as running
        // and disable its buttons.
        world.services().library.refresh();
        QVERIFY(oryn.sees("Running") && !oryn.isEnabled("Restore") && !oryn.isEnabled("Play"));
        oryn.click({"Quit", "Play"});
        QVERIFY(oryn.lacks("Quit") && oryn.isEnabled("Restore"));
        QVERIFY(!world.platform.processes->isAlive(game));
    }
};

QTEST_MAIN(NoMansSkyPageTest)
#include "NoMansSkyPageTest.moc"
