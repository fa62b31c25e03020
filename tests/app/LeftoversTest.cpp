#include "app/Leftovers.h"

#include "core/Files.h"
#include "minecraft/mods/ModFolder.h"
#include "standins/world/World.h"
#include "support/Await.h"
#include "support/Scratch.h"

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

namespace {

const QString instance = "Minecraft/instances/0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
const QString mods = instance + "/minecraft/mods";

/// Dates a file as if a run before this one had left it.
void date(const QString &path, const QDateTime &at)
{
    QFile file(path);
    if (!file.open(QIODevice::Append) || !file.setFileTime(at, QFile::FileModificationTime))
        qFatal("Couldn't date a file.");
}

/// Writes each file with its own name as its content.
void leave(const QStringList &paths, const QDateTime &at)
{
    for (const QString &path : paths) {
        writeFile(path, QFileInfo(path).fileName().toUtf8());
        date(path, at);
    }
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList below(const QString &folder, const QStringList &paths)
{
    QStringList joined;
    for (const QString &path : paths)
        joined << folder + '/' + path;
    return joined;
}

} // namespace

class LeftoversTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheTemporariesOfOrynsOwnWritersGo()
    {
        const QTemporaryDir home;
        const QString data = home.filePath("data");
        const platform::Platform platform = platform::makeNative();
        const RobloxPaths roblox(*platform.workspace, home.path(), data);
        const MinecraftPaths minecraft(data);
        const QString app = RobloxReleases::install();
        const QString resources = app + "/Contents/Resources";
        const QDateTime start = QDateTime::currentDateTimeUtc();
        const QDateTime earlier = start.addSecs(-3600);

        // Beside the files that Oryn writes, the names that a user may give a copy, and those of older versions.
        const QStringList users{
            "accounts.json.backup",
            "accounts.json.AbCdEf",
            "accounts.json.before",
            "accounts.unreadable-1700000000.json",
            "Roblox/history.json.QwErTy",
            "Roblox/Modifications/content/sounds/ouch.ogg.backup",
            "Minecraft/instances.json.zzzzzz",
            instance + "/settings.json.backup",
            instance + "/oryn-mods.json.AbCdEf",
            mods + "/sodium.jar.part",
            mods + "/.oryn-0123456789abcdef0123456789abcdef.part",
            "Minecraft/versions/1.20.1/1.20.1.json.backup",
            "Minecraft/versions/1.20.1/my-notes.part",
            "Minecraft/libraries/org/lwjgl/lwjgl.jar.part",
            "Minecraft/runtimes/java-runtime-gamma/.oryn-java.AbCdEf",
            ".oryn-0123456789ABCDEF-accounts.json",
            ".oryn-0123456789abcde-accounts.json",
            ".oryn-0123456789abcdef-",
            ".oryn-0123456789abcdef.accounts.json",
            "oryn-0123456789abcdef-accounts.json",
        };
        // The name that an older version gave a copy on its way in, and that of what steps aside, which may be the
        // only copy of an item.
        const QStringList inApp{"content/sounds/.oryn-new-ouch.ogg", "content/sounds/.oryn-old-ouch.ogg"};
        // What a kill leaves of each of Oryn's writers.
        const auto cutOff = [](const QString &path) { return Files::temporaryFor(path); };
        const QStringList temporaries{
            cutOff(data + "/accounts.json"),
            cutOff(data + "/Roblox/mods-applied.json"),
            cutOff(data + "/Roblox/Backups/content/sounds/ouch.ogg"),
            cutOff(resources + "/content/sounds/ouch.ogg"),
            cutOff(app + "/Contents/MacOS/ClientSettings/ClientAppSettings.json"),
            cutOff(data + "/Minecraft/version_manifest_v2.json"),
            cutOff(data + '/' + instance + "/oryn-mods.json"),
            cutOff(data + "/Minecraft/libraries/org/lwjgl/lwjgl.jar"),
            cutOff(cutOff(data + "/Minecraft/installers/forge-47.3.0-installer.jar")),
            cutOff(data + "/Minecraft/versions/1.20.1/1.20.1.json"),
            cutOff(data + "/Minecraft/versions/1.20.1/.oryn-installing"),
            cutOff(data + "/Minecraft/versions/1.20.1/natives/.oryn-extracted"),
            cutOff(data + "/Minecraft/assets/objects/ab/ab12cd34"),
            cutOff(data + "/Minecraft/runtimes/java-runtime-gamma/.oryn-java"),
        };

        QMap<QString, QByteArray> expectedData;
        for (const QString &name : users)
            expectedData.insert(name, QFileInfo(name).fileName().toUtf8());
        QMap<QString, QByteArray> expectedApp = filesBelow(app);
        for (const QString &name : inApp)
            expectedApp.insert("Contents/Resources/" + name, QFileInfo(name).fileName().toUtf8());
        leave(below(data, users) + below(resources, inApp) + temporaries, earlier);
        // A download on its way into the mods folder, which only lasts as long as the process that holds it.
        const FetchedMod download = ModFolder::stage(data + '/' + mods, {.filename = "sodium.jar", .bytes = "mod"});
        date(*download.staged, earlier);
        // A folder on its way in goes whole.
        const QString folder = cutOff(resources + "/content/folder");
        leave({folder + "/own"}, earlier);
        const std::filesystem::path folderPath = QFile::encodeName(folder).toStdString();
        std::filesystem::last_write_time(folderPath,
                                         std::filesystem::last_write_time(folderPath) - std::chrono::hours(1));
        // Being written by this run.
        const QString now = cutOff(data + "/Roblox/swarms.json");
        leave({now}, start);
        expectedData.insert(QDir(data).relativeFilePath(now), QFileInfo(now).fileName().toUtf8());
        writeFile(home.filePath("elsewhere"), "someone's");
        const QString link = cutOff(data + "/rejoin.json");
        QVERIFY(QFile::link(home.filePath("elsewhere"), link));
        expectedData.insert(QDir(data).relativeFilePath(link), "someone's");

        const QStringList removed = Leftovers::sweep(Leftovers::places(data, roblox, minecraft), start);

        QCOMPARE(sorted(removed), sorted(temporaries + QStringList{*download.staged, folder}));
        QCOMPARE(filesBelow(data), expectedData);
        QCOMPARE(filesBelow(app), expectedApp);
        QCOMPARE(contentOf(home.filePath("elsewhere")), "someone's");
    }

    /// What the issue was filed for: the user's copies stay, under names much like those of Qt's temporaries.
    void aStartSweepsOnlyOrynsOwn()
    {
        World world;
        AppServices &services = world.services();
        const QString data = services.paths.support();
        const QString settings = QFileInfo(platform::openSettings()->fileName()).path();
        const QDateTime earlier = QDateTime::currentDateTimeUtc().addSecs(-3600);
        const QStringList users{
            settings + "/Oryn.conf.backup",
            settings + "/Oryn.conf.AbCdEf",
            data + "/accounts.json.backup",
            data + '/' + instance + "/settings.json.backup",
            data + "/Minecraft/versions/1.20.1/1.20.1.json.backup",
            data + "/Minecraft/versions/1.20.1/my-notes.part",
        };
        const QStringList temporaries{
            Files::temporaryFor(data + "/accounts.json"),
            Files::temporaryFor(data + '/' + mods + "/sodium.jar.part"),
        };
        leave(users + temporaries, earlier);

        world.start();
        QVERIFY(eventually(
            [&] { return messagesIn(world.log).contains("Removed 2 files left over from saves that were cut off"); }));
        for (const QString &path : temporaries)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        for (const QString &path : users)
            QCOMPARE(contentOf(path), QFileInfo(path).fileName().toUtf8());
    }
};

QTEST_MAIN(LeftoversTest)
#include "LeftoversTest.moc"
