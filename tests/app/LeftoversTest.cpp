#include "app/Leftovers.h"

#include "standins/world/World.h"
#include "support/Await.h"
#include "support/Scratch.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString instance = "instances/0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
const QString mods = instance + "/minecraft/mods";
const QString download = ".oryn-0123456789abcdef0123456789abcdef.part";

/// Writes each file as if a run before this one had left it.
void leave(const QString &folder, const QStringList &names, const QDateTime &at)
{
    for (const QString &name : names) {
        writeFile(folder + '/' + name, "partial");
        QFile file(folder + '/' + name);
        if (!file.open(QIODevice::Append) || !file.setFileTime(at, QFile::FileModificationTime))
            qFatal("Couldn't date a file.");
    }
}

} // namespace

class LeftoversTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheTemporariesOfOrynsOwnWritersGo()
    {
        const QTemporaryDir home;
        const QString data = home.filePath("data");
        const QString settingsFolder = home.filePath("config/Oryn");
        const MinecraftPaths minecraft(data);
        const QDateTime start = QDateTime::currentDateTimeUtc();

        const QStringList cutOff{
            "accounts.json.AbCdEf",
            "Roblox/history.json.QwErTy",
            "Minecraft/instances.json.zzzzzz",
            "Minecraft/" + instance + "/oryn-mods.json.AbCdEf",
            "Minecraft/" + mods + '/' + download,
            "Minecraft/" + mods + '/' + download + ".XyZxYz",
            "Minecraft/libraries/org/lwjgl/lwjgl.jar.part",
            "Minecraft/libraries/org/lwjgl/lwjgl.jar.part.AbCdEf",
            "Minecraft/versions/1.20.1/1.20.1.json.AbCdEf",
            "Minecraft/installers/forge-47.3.0-installer.jar.part",
            "Minecraft/assets/indexes/5.json.AbCdEf",
            "Minecraft/runtimes/java-runtime-gamma/.oryn-java.AbCdEf",
        };
        const QStringList kept{
            "accounts.json",
            "accounts.unreadable-1700000000.json",
            "accounts.json.AbCdE",
            "accounts.json.AbCdE1",
            "accounts.json.AbCdEfG",
            "notes.txt.AbCdEf",
            "Roblox/Modifications/content/sounds.json.AbCdEf",
            "Minecraft/" + instance + "/minecraft/options.json.AbCdEf",
            "Minecraft/" + instance + "/minecraft/saves/World/level.dat.part",
            "Minecraft/" + mods + "/sodium.jar.part",
            "Minecraft/" + mods + "/.oryn-0123456789ABCDEF0123456789ABCDEF.part",
            "Minecraft/" + mods + "/.oryn-0123456789abcdef.part",
            "Minecraft/instances/Not an id/oryn-mods.json.AbCdEf",
            "Minecraft/versions/1.20.1/1.20.1.jar",
            "Minecraft/runtimes/java-runtime-gamma/.oryn-other.AbCdEf",
        };
        leave(data, cutOff + kept, start.addSecs(-60));
        leave(settingsFolder, {"Oryn.conf.AbCdEf"}, start.addSecs(-60));
        leave(settingsFolder, {"Oryn.conf", "Oryn.conf.lock", "Oryn.confs.AbCdEf"}, start.addSecs(-60));
        // Being written by this run.
        leave(data, {"Roblox/swarms.json.NeWnEw"}, start);
        writeFile(home.filePath("elsewhere"), "someone's");
        QVERIFY(QFile::link(home.filePath("elsewhere"), data + "/rejoin.json.LiNkEd"));

        const QStringList removed = Leftovers::sweep(
            Leftovers::places(data, data + "/Roblox", minecraft, settingsFolder + "/Oryn.conf"), start);

        QStringList expected;
        for (const QString &name : cutOff)
            expected << data + '/' + name;
        expected << settingsFolder + "/Oryn.conf.AbCdEf";
        QStringList sortedRemoved = removed;
        sortedRemoved.sort();
        expected.sort();
        QCOMPARE(sortedRemoved, expected);
        for (const QString &name : kept + QStringList{"Roblox/swarms.json.NeWnEw", "rejoin.json.LiNkEd"})
            QVERIFY2(QFileInfo::exists(data + '/' + name), qPrintable(name));
        QCOMPARE(QDir(settingsFolder).entryList(QDir::Files).size(), 3);
        QCOMPARE(contentOf(home.filePath("elsewhere")), "someone's");
    }

    void aStartSweepsTheDataFolder()
    {
        World world;
        AppServices &services = world.services();
        const QString leftover = services.paths.support() + "/accounts.json.AbCdEf";
        const QString modDownload = services.minecraftPaths.root() + '/' + mods + '/' + download;
        leave(services.paths.support(), {"accounts.json.AbCdEf"}, QDateTime::currentDateTimeUtc().addSecs(-60));
        leave(services.minecraftPaths.root(), {mods + '/' + download}, QDateTime::currentDateTimeUtc().addSecs(-60));

        world.start();
        QVERIFY(eventually([&] { return !QFileInfo::exists(leftover) && !QFileInfo::exists(modDownload); }));
    }
};

QTEST_MAIN(LeftoversTest)
#include "LeftoversTest.moc"
