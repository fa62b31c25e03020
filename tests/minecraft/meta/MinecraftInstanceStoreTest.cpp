#include "minecraft/meta/MinecraftInstanceStore.h"

#include "core/Files.h"
#include "core/Stored.h"
#include "platform/Platform.h"
#include "support/CoreRig.h"
#include "support/Scratch.h"

#include <QTest>

namespace {

struct Rig : CoreRig {
    MinecraftInstanceStore open() { return {paths, clock, *platform.desktop, games}; }

    platform::Platform platform = platform::makeNative();
    MinecraftProcesses games{*platform.processes};
    MinecraftPaths paths{folder.path()};
    QString file = folder.filePath("Minecraft/instances.json");
};

} // namespace

class MinecraftInstanceStoreTest : public QObject {
    Q_OBJECT

private slots:
    void instancesAreStoredInTheirExactForm()
    {
        Rig rig;
        rig.clock.setNow(*Stored::isoDate("2025-01-31T12:00:00Z"));
        MinecraftInstanceStore store = rig.open();
        MCInstance instance = store.add("My \"world\"", "1.20.1");
        const QString id = instance.id.toString(QUuid::WithoutBraces).toUpper();
        QVERIFY(QDir(rig.folder.filePath("Minecraft/instances/" + id + "/minecraft")).exists());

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

    void aFileWithAnUnknownLoaderIsSetAsideWhole()
    {
        Rig rig;
        rig.open().add("First", "1.20.1");
        rig.open().add("Second", "1.20.1");
        QByteArray text = contentOf(rig.file);
        text.replace("\"Second\"", "\"Second\", \"loader\": {\"kind\": \"other\", \"version\": \"1\"}");
        writeFile(rig.file, text);

        QVERIFY(rig.open().instances().isEmpty());
        QVERIFY(!QFile::exists(rig.file));
        QCOMPARE(filesBelow(rig.paths.root()).values(), QByteArrayList{text});
    }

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
        writeFile(trash, "not a folder");
        QVERIFY_THROWS_EXCEPTION(Error, store.remove(id));
        QVERIFY(store.instance(id) && rig.open().instance(id));

        Files::remove(trash);
        store.remove(id);
        QVERIFY(store.instances().isEmpty() && rig.open().instances().isEmpty());
        QCOMPARE(filesBelow(trash + "/files").values(), QByteArrayList{"a world"});

        const QUuid withoutFolder = store.add("Gone", "1.20.1").id;
        Files::remove(rig.paths.instanceFolder(withoutFolder));
        store.remove(withoutFolder);
        QVERIFY(store.instances().isEmpty());
    }
};

QTEST_GUILESS_MAIN(MinecraftInstanceStoreTest)
#include "MinecraftInstanceStoreTest.moc"
