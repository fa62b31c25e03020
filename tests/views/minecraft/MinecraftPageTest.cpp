#include "core/Files.h"
#include "standins/desktop/OpenedItems.h"
#include "standins/mojang/GameOutput.h"
#include "support/Await.h"
#include "support/Scratch.h"
#include "views/theme/Clipboard.h"
#include "views/window/OrynWindow.h"

namespace {

// Older than the 0.16.10 chosen in the editor's test, so that a change of version shows.
const MCLoader olderFabric{MCLoader::Kind::Fabric, "0.16.9"};

// Goes straight to the store, as most tests are not about the dialog. add() is given a name and a
// game version, so the loader is set in a second step.
QUuid addInstance(World &world, const QString &name, const std::optional<MCLoader> &loader = {})
{
    MinecraftInstanceStore &store = world.services().minecraftInstances;
    const QUuid id = store.add(name, "1.20.1").id;
    store.edit(id, [&](MCInstance &instance) { instance.loader = loader; });
    return id;
}

// The id is null if no instance has the name.
QUuid addedId(AppServices &services, const QString &name)
{
    const auto instances = services.minecraftInstances.instances();
    const auto found = std::ranges::find(instances, name, &MCInstance::name);
    return found == instances.end() ? QUuid() : found->id;
}

// Starts on the instances, where the "playAs" menu is, and ends with the sign-in sheet open over
// the accounts.
void openSignIn(OrynWindow &oryn)
{
    oryn.click("playAs");
    oryn.click("Manage accounts…");
    oryn.click("Add account");
}

// The menu is named without its instance, so this is for tests with a single one.
void edit(OrynWindow &oryn)
{
    oryn.click("instanceMenu");
    oryn.click("Edit…");
}

} // namespace

class MinecraftPageTest : public QObject {
    Q_OBJECT

private slots:
    void anOfflinePlayerPlaysANewInstance()
    {
        World world;
        // With 8 GiB in the machine a new instance gets 2 GB, which the summary shows and the game
        // is started with below.
        world.platform.system.physicalMemory = qint64(8) << 30;
        AppServices &services = world.services();
        OrynWindow oryn(world);
        oryn.open("minecraft");

        oryn.click("New instance");
        QVERIFY(oryn.sees("Minecraft 1.21.4"));
        // The spaces around the name are dropped: the row and its Play button go by "Island".
        oryn.fill("My world", "  Island ");
        oryn.press(Qt::Key_Return);
        QVERIFY(oryn.sees("Minecraft 1.21.4 · Vanilla · 2 GB RAM"));
        oryn.click({"Play", "Island"});
        QVERIFY(oryn.sees("Add a Minecraft account first (Accounts tab)."));
        oryn.click("OK");

        for (const QString name : {"Moss", "Pebble"}) {
            openSignIn(oryn);
            oryn.click("Offline");
            // A player name can't contain a space, so the button stays off until a proper name is
            // entered.
            oryn.fill("Player name", "no way");
            QVERIFY(!oryn.isEnabled("Add offline account"));
            oryn.fill("Player name", name);
            oryn.click("Add offline account");
            QVERIFY(oryn.sees(name + " (offline)"));
        }
        // An offline player has no session to check, and the last can only move up.
        oryn.click({"accountMenu", "Pebble (offline)"});
        QVERIFY(oryn.sees("Move up"));
        QVERIFY(!oryn.find("Check session") && !oryn.find("Move down"));
        oryn.press(Qt::Key_Escape);
        oryn.click("Instances");
        // Pebble is chosen although Moss was added first; the game's --username shows that the
        // choice counted.
        oryn.click("playAs");
        oryn.click("Pebble (offline)");

        // Holding these downloads keeps the launch unfinished, so its progress and the disabled
        // button can be seen. It can't go on until they are released.
        world.mojang.files.hold("/objects");
        oryn.click("Play Island");
        QVERIFY(oryn.sees("launchProgress"));
        QVERIFY(!oryn.isEnabled("Play Island"));
        world.mojang.files.release();

        const QUuid id = services.minecraftInstances.instances().first().id;
        // The log is read anew at each call, since the game goes on writing to it.
        const auto output = [&] { return GameOutput(services.minecraftPaths.launchLog(id)); };
        QVERIFY2(eventually([&] { return output().isReady(); }), qPrintable(output().text));
        QCOMPARE(output().folder(), services.minecraftPaths.gameFolder(id));
        QCOMPARE(output().classpath().last(), services.minecraftPaths.clientJar("1.21.4"));
        // Exactly one such option is passed: 2 GB times 1024 is 2048 MB.
        QCOMPARE(output().jvm().filter("-Xmx"), QStringList{"-Xmx2048M"});
        QCOMPARE(output().option("--username"), "Pebble");

        oryn.click("instanceMenu");
        oryn.click("Delete…");
        oryn.click("Move to Trash");
        QVERIFY(oryn.sees("Couldn't delete Island while its game is running. Quit the game first."));
        oryn.click("OK");
        // The refusal comes before anything is moved, so the game's folder is still there.
        QVERIFY(QFileInfo::exists(services.minecraftPaths.gameFolder(id)));

        // Gives the game a playing time of whole minutes by the clock, as less than one would be
        // left out of the summary.
        world.clock.advance(2min);
        oryn.click("Stop");
        QVERIFY(oryn.seesPart("m played · last played"));
        QVERIFY(oryn.lacks("Stop"));

        // Again, with nothing to fetch from, and stopped at once.
        world.mojang.setDown(true);
        world.clock.setMode(TestClock::Mode::Running, 5);
        oryn.press(Qt::Key_Return);
        QVERIFY(oryn.sees("Stop"));
        QVERIFY2(eventually([&] { return output().isReady(); }), qPrintable(output().text));
        oryn.click("Stop");
        QVERIFY(oryn.lacks("Stop"));
        // Neither the missing server nor the player's own stop is reported as a failed launch.
        QVERIFY(!services.minecraftLauncher.errorMessage());
    }

    void aPlayedInstanceMovesUpOnlyOnceThePointerLeavesTheList()
    {
        World world;
        AppServices &services = world.services();
        const MCSession player = MCSession::offline("Moss");
        world.addAccount(services.minecraftProvider.account(player), player.toSecret());
        for (const QString name : {"Oldest", "Middle", "Newest"}) {
            // The minute between them gives each instance its own time, so newest first is a
            // definite order.
            addInstance(world, name);
            world.clock.advance(1min);
        }
        OrynWindow oryn(world);
        oryn.open("minecraft");
        const auto order = [&] {
            // As drawn: the rows take their places when a frame is made.
            oryn.grab();
            QStringList names{"Oldest", "Middle", "Newest"};
            // Sorts the three names by the height at which their rows are drawn, whatever the
            // order in the store.
            std::ranges::sort(names, {}, [&](const QString &name) { return oryn.find(name)->mapToScene({}).y(); });
            return names;
        };
        const QStringList newestFirst{"Newest", "Middle", "Oldest"};
        QCOMPARE(order(), newestFirst);

        oryn.click({"Play", "Oldest"});
        QVERIFY(oryn.sees("Stop"));
        // The time of play is already stored, so the order has changed underneath, and it is the
        // pointer over the list that keeps the rows in place.
        QVERIFY(services.minecraftInstances.instance(addedId(services, "Oldest"))->lastPlayedAt);
        QCOMPARE(order(), newestFirst);
        // Its menu holds the rows too, also once the pointer is on the menu.
        oryn.click({"instanceMenu", "Oldest"});
        oryn.hover("Delete…");
        QCOMPARE(order(), newestFirst);
        oryn.press(Qt::Key_Escape);
        QVERIFY(oryn.lacks("Delete…"));
        // The pointer leaves the list for the tab above it. Oldest, now the last played, rises to
        // the top, and the other two keep their order.
        oryn.hover("Instances");
        QVERIFY(eventually([&] { return order() == QStringList{"Oldest", "Newest", "Middle"}; }));

        oryn.click("Stop");
        QVERIFY(oryn.lacks("Stop"));
    }

    void aDoubleClickedPlayStartsOneGame()
    {
        World world;
        AppServices &services = world.services();
        const MCSession player = MCSession::offline("Moss");
        world.addAccount(services.minecraftProvider.account(player), player.toSecret());
        addInstance(world, "Island");
        OrynWindow oryn(world);
        oryn.open("minecraft");
        // The first launch fetches the game's files and is stopped again, so the launch by double
        // click has nothing left to fetch.
        oryn.click({"Play", "Island"});
        QVERIFY(oryn.sees("Stop"));
        oryn.click("Stop");
        QVERIFY(oryn.lacks("Stop"));

        // With the files there, the first launch is over before the second click comes.
        oryn.doubleClick({"Play", "Island"});
        QVERIFY(oryn.sees("Stop"));
        // Counted after launching has ended, since a second game would not be among the running
        // ones before that.
        QVERIFY(eventually([&] { return !services.minecraftLauncher.launching(); }));
        QCOMPARE(services.minecraftLauncher.running().size(), 1);
        // Both buttons that play this instance are off while its game runs, and Return must not
        // get around them.
        QVERIFY(!oryn.isEnabled({"Play", "Island"}) && !oryn.isEnabled("Play Island"));
        oryn.press(Qt::Key_Return);
        QCOMPARE(services.minecraftLauncher.running().size(), 1);

        oryn.click("Stop");
        QVERIFY(oryn.lacks("Stop"));
        QVERIFY(oryn.isEnabled({"Play", "Island"}) && oryn.isEnabled("Play Island"));
    }

    void aLaunchCutOffSaysWhatFailed()
    {
        World world;
        AppServices &services = world.services();
        const MCSession player = MCSession::offline("Moss");
        world.addAccount(services.minecraftProvider.account(player), player.toSecret());
        addInstance(world, "Cosy Fabric", olderFabric);
        world.fabric.server.setDown(true);
        world.mojang.setDown(true);
        OrynWindow oryn(world);
        oryn.open("minecraft");
        oryn.click({"Play", "Cosy Fabric"});
        // Mojang's server is down as well, but the message names the loader, the instance and the
        // reason of the step that failed.
        QVERIFY(oryn.sees("Couldn't install Fabric 0.16.9 for Cosy Fabric: Couldn't connect to the server."));
    }

    void signsInWithADeviceCode()
    {
        const OpenedItems opened;
        World world;
        OrynWindow oryn(world);
        oryn.open("minecraft");
        openSignIn(oryn);
        QVERIFY(oryn.seesPart("client ID in Minecraft → Settings"));
        // Without a client ID no code can be asked for; the sheet says where to enter one.
        QVERIFY(!oryn.isEnabled("Get sign-in code"));
        oryn.click("Cancel");
        oryn.click({"Settings", "Mods"});
        oryn.fill("00000000-0000-0000-0000-000000000000", MicrosoftStandIn::clientId);

        // Waits for the code to be on screen, then approves before moving the clock, so that the
        // poll which comes due within the 2 seconds finds the answer.
        const auto answerAs = [&](const MicrosoftStandIn::Player &player) {
            QVERIFY(eventually([&] { return oryn.find(MicrosoftStandIn::userCode); }));
            world.microsoft.approve(player);
            world.clock.advance(2s);
        };
        openSignIn(oryn);
        oryn.click("Get sign-in code");
        oryn.click("Copy code & open");
        QCOMPARE(Clipboard::text(), MicrosoftStandIn::userCode);
        QVERIFY(eventually([&] { return opened.all() == QStringList{world.microsoft.server.base() + "/link"}; }));
        answerAs({.name = "Kid", .xboxError = 2148916238});
        QVERIFY(oryn.seesPart("This is a child account."));
        oryn.click("Get sign-in code");
        answerAs({.name = "Guest", .ownsGame = false});
        QVERIFY(oryn.seesPart("doesn't own Minecraft"));

        // Closing the sheet ends the polling, and is no failure.
        oryn.click("Get sign-in code");
        QVERIFY(oryn.sees("Waiting…"));
        oryn.press(Qt::Key_Escape);
        QVERIFY(oryn.lacks("Waiting…"));
        // Approved after the sheet was closed: had the polling gone on, Wren would be signed in by
        // now, and the list checked next would not be empty.
        world.microsoft.approve({"Wren"});
        world.clock.advance(2s);

        oryn.click("Add account");
        QVERIFY(world.services().accounts.accounts().isEmpty());
        oryn.click("Get sign-in code");
        // Turning to "Offline" does not end the wait for the code as closing the sheet did, so
        // Wren is signed in.
        oryn.click("Offline");
        QVERIFY(oryn.sees("Wren"));
        // The two are Kid and Guest; the sheet that was closed has logged nothing.
        QCOMPARE(messagesIn(world.log).filter("Minecraft sign-in failed").size(), 2);
    }

    void theEditorSavesOnlyALoaderVersionThatFits()
    {
        World world;
        MinecraftInstanceStore &store = world.services().minecraftInstances;
        const QUuid id = addInstance(world, "Modded", olderFabric);
        OrynWindow oryn(world);
        oryn.open("minecraft");

        // The list of versions can't be loaded, yet saving must work and keep the loader version
        // the instance already has.
        world.fabric.server.interfere("/", {.status = 500});
        edit(oryn);
        QVERIFY(oryn.seesPart("Couldn't load Fabric versions"));
        oryn.fill("My world", "Renamed");
        // The instance changes while its editor is open. Saving must write the new name without
        // putting back the old playing time: 90 seconds show as "1m played".
        store.edit(id, [](MCInstance &instance) { instance.playSeconds = 90; });
        oryn.click("Save");
        QVERIFY(oryn.sees("Minecraft 1.20.1 · Fabric 0.16.9 · 4 GB RAM · 1m played"));
        QCOMPARE(store.instance(id)->name, "Renamed");

        edit(oryn);
        // While Forge's versions are held back there is none to save, so the button waits for the
        // list.
        world.forge.server.hold("/");
        oryn.click("Forge");
        QVERIFY(!oryn.isEnabled("Save"));
        world.forge.server.release();
        QVERIFY(oryn.sees("47.3.0 (recommended)"));
        QVERIFY(oryn.isEnabled("Save"));

        oryn.click("gameVersion");
        oryn.click("1.21.4");
        // There is no Forge version for this game version, so the choice made for 1.20.1 must not
        // remain and be saved with it.
        QVERIFY(oryn.sees("Forge doesn't support 1.21.4 yet."));
        QVERIFY(!oryn.isEnabled("Save"));
        oryn.click("Fabric");
        oryn.click("loaderVersion");
        oryn.click("0.16.10");
        oryn.click("memory");
        oryn.press(Qt::Key_Left);
        // Read back from the slider, as the place where the click lands depends on its width. The
        // store keeps megabytes, so 5 would be saved as 5120.
        const int gigabytes = oryn.property("memory", "value").toInt();
        oryn.click("Save");
        QVERIFY(oryn.seesPart("Minecraft 1.21.4 · Fabric 0.16.10"));
        QCOMPARE(store.instance(id)->memoryMB, gigabytes * 1024);
    }

    void defaultsAndSummariesFollowTheNumbers()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Below 1024 MB the amount stays in megabytes, and 59 seconds are less than the first
        // minute worth showing.
        QCOMPARE(instanceSummary({.versionId = "1.21", .memoryMB = 1023, .playSeconds = 59}, now),
                 "Minecraft 1.21 · Vanilla · 1023 MB RAM");
        // Gigabytes are rounded down, 2047 / 1024 to 1. An hour is written with its 0 minutes, and
        // 7200 seconds are 2 hours.
        QCOMPARE(
            instanceSummary(
                {.versionId = "1.21", .memoryMB = 2047, .lastPlayedAt = now.addSecs(-7200), .playSeconds = 3600}, now),
            "Minecraft 1.21 · Vanilla · 1 GB RAM · 1h 0m played · last played 2 hours ago");

        World world;
        AppServices &services = world.services();
        // Returns the amount the editor starts with and the most it allows, both in GB, for a
        // machine of the given size.
        const auto memory = [&](double gibibytes, const std::optional<MCInstance> &instance = {}) {
            const InstanceEditorModel editor(services.minecraftInstances, services.minecraftLauncher,
                                             qint64(gibibytes * (1 << 30)), instance, nullptr);
            return QList{editor.property("memoryGB").toInt(), editor.maxMemoryGB()};
        };
        // 3 GiB still allow 2 GB. 15.9 counts as 15 and allows 2 less, 13; a full 16 allows 14 and
        // raises the default from 2 to 4. With 64 the limit stops at 32, and an instance of 512 MB
        // is shown as 1.
        QCOMPARE(memory(3), (QList{2, 2}));
        QCOMPARE(memory(15.9), (QList{2, 13}));
        QCOMPARE(memory(16), (QList{4, 14}));
        QCOMPARE(memory(64, MCInstance{.memoryMB = 512}), (QList{1, 32}));
    }

    void foldersAndLinksOpen()
    {
        const OpenedItems opened;
        World world;
        const MinecraftPaths &paths = world.services().minecraftPaths;
        const QUuid id = addInstance(world, "Modded", olderFabric);
        OrynWindow oryn(world);
        oryn.open("minecraft");
        const auto opens = [&](const Target &button, const QString &item) {
            oryn.click(button);
            // The items opened so far are joined and compared at the end, so the last one has to
            // match, and what precedes the path or address is left open.
            return eventually([&] { return opened.all().join('\n').endsWith(item); });
        };

        oryn.click("instanceMenu");
        QVERIFY(opens("Open folder", paths.gameFolder(id)));
        oryn.click("Mods");
        QVERIFY(opens("Open mods folder", paths.modsDir(id)));
        // No mod was ever installed here; the folder exists once the button has been used.
        QVERIFY(Files::exists(paths.modsDir(id)));
        oryn.click({"Settings", "Mods"});
        QVERIFY(opens("Open", paths.root()));
        QVERIFY(opens("Azure portal", "/#view/Microsoft_AAD_RegisteredApps/ApplicationsListBlade"));
        QVERIFY(opens("Mojang form", world.endpoints.base(Service::MinecraftAppReview)));
    }

    void aNewInstanceWaitsForTheVersionList()
    {
        World world;
        // Held before the window opens, as the page asks for the versions by itself.
        world.mojang.lists.hold("/");
        OrynWindow oryn(world);
        oryn.open("minecraft");
        QVERIFY(oryn.sees("Loading versions…"));
        oryn.click("New instance");
        oryn.fill("My world", "Mine");
        // The name is filled in, so it is the missing version that keeps the button off.
        QVERIFY(!oryn.isEnabled("Create"));

        world.mojang.lists.release();
        oryn.click("Snapshots & old");
        oryn.click("gameVersion");
        oryn.click("25w02a (snapshot)");
        // Hiding the snapshots again must not drop the one already chosen.
        oryn.click("Snapshots & old");
        QVERIFY(oryn.sees("25w02a (snapshot)"));
        oryn.click("Create");
        QVERIFY(oryn.seesPart("Minecraft 25w02a · Vanilla"));
        QVERIFY(oryn.sees("Mine"));
    }

    void deletingAsksAndSaysWhenTheTrashRefuses()
    {
        World world;
        // The tags must appear as characters in the row, in the question and in the dialog.
        const QUuid id = addInstance(world, "<b>Old</b>");
        const QString trash = QDir::homePath() + "/.local/share/Trash";
        OrynWindow oryn(world);
        oryn.open("minecraft");
        const auto answer = [&](const QString &button) {
            oryn.click("instanceMenu");
            oryn.click("Delete…");
            QVERIFY(oryn.sees("Delete <b>Old</b>?"));
            oryn.click(button);
        };

        answer("Cancel");
        // A file stands where the trash folder should be, so nothing can be moved there. The
        // instance must then stay in the list.
        writeFile(trash, "not a folder");
        answer("Move to Trash");
        oryn.click("OK");
        QVERIFY(world.services().minecraftInstances.instance(id));

        // With the file out of the way the trash can be made, and the same question now ends in
        // deletion.
        Files::remove(trash);
        answer("Move to Trash");
        QVERIFY(oryn.seesPart("No instances yet."));
    }

    void modsAreInstalledUpdatedDisabledAndRemoved()
    {
        World world;
        const QString folder = world.services().minecraftPaths.modsDir(addInstance(world, "Modded", olderFabric));
        // Maps 1.0 depends on lib, so installing one mod brings two, counted as "Installed · 2".
        world.modrinth.publish({"maps", "1.0", {ModrinthStandIn::needs("lib")}});
        world.modrinth.publish({"lib"});
        // The name points out of the mods folder, so the install must be refused before a file is
        // written.
        world.modrinth.publish({.project = "evil", .filename = "../x.jar"});
        OrynWindow oryn(world);
        oryn.open("minecraft");
        oryn.click("Mods");
        QVERIFY(oryn.seesPart("No mods yet."));

        oryn.click("Browse Modrinth");
        QVERIFY(oryn.sees("EVIL"));
        oryn.click({"Install", "EVIL"});
        QVERIFY(oryn.seesPart("Refused the unsafe file name"));
        oryn.click("OK");
        oryn.click({"Install", "MAPS"});
        oryn.click("Installed · 2");

        // Published once 1.0 is installed, so that there is an update to find.
        world.modrinth.publish({"maps", "2.0"});
        oryn.click("Check updates");
        oryn.click("Update to 2.0");
        QVERIFY(oryn.sees("2.0 · maps-2.0.jar"));
        oryn.click({"Disable", "MAPS"});
        oryn.click({"Move to Trash", "LIB"});
        QVERIFY(oryn.sees("Installed · 1"));
        // Disabling renames the file with a suffix. The old version and lib are gone from the
        // folder, and the refused mod never reached it.
        QCOMPARE(filesBelow(folder).keys(), QStringList{"maps-2.0.jar.disabled"});
    }

    void aLongListOfModsCreatesOnlyTheRowsInSight()
    {
        World world;
        const QString folder = world.services().minecraftPaths.modsDir(addInstance(world, "Pack", olderFabric));
        // 200 files numbered from 100 to 299: with three digits each, the order by name is the
        // order by number.
        for (int number = 100; number < 300; ++number)
            writeFile(folder + QString("/mod%1.jar").arg(number), "jar");
        OrynWindow oryn(world);
        oryn.open("minecraft");
        oryn.click("Mods");
        QVERIFY(oryn.sees("mod100"));
        QVERIFY(!oryn.find("mod200"));

        QQuickItem *page = oryn.find("minecraftPage");
        // Scrolls to the very end, where the top of the view is its own height above the bottom of
        // the content.
        page->setProperty("contentY", page->property("contentHeight").toDouble() - page->height());
        // The last rows are made on arrival, and the middle of the list still isn't there.
        QVERIFY(oryn.sees("mod299") && oryn.sees("mod290") && oryn.lacks("mod200"));
    }

    void theBrowserPagesAndDropsWhatIsLate()
    {
        World world;
        addInstance(world, "Modded", olderFabric);
        for (int number = 10; number < 55; ++number)
            world.modrinth.publish({QString("mod%1").arg(number)});
        StandInServer &server = world.modrinth.server;
        OrynWindow oryn(world);
        oryn.open("minecraft");
        oryn.click("Mods");
        oryn.click("Browse Modrinth");
        oryn.click("Load more");
        // The 45 mods run from 10 to 54. MOD49 is the 40th, so after two pages there is more to
        // load.
        QVERIFY(oryn.sees("MOD49") && oryn.sees("MOD10"));

        server.hold("/v2/search");
        oryn.click("Load more");
        // The request for the third page has to arrive before the holding stops; it then stays
        // unanswered, while later requests are served.
        QVERIFY(eventually([&] { return server.heldCount() == 1; }));
        server.stopHolding();
        server.forgetRequests();
        world.clock.setMode(TestClock::Mode::Manual);
        oryn.fill("Search Fabric mods for 1.20.1", "mod12");
        // The clock stands still, so the search waits until it is moved past the pause after
        // typing, and the whole text leads to one request.
        world.clock.advance(350ms);
        QVERIFY(oryn.lacks("MOD10"));
        QCOMPARE(server.requests("/v2/search").size(), 1);
        QCOMPARE(server.requests("/v2/search").first().query("index"), "relevance");
        // The late page belongs to the list before the search and must not be added to what is
        // shown now.
        server.release();

        server.interfere("/v2/search", {.status = 500});
        // The clock is not moved here, so clearing the field searches at once, without the pause
        // that follows typing.
        oryn.click("Clear");
        QVERIFY(oryn.sees("Modrinth request failed (HTTP 500)."));
        // Those of "mod12" are no answer to it.
        QCOMPARE(oryn.texts().filter(QRegularExpression("^MOD")), QStringList());
        QVERIFY(!oryn.find("Load more"));
    }

    /// Modrinth stops answering. A search that times out shows no answer of another, and an install that does names
    /// its mod and is over at once, though the folder's unknown files are still being asked about.
    void whatTheSilentCatalogueCouldNotAnswerSaysSo()
    {
        World world;
        const QString folder = world.services().minecraftPaths.modsDir(addInstance(world, "Modded", olderFabric));
        // A file the catalogue doesn't know, which the page asks about on its own while the rest
        // goes on.
        writeFile(folder + "/own.jar", "the player's own");
        world.modrinth.publish({"sodium"});
        world.modrinth.publish({"chunky"});
        StandInServer &server = world.modrinth.server;
        // An attempt waits 1 s for a word.
        world.clock.setMode(TestClock::Mode::Running, 20);
        // Requests time out by the running test clock, so the test need not sit through the real
        // wait.
        world.clock.setWebTimeoutsFollow(true);
        OrynWindow oryn(world);
        oryn.open("minecraft");
        oryn.click("Mods");
        oryn.click("Browse Modrinth");
        QVERIFY(oryn.sees("SODIUM"));

        server.hold("/");
        oryn.fill("Search Fabric mods for 1.20.1", "chunk");
        QVERIFY(oryn.sees("The request timed out."));
        QVERIFY(oryn.lacks("SODIUM"));
        // No answer is not the same as an empty one, so the page must not claim there is nothing
        // to find.
        QVERIFY(!oryn.find("No mods found."));
        server.stopHolding();
        // Repeats the search for "chunk" with the server answering again, so the full list with
        // SODIUM must not return.
        oryn.click("Try again");
        QVERIFY(oryn.sees("CHUNKY"));
        QVERIFY(oryn.lacks("Try again") && !oryn.find("SODIUM"));

        oryn.click("Clear");
        QVERIFY(oryn.sees("SODIUM"));
        server.hold("/");
        oryn.click({"Install", "SODIUM"});
        QVERIFY(oryn.sees("Couldn't install SODIUM: The request timed out."));
        // The failed install gives its button back, neither busy nor off, so it can be tried
        // again.
        QVERIFY(oryn.isEnabled({"Install", "SODIUM"}));
        QVERIFY(!oryn.property({"Install", "SODIUM"}, "busy").toBool());
        oryn.click("OK");
        server.stopHolding();
    }
};

QTEST_MAIN(MinecraftPageTest)
#include "MinecraftPageTest.moc"
