#include "app/Leftovers.h"

#include "core/Files.h"
#include "minecraft/mods/ModFolder.h"
#include "roblox/client/ModOverlay.h"
#include "standins/robloxclient/RobloxReleases.h"
#include "standins/world/World.h"
#include "support/Await.h"
#include "support/Scratch.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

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

/// Dates a link itself, whose target keeps its own time.
void dateLink(const QString &path, const QDateTime &at)
{
    const timespec time{.tv_sec = at.toSecsSinceEpoch(), .tv_nsec = 0};
    const std::array times{time, time};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times.data(), AT_SYMLINK_NOFOLLOW) != 0)
        qFatal("Couldn't date a link.");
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

/// Where the writers of the kill test work: the data folder, and the Roblox app with its login in the home folder.
QSet<QString> entriesOfTheWriters(const QString &data)
{
    QSet<QString> entries;
    for (const QString &root : {data, QDir::homePath() + "/Applications", QDir::homePath() + "/Library"}) {
        // Links are listed, broken ones too, and never followed.
        for (QDirIterator walk(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDirIterator::Subdirectories);
             walk.hasNext();)
            entries << walk.next();
    }
    return entries;
}

struct WriteOnce {
    bool killed = false;
    int renames = 0;
    QString failure;
};

/// Runs a writer in a process of its own, which is killed just before its rename (`kill` + 1) / 2 when `kill` is odd,
/// just after it when it is even, and not at all when it is 0.
WriteOnce writeOnce(const QString &writer, const QString &data, int kill, const QString &name, const QString &tmp)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", tmp);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationDirPath() + "/oryn_write_once",
                {writer, data, QString::number(kill), name});
    if (!child.waitForFinished(60'000))
        qFatal("oryn_write_once didn't end");
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return {.killed = child.exitStatus() == QProcess::CrashExit,
            .renames = lines.value(0).section(' ', 0, 0).toInt(),
            .failure = lines.mid(1).join('\n')};
}

/// The files that a writer of the kill test starts from.
void prepareFor(const QString &writer, const QString &data)
{
    for (const QString &folder : {data, QDir::homePath() + "/Applications", QDir::homePath() + "/Library"})
        Files::remove(folder);
    const MinecraftPaths minecraft(data);
    const QUuid instance("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
    Files::makeFolder(minecraft.modsDir(instance));
    const platform::Platform platform = platform::makeNative();
    const RobloxPaths roblox(*platform.workspace, QDir::homePath(), data);

    if (writer == "assets") {
        QJsonObject objects;
        for (const QString asset : {"icons/icon_16x16.png", "sounds/step.ogg", "lang/en_US.lang"}) {
            const QByteArray bytes = asset.toUtf8();
            const QString hash = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
            writeFile(minecraft.assets() + "/objects/" + hash.first(2) + '/' + hash, bytes);
            objects.insert(asset, QJsonObject{{"hash", hash}, {"size", bytes.size()}});
        }
        writeFile(data + "/index.json",
                  QJsonDocument(QJsonObject{{"objects", objects}, {"map_to_resources", true}}).toJson());
    } else if (writer == "guard") {
        writeFile(roblox.cookieFile(), "the app's own session");
        writeFile(roblox.storageFile(), R"({"UserId":1,"Username":"own","DisplayName":"Own"})");
    } else if (writer == "update") {
        RobloxReleases::install();
    } else if (writer == "apply" || writer == "restore") {
        // An app file that is a link, which is copied as a link into the backups and back into the app.
        const QString sounds = RobloxReleases::install() + "/Contents/Resources/content/sounds";
        QVERIFY(QFile::rename(sounds + "/ouch.ogg", sounds + "/ouch-original.ogg"));
        QVERIFY(QFile::link("ouch-original.ogg", sounds + "/ouch.ogg"));
        for (const QString mod : {"content/sounds/ouch.ogg", "content/textures/cursor.png"})
            writeFile(roblox.support() + "/Modifications/" + mod, "mod");
        if (writer == "restore")
            QCOMPARE(ModOverlay(roblox).apply(), 2);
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
            cutOff(data + '/' + instance + "/minecraft/resources/icons/icon_16x16.png"),
            cutOff(roblox.cookieFile()),
            cutOff(roblox.storageFile()),
        };
        // Beside the Roblox app and the app's own login, where others keep their files too, with the name that an older
        // version gave its update's copy of the app.
        const QStringList others{
            QDir::homePath() + "/Applications/Other.app/Contents/Info.plist",
            QDir::homePath() + "/Applications/.oryn-0123456789abcdef0123456789abcdef/Contents/Info.plist",
            home.filePath("Library/HTTPStorages/com.other.binarycookies"),
            home.filePath("Library/Roblox/LocalStorage/appStorage.json.AbCdEf"),
        };
        const auto tidy = qScopeGuard([] {
            Files::remove(QDir::homePath() + "/Applications/Other.app");
            Files::remove(QDir::homePath() + "/Applications/.oryn-0123456789abcdef0123456789abcdef");
        });

        QMap<QString, QByteArray> expectedData;
        for (const QString &name : users)
            expectedData.insert(name, QFileInfo(name).fileName().toUtf8());
        QMap<QString, QByteArray> expectedApp = filesBelow(app);
        for (const QString &name : inApp)
            expectedApp.insert("Contents/Resources/" + name, QFileInfo(name).fileName().toUtf8());
        leave(below(data, users) + below(resources, inApp) + temporaries + others, earlier);
        // A download on its way into the mods folder, which only lasts as long as the process that holds it.
        const FetchedMod download = ModFolder::stage(data + '/' + mods, {.filename = "sodium.jar", .bytes = "mod"});
        date(*download.staged, earlier);
        // A folder on its way in goes whole, and so does an update's copy of the app.
        const QString folder = cutOff(resources + "/content/folder");
        const QString update = cutOff(app);
        leave({folder + "/own", update + "/Contents/Info.plist"}, earlier);
        for (const QString &path : {folder, update}) {
            const std::filesystem::path native = QFile::encodeName(path).toStdString();
            std::filesystem::last_write_time(native, std::filesystem::last_write_time(native) - std::chrono::hours(1));
        }
        // Being written by this run.
        const QString now = cutOff(data + "/Roblox/swarms.json");
        leave({now}, start);
        expectedData.insert(QDir(data).relativeFilePath(now), QFileInfo(now).fileName().toUtf8());
        // Links to outside files and folders are never followed, and stay. A copy of a link is staged as a link,
        // which goes as a link, and its target stays.
        const QString outside = home.filePath("elsewhere");
        leave({outside + "/file", Files::temporaryFor(outside + "/folder/notes.txt")}, earlier);
        const auto outsideBefore = filesBelow(outside);
        const QList<std::pair<QString, QString>> links{
            {data + "/rejoin-link.json", outside + "/file"},
            {data + '/' + mods + "/sodium.jar", outside + "/file"},
            {data + "/Roblox/Modifications/content/elsewhere", outside + "/folder"},
            {resources + "/content/sounds/elsewhere", outside + "/folder"},
        };
        const QList<std::pair<QString, QString>> stagedLinks{
            {cutOff(data + "/rejoin.json"), outside + "/file"},
            {cutOff(data + "/Roblox/Backups/content/sounds/ouch.ogg"), outside + "/file"},
            {cutOff(resources + "/content/sounds"), outside + "/folder"},
            {cutOff(resources + "/content/gone"), outside + "/gone"},
        };
        for (const auto &[link, target] : links + stagedLinks) {
            Files::makeFolder(QFileInfo(link).path());
            QVERIFY(QFile::link(target, link));
            dateLink(link, earlier);
        }
        expectedData.insert("rejoin-link.json", "file");
        expectedData.insert(mods + "/sodium.jar", "file");

        const QStringList removed = Leftovers::sweep(Leftovers::places(data, roblox, minecraft), start);

        QStringList gone = temporaries + QStringList{*download.staged, folder, update};
        for (const auto &[link, target] : stagedLinks)
            gone << link;
        QCOMPARE(sorted(removed), sorted(gone));
        for (const auto &[link, target] : links)
            QVERIFY2(QFileInfo(link).isSymLink(), qPrintable(link));
        for (const auto &[link, target] : stagedLinks)
            QVERIFY2(!Files::exists(link), qPrintable(link));
        QCOMPARE(filesBelow(data), expectedData);
        QCOMPARE(filesBelow(app), expectedApp);
        QCOMPARE(filesBelow(outside), outsideBefore);
        for (const QString &path : others)
            QCOMPARE(contentOf(path), QFileInfo(path).fileName().toUtf8());
    }

    /// A folder of the list that is a link leads where the user keeps their own files, such as an instance's
    /// resources shared with another game, and nothing there is Oryn's to remove. A data folder or an app that the
    /// user has moved and reached through a link is still swept.
    void aPlaceThatIsALinkIsNotWalked()
    {
        const QTemporaryDir home;
        const QString data = home.filePath("data");
        QVERIFY(QDir().mkpath(home.filePath("moved data")) && QFile::link(home.filePath("moved data"), data));
        const QString app = RobloxReleases::install();
        const QString movedApp = QDir::homePath() + "/Moved apps/Roblox.app";
        Files::makeFolder(QFileInfo(movedApp).path());
        Files::rename(app, movedApp);
        QVERIFY(QFile::link(movedApp, app));
        const auto tidy = qScopeGuard([&] {
            Files::remove(app);
            Files::rename(movedApp, app);
            Files::remove(QFileInfo(movedApp).path());
        });
        const platform::Platform platform = platform::makeNative();
        const RobloxPaths roblox(*platform.workspace, home.path(), data);
        const QDateTime start = QDateTime::currentDateTimeUtc();

        const QString users = home.filePath("shared resources");
        const QStringList theirs{Files::temporaryFor(users + "/notes.txt"),
                                 Files::temporaryFor(users + "/icons/icon_16x16.png")};
        Files::makeFolder(data + '/' + instance + "/minecraft");
        QVERIFY(QFile::link(users, data + '/' + instance + "/minecraft/resources"));
        const QStringList ours{Files::temporaryFor(data + "/accounts.json"),
                               Files::temporaryFor(data + "/Roblox/Backups/content/sounds/ouch.ogg"),
                               Files::temporaryFor(app + "/Contents/Resources/content/sounds/ouch.ogg")};
        leave(theirs + ours, start.addSecs(-3600));

        const QStringList removed = Leftovers::sweep(Leftovers::places(data, roblox, MinecraftPaths(data)), start);
        QCOMPARE(removed.size(), ours.size());
        for (const QString &path : ours)
            QVERIFY2(!Files::exists(path), qPrintable(path));
        for (const QString &path : theirs)
            QCOMPARE(contentOf(path), QFileInfo(path).fileName().toUtf8());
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

    void aKillAtAnyRenameLeavesNothingThatTheNextStartKeeps_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("name");
        QTest::newRow("legacy assets") << "assets" << "";
        QTest::newRow("login guard") << "guard" << "";
        QTest::newRow("update from another volume") << "update" << "";
        QTest::newRow("mods over a link") << "apply" << "";
        QTest::newRow("a link back") << "restore" << "";
        // Long names, which must keep their endings while the mod is on its way in.
        QTest::newRow("mod of 209 bytes") << "mod" << QString(205, 'm') + ".jar";
        QTest::newRow("mod of 232 bytes") << "mod" << QString(228, 'm') + ".jar";
    }

    /// At each rename the writer is killed, and the next start must sweep away what the kill left, wherever it lies:
    /// what remains is what was there before or what a whole write leaves.
    void aKillAtAnyRenameLeavesNothingThatTheNextStartKeeps()
    {
        QFETCH(QString, writer);
        QFETCH(QString, name);
        const QString data = QDir::homePath() + "/data";
        const QString mods = MinecraftPaths(data).modsDir(QUuid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
        // Another volume than the home folder's, so that the update copies the app over.
        const QTemporaryDir tmp("/dev/shm/oryn-");
        QVERIFY(tmp.isValid());
        const platform::Platform platform = platform::makeNative();

        prepareFor(writer, data);
        const QSet<QString> before = entriesOfTheWriters(data);
        const WriteOnce whole = writeOnce(writer, data, 0, name, tmp.path());
        QCOMPARE(whole.failure, "");
        QVERIFY(!whole.killed && whole.renames > 0);
        const QSet<QString> allowed = before + entriesOfTheWriters(data);

        bool sweptAny = false;
        for (int kill = 1; kill <= 2 * whole.renames; ++kill) {
            prepareFor(writer, data);
            QVERIFY(writeOnce(writer, data, kill, name, tmp.path()).killed);
            // A loader takes whatever ends in ".jar" for a mod.
            for (const QString &file : QDir(mods).entryList(QDir::Files | QDir::Hidden))
                QVERIFY2(!file.endsWith(".jar") || file == name, qPrintable(u"%1 at kill %2"_s.arg(file).arg(kill)));

            const RobloxPaths roblox(*platform.workspace, QDir::homePath(), data);
            sweptAny |= !Leftovers::sweep(Leftovers::places(data, roblox, MinecraftPaths(data)),
                                          QDateTime::currentDateTimeUtc().addSecs(2))
                             .isEmpty();
            const QSet<QString> kept = entriesOfTheWriters(data) - allowed;
            QVERIFY2(kept.isEmpty(), qPrintable(u"%1 at kill %2"_s.arg(kept.values().join(", ")).arg(kill)));
        }
        // Else the row would show nothing.
        QVERIFY(sweptAny);
    }
};

QTEST_MAIN(LeftoversTest)
#include "LeftoversTest.moc"
