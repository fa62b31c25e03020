/*
 * Checks how game instances are kept on disk, ordered and deleted, using a real folder, real
 * processes and a clock the tests set. Each test builds its own rig and works on a store opened
 * over the rig's paths. Opening a second store over the same paths shows what reached the disk, as
 * opposed to what the first store holds in memory. The deletion tests block the Trash or start a
 * process in an instance's folder, then look at both the store and the file system.
 */
#include "minecraft/meta/MinecraftInstanceStore.h"

#include "core/Files.h"
#include "core/Stored.h"
#include "platform/Platform.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "support/Scratch.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <unistd.h>

namespace {

// Members are initialised in the order they are declared, so platform and paths must stay above
// games, which is built from both.
struct Rig : CoreRig {
    // Builds a new store on each call, so a test that calls it again reads back what an earlier
    // store wrote.
    MinecraftInstanceStore open() { return {paths, clock, *platform.desktop, games}; }

    platform::Platform platform = platform::makeNative();
    MinecraftPaths paths{folder.path()};
    MinecraftProcesses games{*platform.processes, paths};
    QString file = folder.filePath("Minecraft/instances.json");
};

} // namespace

class MinecraftInstanceStoreTest : public QObject {
    Q_OBJECT

private slots:
    void instancesAreStoredInTheirExactForm()
    {
        Rig rig;
        // A fixed time makes createdAt predictable, so the whole object can be compared.
        rig.clock.setNow(*Stored::isoDate("2025-01-31T12:00:00Z"));
        MinecraftInstanceStore store = rig.open();
        // The quotes in the name have to survive being escaped in JSON.
        MCInstance instance = store.add("My \"world\"", "1.20.1");
        const QString id = instance.id.toString(QUuid::WithoutBraces).toUpper();
        QVERIFY(QDir(rig.folder.filePath("Minecraft/instances/" + id + "/minecraft")).exists());

        // A new instance has neither a loader nor a lastPlayedAt key; both appear once they are
        // set, as the second comparison shows.
        QJsonObject expected{{"id", id},        {"name", "My \"world\""}, {"versionId", "1.20.1"},
                             {"jvmArgs", ""},   {"memoryMB", 4096},       {"createdAt", "2025-01-31T12:00:00Z"},
                             {"playSeconds", 0}};
        QCOMPARE(QJsonDocument::fromJson(contentOf(rig.file))[0], expected);

        instance.loader = MCLoader{MCLoader::Kind::Forge, "47.3.0"};
        instance.lastPlayedAt = instance.createdAt.addDays(1);
        store.update(instance);
        expected["loader"] = QJsonObject{{"kind", "forge"}, {"version", "47.3.0"}};
        expected["lastPlayedAt"] = "2025-02-01T12:00:00Z";
        QCOMPARE(QJsonDocument::fromJson(contentOf(rig.file))[0], expected);
        QCOMPARE(rig.open().instances(), QList{instance});
    }

    // One entry that can't be read costs the whole list, but the bytes are kept under another
    // name, so nothing the player had is overwritten.
    void aFileWithAnUnknownLoaderIsSetAsideWhole()
    {
        Rig rig;
        rig.open().add("First", "1.20.1");
        // Added through a second store, which has to load "First" before it saves, or the file
        // would lose it.
        rig.open().add("Second", "1.20.1");
        QByteArray text = contentOf(rig.file);
        // Slips a loader key in behind the name of the second entry; the first stays valid.
        text.replace("\"Second\"", "\"Second\", \"loader\": {\"kind\": \"other\", \"version\": \"1\"}");
        writeFile(rig.file, text);

        QVERIFY(rig.open().instances().isEmpty());
        QVERIFY(!QFile::exists(rig.file));
        QCOMPARE(filesBelow(rig.paths.root()).values(), QByteArrayList{text});
    }

    // A time of play replaces the time of creation, even when it is earlier. "played long ago" is
    // dated a day before it was created and so falls behind the twins, which were never played.
    // The twins tie and keep the order in which they were added.
    void theMostRecentlyPlayedOrCreatedComesFirst()
    {
        Rig rig;
        MinecraftInstanceStore store = rig.open();
        for (const char *name : {"played long ago", "twin 1", "twin 2", "played last"})
            store.add(name, "1.20.1");
        store.edit(store.instances()[0].id, [&](MCInstance &it) { it.lastPlayedAt = rig.clock.now().addDays(-1); });
        store.edit(store.instances()[3].id, [&](MCInstance &it) { it.lastPlayedAt = rig.clock.now().addDays(1); });

        QStringList names;
        for (const MCInstance &instance : store.sorted())
            names << instance.name;
        QCOMPARE(names, (QStringList{"played last", "twin 1", "twin 2", "played long ago"}));
    }

    void anInstanceGoesOnlyOnceItsWorldsAreInTheTrash()
    {
        Rig rig;
        MinecraftInstanceStore store = rig.open();
        const QUuid id = store.add("Island", "1.20.1").id;
        writeFile(rig.paths.gameFolder(id) + "/saves/level.dat", "a world");

        const QString trash = QDir::homePath() + "/.local/share/Trash";
        // A plain file where the Trash folder belongs makes the move fail.
        writeFile(trash, "not a folder");
        QVERIFY_THROWS_EXCEPTION(Error, store.remove(id));
        // The failed removal may change neither the list in memory nor the one on disk.
        QVERIFY(store.instance(id) && rig.open().instance(id));

        Files::remove(trash);
        store.remove(id);
        QVERIFY(store.instances().isEmpty() && rig.open().instances().isEmpty());
        QCOMPARE(filesBelow(trash + "/files").values(), QByteArrayList{"a world"});

        // An instance whose folder is already gone has nothing to move to the Trash, and that must
        // not keep it in the list.
        const QUuid withoutFolder = store.add("Gone", "1.20.1").id;
        Files::remove(rig.paths.instanceFolder(withoutFolder));
        store.remove(withoutFolder);
        QVERIFY(store.instances().isEmpty());
    }

    void anInstanceStaysWhileAGameWorksInItsFolder_data()
    {
        // Where the game works ("{this}" is the game folder of the instance that is deleted) and what starts it.
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("prefix");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<bool>("refused");
        const QStringList plain;
        QTest::newRow("its game folder") << "{this}" << plain << false << true;
        QTest::newRow("a folder in it") << "{this}/saves/Island" << plain << false << true;
        // The store knows the folder by the link while the process works under the real path, so
        // comparing the two as plain text would miss the game.
        QTest::newRow("the data folder reached through a link") << "{this}" << plain << true << true;
        QTest::newRow("another instance's game folder") << "{other}" << plain << false << false;
        // "{this}-old" begins with the whole path of the game folder, so a match has to end at a
        // path separator.
        QTest::newRow("a folder whose name starts the same") << "{this}-old" << plain << false << false;
        QTest::newRow("another user's process")
            << "{this}" << QStringList{"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} << false
            << false;
    }

    void anInstanceStaysWhileAGameWorksInItsFolder()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, prefix);
        QFETCH(bool, throughLink);
        QFETCH(bool, refused);
        if (!prefix.isEmpty() && geteuid() != 0)
            QSKIP("Only root can start a process as another user.");

        // A game from an earlier run of Oryn: nothing has registered it.
        Rig rig;
        const QString data = rig.folder.filePath("data");
        QVERIFY(QDir().mkpath(data) && QFile::link(data, rig.folder.filePath("link")));
        const MinecraftPaths paths(throughLink ? rig.folder.filePath("link") : data);
        MinecraftProcesses games{*rig.platform.processes, paths};
        MinecraftInstanceStore store{paths, rig.clock, *rig.platform.desktop, games};
        const MCInstance doomed = store.add("Island", "1.20.1");
        const QUuid other = store.add("Other", "1.20.1").id;

        where.replace("{this}", MinecraftPaths(data).gameFolder(doomed.id));
        where.replace("{other}", MinecraftPaths(data).gameFolder(other));
        // Folders such as "{this}-old" don't exist yet, and a process can't start in a missing
        // working directory.
        QVERIFY(QDir().mkpath(where));
        QStringList command = prefix + QStringList{"/usr/bin/sleep", "600"};
        QProcess game;
        game.setWorkingDirectory(where);
        // The arguments are taken by reference, so they no longer hold the program: a plain row
        // runs /usr/bin/sleep with "600".
        game.start(command.takeFirst(), command);
        QVERIFY(game.waitForStarted());
        // Ends the process on an early return too, since a failed check leaves the function at
        // once.
        const auto kill = qScopeGuard([&] {
            game.kill();
            game.waitForFinished();
        });
        // The process starts as root and changes its user a moment later; deleting before that
        // would test the wrong owner.
        if (!prefix.isEmpty()) {
            const QString process = "/proc/" + QString::number(game.processId());
            QVERIFY(eventually([&] { return QFileInfo(process).ownerId() == 65534; }));
        }

        if (refused) {
            try {
                store.remove(doomed.id);
                QFAIL("An instance was deleted under its game.");
            } catch (const Error &error) {
                QCOMPARE(errorText(error), "Couldn't delete Island while its game is running. Quit the game first.");
            }
            QVERIFY(store.instance(doomed.id) && QFileInfo::exists(paths.gameFolder(doomed.id)));
            game.kill();
            QVERIFY(game.waitForFinished());
        }
        // In the rows that aren't refused, the process is still running at this point.
        QVERIFY_THROWS_NO_EXCEPTION(store.remove(doomed.id));
        QVERIFY(!store.instance(doomed.id) && !QFileInfo::exists(paths.instanceFolder(doomed.id)));
    }
};

QTEST_GUILESS_MAIN(MinecraftInstanceStoreTest)
#include "MinecraftInstanceStoreTest.moc"
