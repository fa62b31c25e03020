#include "minecraft/mods/MinecraftMods.h"
#include "core/Files.h"
#include "platform/Platform.h"
#include "standins/modrinth/ModrinthStandIn.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "support/Scratch.h"

#include <QJsonDocument>

using Catalogue = ModrinthStandIn;

namespace {

QString trash()
{
    return QDir::homePath() + "/.local/share/Trash";
}

// The order of the members matters: the initialiser of id already adds an instance to the store,
// and mods needs both the store and the Modrinth client.
struct Rig : CoreRig {
    Rig()
    {
        // The Trash lies in the home folder and not in the rig's own, so what an earlier test
        // threw away would still be there.
        Files::remove(trash());
        catalogue.attach(endpoints);
        awaited(mods.select(id));
    }

    // Runs while the rig is still being built, so it may use only members declared above id.
    QUuid addInstance()
    {
        const QUuid added = store.add("Modded", "1.20.1").id;
        store.edit(added, [](MCInstance &instance) { instance.loader = MCLoader{MCLoader::Kind::Fabric, "0.16.10"}; });
        return added;
    }

    // Returns the running task, so a test can act before it ends. The title is the project in
    // capitals, which is why errors about "a" speak of "A".
    Task<> startInstall(const QString &project) { return mods.install({.id = project, .title = project.toUpper()}); }
    void install(const QString &project) { awaited(startInstall(project)); }

    /// Installs the project and finds its next version.
    void installOutdated(const QString &project, const QString &filename = {})
    {
        // An empty filename leaves the name to the catalogue: "a" arrives as a-1.0.jar and its
        // update as a-2.0.jar. With a fixed name, both versions use the same file.
        catalogue.publish({.project = project, .filename = filename});
        install(project);
        catalogue.publish({.project = project, .number = "2.0", .filename = filename});
        awaited(mods.checkUpdates());
    }

    // Waits until exactly this many requests are held, which proves that the operations have
    // reached the server and not yet finished.
    bool isHolding(int count = 1) const
    {
        return eventually([&] { return catalogue.server.heldCount() == count; });
    }

    // Stays with the rig's first instance, even after a test has selected another.
    QString modsDir() const { return store.paths().modsDir(id); }
    // Hidden files are listed too, so a leftover with a leading dot would make a comparison fail.
    QStringList files() const { return QDir(modsDir()).entryList(QDir::Files | QDir::Hidden); }
    QJsonObject index() const
    {
        return QJsonDocument::fromJson(contentOf(store.paths().instanceFolder(id) + "/oryn-mods.json")).object();
    }
    QString error() const { return mods.errorMessage().value_or(""); }

    Catalogue catalogue;
    platform::Platform platform = platform::makeNative();
    MinecraftProcesses games{*platform.processes, MinecraftPaths(folder.path())};
    MinecraftInstanceStore store{MinecraftPaths(folder.path()), clock, *platform.desktop, games};
    QUuid id = addInstance();
    Modrinth modrinth{http, endpoints};
    MinecraftMods mods{store, modrinth, *platform.desktop};
};

} // namespace

class MinecraftModsTest : public QObject {
    Q_OBJECT

private slots:
    void listsJarsAndIdentifiesThemByTheirDigest()
    {
        Rig rig;
        // The name says nothing of the project, and the file is disabled; its bytes alone tie it
        // to "known".
        writeFile(rig.modsDir() + "/b.jar.disabled", rig.catalogue.publish({"known"}).bytes());
        for (const QString name : {"a.jar", "Z.jar", "c.zip", "d.JAR", "e.jar/inner.jar"})
            writeFile(rig.modsDir() + '/' + name, "abc");

        // Spoils a single lookup: the next reload gets the real answer.
        rig.catalogue.server.interfere("/v2/version_files", {.status = 500});
        awaited(rig.mods.reload());
        // A failed lookup isn't reported to the player; the mods just stay unidentified until a
        // later reload.
        QCOMPARE(rig.error(), "");
        QVERIFY(rig.mods.installedProjects().isEmpty());

        awaited(rig.mods.reload());
        const QList<MCInstalledMod> mods = rig.mods.mods();
        // a.jar, Z.jar and b.jar.disabled count. A zip, an ending in capitals and a folder named
        // like a jar don't. With a.jar in second place, Z.jar comes first: capitals sort before
        // small letters.
        QCOMPARE(mods.size(), 3);
        QCOMPARE(mods[1], (MCInstalledMod{"a.jar", true, "a9993e364706816aba3e25717850c26c9cd0d89d", 3}));
        QCOMPARE(mods[2].nameOnDisk(), "b.jar.disabled");
        const QJsonObject entry{{"projectId", "known"},
                                {"versionId", "known-1.0"},
                                {"title", "KNOWN"},
                                {"versionNumber", "1.0"},
                                {"iconURL", rig.catalogue.server.base() + "/icons/known"}};
        // The key drops ".disabled", so an entry holds whether the mod is on or off. Jars that
        // Modrinth doesn't know get no entry.
        QCOMPARE(rig.index(), (QJsonObject{{"b.jar", entry}}));

        // Other bytes of the same size, with the old time put back.
        const QDateTime modified = QFileInfo(rig.modsDir() + "/a.jar").lastModified();
        const QDateTime changed = QFileInfo(rig.modsDir() + "/a.jar").metadataChangeTime();
        // Size and modification time end up as before, so the change time is the one sign that the
        // digest is out of date. File systems may keep that time coarsely, so the write is
        // repeated until it differs.
        QVERIFY(eventually([&] {
            // Unbuffered, the bytes are written before the time is put back; a later flush would
            // set a new modification time.
            QFile file(rig.modsDir() + "/a.jar");
            return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write("xyz") == 3
                && file.setFileTime(modified, QFile::FileModificationTime)
                && file.fileTime(QFile::FileMetadataChangeTime) != changed;
        }));
        awaited(rig.mods.reload());
        QCOMPARE(rig.mods.mods()[1].sha1, "66b27417d37e024c46526c2f6d358a754fc552f3");
    }

    void anInstallWhoseIndexCantBeSavedSaysSo()
    {
        Rig rig;
        const QString index = rig.store.paths().instanceFolder(rig.id) + "/oryn-mods.json";
        // The link points into a folder that doesn't exist, so saving the index through it fails
        // while the rest of the instance folder stays writable.
        QVERIFY(QFile::link(rig.folder.filePath("elsewhere/oryn-mods.json"), index));
        rig.catalogue.publish({.project = "a"});

        rig.install("a");
        QCOMPARE(rig.error(), "Couldn't install A: Couldn't save oryn-mods.json (No such file or directory).");
    }

    /// An install takes its files back. The others have moved theirs by the time the index fails, so the list shows
    /// what is on disk, not what was there.
    void aChangeWhoseIndexCantBeSavedListsTheFolder_data()
    {
        using Change = std::function<void(Rig &)>;
        using Left = QMap<QString, QByteArray>;
        QTest::addColumn<Change>("before");
        QTest::addColumn<Change>("change");
        QTest::addColumn<Left>("left");
        QTest::addColumn<QString>("error");
        const QString unsaved = "Couldn't save oryn-mods.json (No such file or directory).";
        // Gives "a" a dependency, so an install that is taken back has two files to undo.
        const auto withLib = [](Rig &rig) {
            rig.catalogue.publish({"a", "1.0", {Catalogue::needs("lib")}});
            rig.catalogue.publish({"lib"});
        };
        const Change installA = [](Rig &rig) { rig.install("a"); };
        QTest::newRow("install") << Change(withLib) << installA << Left() << "Couldn't install A: " + unsaved;
        // The player's file has the name the dependency will use. Taking the install back has to
        // return the player's bytes, not just delete the new jar.
        QTest::newRow("install over a file") << Change([withLib](Rig &rig) {
            withLib(rig);
            writeFile(rig.modsDir() + "/lib-1.0.jar", "the player's own");
        }) << installA << Left{{"lib-1.0.jar", "the player's own"}}
                                             << "Couldn't install A: " + unsaved;
        const Change updateAll = [](Rig &rig) { awaited(rig.mods.updateAll()); };
        // The old jar is gone by the time the index fails, so the new one stays; removing it as
        // well would leave the player with no version.
        QTest::newRow("update") << Change([](Rig &rig) { rig.installOutdated("a"); }) << updateAll
                                << Left{{"a-2.0.jar", "The classes of a-2.0"}} << "Couldn't update A: " + unsaved;
        QTest::newRow("update in place") << Change([](Rig &rig) { rig.installOutdated("a", "a.jar"); }) << updateAll
                                         << Left{{"a.jar", "The classes of a-2.0"}} << "Couldn't update A: " + unsaved;
        // Removing has no "Couldn't remove" in front of its error, unlike installing and updating.
        QTest::newRow("remove") << Change([](Rig &rig) {
            rig.catalogue.publish({"a"});
            rig.install("a");
        }) << Change([](Rig &rig) { rig.mods.remove(rig.mods.mods().first()); })
                                << Left() << unsaved;
    }

    void aChangeWhoseIndexCantBeSavedListsTheFolder()
    {
        QFETCH(std::function<void(Rig &)>, before);
        QFETCH(std::function<void(Rig &)>, change);
        Rig rig;
        before(rig);
        const QString index = rig.store.paths().instanceFolder(rig.id) + "/oryn-mods.json";
        // Whatever setup has to install needs a working index, so it is swapped for the dangling
        // link only now. The old file must go first, as a link can't be made over it.
        Files::remove(index);
        QVERIFY(QFile::link(rig.folder.filePath("elsewhere/oryn-mods.json"), index));

        change(rig);
        QTEST(rig.error(), "error");
        QTEST(filesBelow(rig.modsDir()), "left");
        const auto listed = [&] {
            QStringList names;
            for (const MCInstalledMod &mod : rig.mods.mods())
                names << mod.nameOnDisk();
            return names;
        };
        // The list may catch up a little after the change has ended, so this retries instead of
        // comparing once.
        QTRY_COMPARE(listed(), rig.files());
        QVERIFY(!rig.mods.loading());
        // A file that has been swapped is offered no update, in its row or in the count.
        QVERIFY(rig.mods.updates().isEmpty());
    }

    void installsWhatAModRequiresOnce()
    {
        Rig rig;
        rig.catalogue.add({.id = "b", .title = "Bee", .hasIcon = false});
        // "extra" is never published, so trying to install this optional dependency couldn't
        // succeed.
        rig.catalogue.publish({"a", "1.0", {Catalogue::needs("b"), Catalogue::needs("extra", {}, "optional")}});
        // Neither the newer beta nor the newer forge build may win over a-1.0 on a fabric
        // instance.
        rig.catalogue.publish({.project = "a", .number = "1.1", .type = "beta"});
        rig.catalogue.publish({.project = "a", .number = "1.2", .loaders = {"forge"}});
        // "b" needs "a" in return, a circle that must come to an end. It names c by version alone,
        // so c-1.0 has to be chosen although c-2.0 is out.
        rig.catalogue.publish({"b", "1.0", {Catalogue::needs("a"), Catalogue::needs({}, "c-1.0")}});
        rig.catalogue.publish({.project = "c", .algorithms = {"sha512"}});
        rig.catalogue.publish({"c", "2.0"});

        rig.install("a");
        rig.install("b");
        QCOMPARE(rig.error(), "");
        QCOMPARE(rig.files(), (QStringList{"a-1.0.jar", "b-1.0.jar", "c-1.0.jar"}));
        // Three downloads for three files: installing "b" by itself finds it already there and
        // fetches nothing.
        QCOMPARE(rig.catalogue.server.requests("/data").size(), 3);
        QCOMPARE(rig.mods.mods()[1].meta, (MCModMeta{"b", "b-1.0", "Bee", "1.0"}));
        QVERIFY(rig.mods.busy().isEmpty());
    }

    void aFailedDependencyInstallsNothing_data()
    {
        QTest::addColumn<Catalogue::Version>("version");
        QTest::addColumn<Reply>("download");
        QTest::addColumn<QString>("text");
        // Sets the project in one place, so each row spells out only what is wrong with its
        // version of lib.
        const auto row = [](const char *name, Catalogue::Version version, const Reply &download, const QString &text) {
            version.project = "lib";
            QTest::newRow(name) << version << download << text;
        };
        // The true bytes of lib-1.0, so rows that use them fail because of what the catalogue says
        // and not because of the download.
        const Reply right{.body = Catalogue::Version{"lib"}.bytes()};

        row("nothing fits", {.games = {"1.8"}}, right, "lib has no version for this Minecraft version and loader.");
        row("gone", {}, {.status = 404}, "Modrinth request failed (HTTP 404).");
        row("wrong SHA-1", {}, {.body = "other"}, "lib-1.0.jar didn't match");
        row("wrong SHA-512", {.algorithms = {"sha512"}}, {.body = "other"}, "lib-1.0.jar didn't match");
        // The bytes are right, but without a digest nothing can prove it, so the file is refused.
        row("no digest", {.algorithms = {}}, right, "lib-1.0.jar has no checksum");
        row("climbs out", {.filename = "../x.jar"}, right, "Refused the unsafe file name");
        row("absolute", {.filename = "/x.jar"}, right, "Refused the unsafe file name");
    }

    void aFailedDependencyInstallsNothing()
    {
        QFETCH(Catalogue::Version, version);
        QFETCH(Reply, download);
        QFETCH(QString, text);
        Rig rig;
        rig.catalogue.publish({"a", "1.0", {Catalogue::needs("lib")}});
        rig.catalogue.publish(version);
        rig.catalogue.server.interfere("/data/lib", download);
        // Covers the whole rig folder, so a staged download left anywhere in it would show up as a
        // difference.
        const auto before = filesBelow(rig.folder.path());

        rig.install("a");
        // Some rows give just the start of the message, hence the prefix.
        QVERIFY2(rig.error().startsWith("Couldn't install A: " + text), qPrintable(rig.error()));
        QCOMPARE(filesBelow(rig.folder.path()), before);
        QVERIFY(rig.mods.busy().isEmpty());
    }

    // The two mods pin different versions of lib, yet the result is three files, not four: two
    // copies of one mod can't be loaded together. Which version stays is left open.
    void installsSideBySideShareOneVersionOfADependency()
    {
        Rig rig;
        rig.catalogue.publish({"a", "1.0", {Catalogue::needs("lib", rig.catalogue.publish({"lib", "1.0"}).id())}});
        rig.catalogue.publish({"b", "1.0", {Catalogue::needs("lib", rig.catalogue.publish({"lib", "2.0"}).id())}});
        Task<> first = rig.startInstall("a");
        Task<> second = rig.startInstall("b");
        // Both are marked as busy as soon as they start, before either is awaited.
        QCOMPARE(rig.mods.busy(), (QSet<QString>{"a", "b"}));
        awaited(std::move(first));
        awaited(std::move(second));
        QCOMPARE(rig.files().size(), 3);
        QCOMPARE(rig.mods.installedProjects(), (QSet<QString>{"a", "b", "lib"}));
    }

    void resultsStayWithTheirInstance()
    {
        Rig rig;
        rig.installOutdated("a");
        rig.catalogue.publish({"b"});
        rig.catalogue.server.hold("/data");
        Task<> install = rig.startInstall("b");
        Task<> update = rig.mods.updateAll();
        // One held download belongs to the install of "b", the other to the update of "a".
        QVERIFY(rig.isHolding(2));

        const QUuid other = rig.addInstance();
        // The selection moves while both downloads are held; their files and index entries must
        // still go to the instance they were started for.
        awaited(rig.mods.select(other));
        rig.catalogue.server.release();
        awaited(std::move(install));
        awaited(std::move(update));
        QVERIFY(rig.mods.mods().isEmpty());
        QVERIFY(filesBelow(rig.store.paths().instanceFolder(other)).isEmpty());
        QCOMPARE(rig.files(), (QStringList{"a-2.0.jar", "b-1.0.jar"}));
        QCOMPARE(rig.index().keys(), rig.files());

        // This install belongs to the instance deleted on the next line; finishing must not bring
        // its folder back.
        install = rig.startInstall("b");
        rig.store.remove(other);
        awaited(std::move(install));
        QVERIFY(!Files::exists(rig.store.paths().instanceFolder(other)));
    }

    void anUpdateKeepsADisabledModDisabled_data()
    {
        QTest::addColumn<QString>("fixedName");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("trashed");
        // Under a new name the old jar goes to the Trash, still disabled. Under the same name it
        // is replaced in place and nothing is thrown away.
        QTest::newRow("a new name") << "" << "a-2.0.jar" << QStringList{"a-1.0.jar.disabled"};
        QTest::newRow("the same name") << "a.jar" << "a.jar" << QStringList();
    }

    void anUpdateKeepsADisabledModDisabled()
    {
        QFETCH(QString, fixedName);
        QFETCH(QString, result);
        Rig rig;
        rig.installOutdated("a", fixedName);
        rig.catalogue.server.hold("/data");
        Task<> update = rig.mods.updateAll();
        QVERIFY(rig.isHolding());
        // Disabled after the update began, so the update has to look at the state of the file when
        // it puts the new one in, not when it started.
        rig.mods.setEnabled(rig.mods.mods().first(), false);
        rig.catalogue.server.release();
        awaited(std::move(update));

        QCOMPARE(filesBelow(rig.modsDir()),
                 (QMap<QString, QByteArray>{{result + ".disabled", "The classes of a-2.0"}}));
        QTEST(filesBelow(trash() + "/files").keys(), "trashed");
        QCOMPARE(rig.index().keys(), QStringList{result});
        QCOMPARE(rig.mods.mods().first().meta, (MCModMeta{"a", "a-2.0", "A", "2.0"}));
        QVERIFY(rig.mods.updates().isEmpty());
        // Asks again, so that an update isn't missing merely because the old offer was cleared.
        awaited(rig.mods.checkUpdates());
        QVERIFY(rig.mods.updates().isEmpty());
    }

    // If the old jar can't be moved away, the new one has to go again, or the loader would find
    // two versions of one mod.
    void aTrashThatRefusesKeepsTheModAndAddsNoSecondVersion()
    {
        Rig rig;
        rig.installOutdated("a");
        writeFile(trash(), "not a folder");
        const QList<MCInstalledMod> before = rig.mods.mods();

        awaited(rig.mods.updateAll());
        QCOMPARE(rig.error(), "Couldn't update A: Couldn't move a-1.0.jar to the Trash.");
        // Cleared so that the next comparison sees the error of the removal and not the one left
        // by the update.
        rig.mods.clearError();
        rig.mods.remove(before.first());
        QCOMPARE(rig.error(), "Couldn't move a-1.0.jar to the Trash.");
        QTRY_COMPARE(rig.files(), QStringList{"a-1.0.jar"});
        QCOMPARE(rig.index().keys(), rig.files());
        // The list, its details and the offered update all survive both failures, so the player
        // can simply try again.
        QCOMPARE(rig.mods.mods(), before);
        QCOMPARE(rig.mods.updates().size(), 1);

        Files::remove(trash());
        rig.mods.remove(before.first());
        QCOMPARE(filesBelow(trash() + "/files").keys(), QStringList{"a-1.0.jar"});
        QVERIFY(rig.mods.mods().isEmpty() && rig.mods.updates().isEmpty() && rig.index().isEmpty());
    }

    void aJarAndItsDisabledTwinAreToldApart()
    {
        Rig rig;
        writeFile(rig.modsDir() + "/x.jar", "new");
        writeFile(rig.modsDir() + "/x.jar.disabled", "old");
        awaited(rig.mods.reload());

        // The enabled x.jar is listed first. Disabling it would need the name its twin already
        // has, and renaming over that would destroy the twin.
        rig.mods.setEnabled(rig.mods.mods().first(), false);
        QCOMPARE(rig.error(), "Couldn't disable x: x.jar.disabled already exists.");
        rig.mods.remove(rig.mods.mods().first());
        // With x.jar removed, the twin is now first, and enabling it gives it the free name: the
        // remaining x.jar holds "old".
        rig.mods.setEnabled(rig.mods.mods().first(), true);
        QCOMPARE(filesBelow(rig.modsDir()), (QMap<QString, QByteArray>{{"x.jar", "old"}}));
    }

    // An update was picked for one game version, so changing that drops it, while an edit that has
    // no bearing on it, such as a new name, must not.
    void updatesLapseWithTheGameVersionTheyWereFoundFor()
    {
        Rig rig;
        rig.installOutdated("a");
        rig.store.edit(rig.id, [](MCInstance &instance) { instance.name = "Renamed"; });
        QCOMPARE(rig.mods.updates().size(), 1);
        rig.store.edit(rig.id, [](MCInstance &instance) { instance.versionId = "1.21.4"; });
        QVERIFY(rig.mods.updates().isEmpty());
    }

    void aStagedModKeepsItsEndingWhateverItsLength_data()
    {
        QTest::addColumn<QString>("filename");
        // Staging puts 23 characters in front and ".part" behind. A name of 227 bytes just fits,
        // as 23 + 227 + 5 = 255; at 228 it has to be shortened.
        for (const int bytes : {100, 227, 228, 231, 232, 255})
            QTest::addRow("%d bytes", bytes) << QString(bytes - 4, 'm') + ".jar";
        // 125 letters of two bytes and the ending make 254 bytes, though just 129 characters: the
        // limit has to be counted in bytes.
        QTest::newRow("letters of two bytes") << QString(125, u'é') + ".jar";
        // Each of these letters takes two UTF-16 units, and a cut between them would leave invalid
        // text.
        QTest::newRow("letters of four bytes") << QString::fromUtf8("\U0001F9F1").repeated(62) + ".jar";
    }

    /// A loader takes any file that ends in ".jar" for a mod, and one that is on its way in may not be whole.
    void aStagedModKeepsItsEndingWhateverItsLength()
    {
        QFETCH(QString, filename);
        const QTemporaryDir folder;
        const FetchedMod mod = ModFolder::stage(folder.path(), {.filename = filename, .bytes = "mod"});
        const QString staged = QFileInfo(*mod.staged).fileName();
        QVERIFY2(staged.endsWith(".jar.part") && Files::isTemporary(staged), qPrintable(staged));
        // Skips the 23 characters added in front; what follows must still begin like the real
        // name.
        QVERIFY(staged.sliced(23).startsWith(filename.first(2)));
        QVERIFY(QStringView(staged).isValidUtf16() && QFile::encodeName(staged).size() <= 255);
        // The staged file is the only one in the folder, so the real name doesn't appear before
        // the mod is put in place.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), {staged});
        QCOMPARE(contentOf(*mod.staged), "mod");
    }

    void outsideTextIsEncodedInRequests()
    {
        Rig rig;
        // Quotes, a plus, an ampersand and a space each mean something in a URL or in the JSON of
        // a search filter, so a missed encoding would change the query.
        const QString game = "1.14 \"Pre\"+5&x";
        rig.catalogue.publish({.project = "a?b", .games = {game}});
        QCOMPARE(awaited(rig.modrinth.versions("a?b", {game, "fabric"}, {})).size(), 1);
        QCOMPARE(awaited(rig.modrinth.version("a?b-1.0", {})).projectId, "a?b");
        QCOMPARE(awaited(rig.modrinth.search("a?", {game, "fabric"}, 0, {})).hits.size(), 1);
        // The same search with another loader finds nothing, which shows that the filter reached
        // the server in one piece and wasn't ignored.
        QCOMPARE(awaited(rig.modrinth.search("a?", {game, "forge"}, 0, {})).hits.size(), 0);
    }
};

QTEST_GUILESS_MAIN(MinecraftModsTest)
#include "MinecraftModsTest.moc"
