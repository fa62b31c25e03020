#include "core/Files.h"
#include "minecraft/install/InstallRig.h"
#include "support/Await.h"
#include "support/Scratch.h"

#include <QDirIterator>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

using Object = QJsonObject;
using Tamper = std::function<void(InstallRig &)>;

// Where the "linux" host keeps the Java of 1.20.1. The slash at the end lets names be appended
// directly.
constexpr char linuxRuntime[] = "runtimes/java-runtime-gamma-linux/";

/// Sets a value deep inside an object.
void put(Object &object, const QStringList &keys, const QJsonValue &value)
{
    // toObject() gives a copy, so each level changes its copy and then stores it back in its
    // parent. For the keys "assetIndex", "id", the inner call sets "id" in the copy and the last
    // line puts that copy back under "assetIndex". A missing level starts as an empty object and
    // is thereby created. `keys` must not be empty.
    Object inner = object[keys.first()].toObject();
    if (keys.size() > 1)
        put(inner, keys.mid(1), value);
    object[keys.first()] = keys.size() > 1 ? inner : value;
}

Tamper inVersion(const QStringList &keys, const QJsonValue &value)
{
    // Captures by value, because the Tamper runs in the test, long after the row that made it. The
    // edit touches 1.20.1 alone, so a test that uses it has to prepare that version.
    return [=](InstallRig &rig) { rig.mojang.editVersion("1.20.1", [&](Object &json) { put(json, keys, value); }); };
}

Tamper linksInRuntime(const QMap<QString, QString> &links)
{
    // An entry replaces whatever the runtime already lists under the same path; other files stay
    // as they were.
    return [=](InstallRig &rig) {
        rig.mojang.editRuntimes([&](Object &files) {
            for (const QString &path : links.keys())
                files[path] = Object{{"type", "link"}, {"target", links[path]}};
        });
    };
}

Tamper nativesJar(const QByteArray &jar, const QStringList &exclude = {"META-INF/"})
{
    // The jar becomes the version's sole library. "natives" maps linux to the classifier "so", and
    // the entry under that classifier in "downloads" leads to the jar, which is stored as
    // b-1-so.jar.
    return [=](InstallRig &rig) {
        const Object library{
            {"name", "a:b:1"},
            {"natives", Object{{"linux", "so"}}},
            {"extract", Object{{"exclude", QJsonArray::fromStringList(exclude)}}},
            {"downloads", Object{{"classifiers", Object{{"so", rig.mojang.files.publishLibrary("a:b:1:so", jar)}}}}},
        };
        inVersion({"libraries"}, QJsonArray() << library)(rig);
    };
}

} // namespace

class MinecraftInstallerTest : public QObject {
    Q_OBJECT

private slots:
    void eachHostGetsItsJavaLibrariesAndNatives_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("java");
        QTest::addColumn<QString>("ownLibraries");
        // Holds up to two words: the natives folder, then the expected content of
        // libwindow.native. "natives-x86_64 linux" means the folder natives-x86_64 with a file
        // that reads "linux"; without a second word, the expected content is empty.
        QTest::addColumn<QString>("natives");

        const QString macJava = "/jre.bundle/Contents/Home/bin/java";
        const QString macLibraries =
            "mac-bridge-1.1.jar window-3.3-natives-macos.jar window-3.3-natives-macos-arm64.jar";
        QTest::newRow("linux") << "linux" << "1.20.1" << "java-runtime-gamma-linux/bin/java"
                               << "window-3.3-natives-linux.jar" << "natives-x86_64";
        QTest::newRow("linux, older") << "linux" << "1.12.2" << "jre-legacy-linux/bin/java" << "window-2.9.jar"
                                      << "natives-x86_64 linux";
        QTest::newRow("mac") << "mac without Rosetta" << "1.14 Pre-Release 5"
                             << "java-runtime-gamma-mac-os-arm64" + macJava << macLibraries << "natives-arm64";
        QTest::newRow("mac, older") << "mac" << "1.12.2" << "jre-legacy-mac-os" + macJava
                                    << "mac-bridge-1.1.jar window-2.9.jar" << "natives-x86_64 osx";
        QTest::newRow("intel mac") << "intel mac" << "1.20.1" << "java-runtime-gamma-mac-os" + macJava << macLibraries
                                   << "natives-x86_64";
    }

    void eachHostGetsItsJavaLibrariesAndNatives()
    {
        QFETCH(QString, host);
        QFETCH(QString, id);
        QFETCH(QString, java);
        QFETCH(QString, ownLibraries);
        QFETCH(QString, natives);
        InstallRig rig(host);
        const MCPrepared prepared = awaited(rig.prepare(id));

        QCOMPARE(prepared.javaPath, rig.path("runtimes/" + java));
        QVERIFY(QFileInfo(prepared.javaPath).isExecutable());
        // Order counts here: shared libraries first, then the host's own, and the client jar last.
        // For "linux" this gives "library-1.0.jar bytecode-9.3.jar window-3.3-natives-linux.jar
        // 1.20.1.jar".
        QCOMPARE(fileNames(prepared.classpath).join(' '),
                 u"library-1.0.jar bytecode-9.3.jar %1 %2.jar"_s.arg(ownLibraries, id));
        QCOMPARE(prepared.nativesDir, rig.path("versions/" + id + '/' + natives.section(' ', 0, 0)));
        QCOMPARE(contentOf(prepared.nativesDir + "/libwindow.native"), natives.section(' ', 1).toUtf8());
        QVERIFY(!Files::exists(prepared.nativesDir + "/META-INF"));
        QCOMPARE(rig.mojang.files.requests("/objects").size(), 40);

        // Drops the first run's requests, so the empty list below speaks for the second run alone:
        // an intact install asks nothing of the file server and reports just the reading of its
        // version.
        rig.takeFetched();
        QCOMPARE(awaited(rig.prepare(id)).javaPath, prepared.javaPath);
        QCOMPARE(rig.takeFetched(), QStringList());
        QCOMPARE(rig.reports, QStringList{"Reading version " + id + "…"});
    }

    void aVersionThatCannotRunIsRefusedBeforeItsDownload_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("library");
        // Just the start of the message, as the test cuts the real one to this length before it
        // compares. That is how "runtime jre-legacy for" can stop before the rest of its sentence.
        QTest::addColumn<QString>("failure");
        const QString rosetta = "This Minecraft version needs Rosetta.";
        QTest::newRow("no arm64 Java") << "mac without Rosetta" << "1.12.2" << "a:b:1" << rosetta;
        // The sole library is the Intel build, with no natives-macos-arm64 beside it. The mac row
        // of the test above has both and runs as arm64.
        QTest::newRow("no arm64 natives") << "mac without Rosetta" << "1.20.1" << "a:b:1:natives-macos" << rosetta;
        QTest::newRow("no Java") << "linux on arm" << "1.12.2" << "a:b:1"
                                 << "Mojang has no Java runtime jre-legacy for";
        QTest::newRow("not listed") << "linux" << "9.9" << "" << "Minecraft 9.9 isn't in Mojang's version list.";
    }

    void aVersionThatCannotRunIsRefusedBeforeItsDownload()
    {
        QFETCH(QString, host);
        QFETCH(QString, id);
        QFETCH(QString, library);
        QFETCH(QString, failure);
        InstallRig rig(host);
        rig.mojang.editVersion(id,
                               [&](Object &json) { json["libraries"] = QJsonArray() << Object{{"name", library}}; });
        QCOMPARE(failureOf(rig.prepare(id)).left(failure.size()), failure);
        // The version's own document may be read, since the decision depends on it. Equal counts
        // mean that no library, asset, runtime or game jar was asked for.
        QCOMPARE(rig.mojang.files.requests().size(), rig.mojang.files.requests("/versions").size());
    }

    void theLastGoodListStandsInForABadAnswer()
    {
        InstallRig rig;
        rig.mojang.lists.interfere("/", {.status = 503}, 3);
        // No good list has been kept at this point, so the failure has to surface. The successful
        // call after it provides the list that the later answers fall back on.
        QCOMPARE(failureOf(rig.installer.manifest({})), "Download of version list failed (HTTP 503).");
        QCOMPARE(awaited(rig.installer.manifest({})).latest.release, "1.21.4");

        // A sign-in page arrives as an ordinary answer and is no version list, so it must neither
        // be taken for one nor replace the one that was kept.
        rig.mojang.lists.interfere("/", {.body = "<html>Sign in to this network</html>"});
        QCOMPARE(awaited(rig.installer.manifest({})).latest.release, "1.21.4");
        rig.mojang.setDown(true);
        QCOMPARE(awaited(rig.installer.manifest({})).latest.release, "1.21.4");
    }

    void damagedDocumentsAreFetchedAgain()
    {
        InstallRig rig;
        awaited(rig.prepare("1.20.1"));
        rig.takeFetched();
        // JSON that breaks off in the middle. It is mended within the same run, at the cost of one
        // request for that document.
        writeFile(rig.paths.versionJSON("1.20.1"), "{\"id\": ");
        awaited(rig.prepare("1.20.1"));
        QCOMPARE(rig.takeFetched(), QStringList{"/versions/1.20.1.json"});

        const QString index = rig.path("assets/indexes/1.20.1.json");
        // Zero bytes at the unchanged length, so the file's size gives no hint of the damage. The
        // first run fails on it and the next one succeeds. The log isn't drained between them, so
        // the single index request is the total of both.
        writeFile(index, contentOf(index).fill('\0'));
        QVERIFY(failureOf(rig.prepare("1.20.1")).contains("isn't valid JSON"));
        awaited(rig.prepare("1.20.1"));
        QCOMPARE(rig.takeFetched(), QStringList{"/indexes/1.20.1.json"});
    }

    void aChainOfParentsEndsAtTheFourth()
    {
        InstallRig rig;
        for (int link = 0; link < 5; ++link) {
            // The documents form a ring: 0 inherits from 1, 1 from 2, 2 from 3, 3 from 4, and 4
            // from 0 again. Starting at 0, the fourth parent is 4, and the link back to 0 isn't
            // followed, so the client jar is that of 4 while the id stays "0". None of them names
            // an asset index, which leaves "legacy".
            const Object document{{"id", QString::number(link)},
                                  {"inheritsFrom", QString::number((link + 1) % 5)},
                                  {"mainClass", "Main"},
                                  {"libraries", QJsonArray()}};
            writeFile(rig.paths.versionJSON(QString::number(link)), QJsonDocument(document).toJson());
        }
        const MCPrepared prepared = awaited(rig.prepare("0"));
        QCOMPARE(prepared.version.id, "0");
        QCOMPARE(prepared.classpath, QStringList{rig.paths.clientJar("4")});
        QCOMPARE(prepared.assetsIndexName, "legacy");
    }

    void olderVersionsGetTheirAssetsByName()
    {
        InstallRig rig;
        QCOMPARE(awaited(rig.prepare("1.6.4")).gameAssets, rig.path("assets/virtual/1.6.4"));
        QMap<QString, QByteArray> assets = filesBelow(rig.path("assets/virtual/1.6.4"));
        // Files are laid out by name here, so an asset with the same bytes as step0 still gets a
        // file of its own.
        QCOMPARE(assets.size(), 41);
        QCOMPARE(assets["sounds/same as step0.ogg"], QByteArray(1000, '0'));

        // The player's file is in place before the install and goes into the expected map too:
        // 1.5.2 must fill the game's resources folder around it without overwriting it.
        assets["sounds/step1.ogg"] = "the player's own";
        writeFile(rig.gameDir + "/resources/sounds/step1.ogg", "the player's own");
        QCOMPARE(awaited(rig.prepare("1.5.2")).gameAssets, rig.gameDir + "/resources");
        QCOMPARE(filesBelow(rig.gameDir + "/resources"), assets);
    }

    void aRuntimeIsRepairedWithoutFetchingWhatIsSound()
    {
        InstallRig rig;
        const QString java = awaited(rig.prepare("1.20.1")).javaPath;
        const QString runtime = rig.path(linuxRuntime);
        const QString link = runtime + "legal/java.xml/LICENSE";
        QVERIFY(QDir(runtime + "conf").exists());
        rig.takeFetched();

        // Takes away the right to execute but leaves the content alone, so the repair has to
        // restore the permission without a download.
        for (const QString &program : {java, runtime + "lib/jspawnhelper"})
            QFile::setPermissions(program, QFile::ReadOwner);
        writeFile(runtime + "legal/java.base/LICENSE", "A stand-up.\n");
        // The link goes first, since writing to its path while it stands could change the file
        // that it points to.
        Files::remove(link);
        writeFile(link, "no link");

        // A repair that stops halfway must not pass for a sound runtime.
        rig.mojang.files.interfere("/runtimes/linux/", {.status = 404});
        QCOMPARE(failureOf(rig.prepare("1.20.1")), "Download of LICENSE failed (HTTP 404).");
        rig.takeFetched();
        awaited(rig.prepare("1.20.1"));

        QVERIFY(rig.reports.contains("Getting Java 17.0.15…"));
        // Of the four damaged entries, only the changed LICENSE needs a download. The permissions
        // and the link are restored from what the manifest says, which is why the manifest itself
        // is fetched again.
        QCOMPARE(rig.takeFetched(), (QStringList{"/runtimes/linux.json", "/runtimes/linux/legal/java.base/LICENSE"}));
        QVERIFY(QFileInfo(java).isExecutable() && QFileInfo(runtime + "lib/jspawnhelper").isExecutable());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(contentOf(link), "A stand-in.\n");
    }

    void aRuntimeWithAWrongManifestOrNoJavaIsRefused()
    {
        InstallRig rig;
        // Valid JSON, but not what the checksum in Mojang's list stands for. It has to be refused
        // before anything is written to the runtime's folder.
        rig.mojang.files.interfere("/runtimes/linux.json", {.body = "{\"files\": {}}"});
        QCOMPARE(failureOf(rig.prepare("1.20.1")), "Java manifest didn't match Mojang's checksum. Try again.");
        QVERIFY(!Files::exists(rig.path(linuxRuntime)));

        // This time the manifest passes its checksum and the refusal comes from its content, which
        // has no bin/java to start.
        rig.mojang.editRuntimes([](Object &files) { files.remove("bin/java"); });
        QVERIFY(failureOf(rig.prepare("1.20.1")).startsWith("Mojang has no Java runtime"));
    }

    void nativesAreUnpackedAfreshUnlessTheirMarkerIsCurrent()
    {
        InstallRig rig;
        // "docs/" excludes docs/x/y but not docs.txt, which lacks the slash, and "*.sha1" excludes
        // by ending. That leaves a.so and docs.txt, plus the marker, which holds the jar's name.
        nativesJar(zipOf({{"a.so", "a"}, {"a.so.sha1", ""}, {"docs/x/y", ""}, {"docs.txt", "d"}}),
                   {"docs/", "*.sha1"})(rig);
        const QString folder = awaited(rig.prepare("1.20.1")).nativesDir;
        const QMap<QString, QByteArray> expected{{".oryn-extracted", "b-1-so.jar"}, {"a.so", "a"}, {"docs.txt", "d"}};
        QCOMPARE(filesBelow(folder), expected);

        // A marker that names another jar makes the folder stale. old.so has to vanish with it, so
        // the folder must be emptied and not just unpacked over.
        writeFile(folder + "/.oryn-extracted", "b-0-so.jar");
        writeFile(folder + "/old.so", "");
        awaited(rig.prepare("1.20.1"));
        QCOMPARE(rig.reports.last(), "Unpacking natives…");
        QCOMPARE(filesBelow(folder), expected);
    }

    void nothingFromAServiceLeadsOutOfItsFolder_data()
    {
        QTest::addColumn<Tamper>("tamper");
        QTest::addColumn<QString>("failure");
        const QString name = "Refused the unsafe file name";
        const QString link = "Refused the unsafe link";
        const auto library = [](const Object &entry) { return inVersion({"libraries"}, QJsonArray() << entry); };
        // The index is really published and its entry put into the version, so that the run gets
        // as far as reading the hash and doesn't stop at a failed download.
        const auto index = [](const Object &objects) -> Tamper {
            return [=](InstallRig &rig) {
                Object file = rig.mojang.files.publish("/indexes/x", Object{{"objects", objects}});
                file["id"] = "x";
                inVersion({"assetIndex"}, file)(rig);
            };
        };

        QTest::newRow("parent id") << inVersion({"inheritsFrom"}, "../../escaped") << name;
        QTest::newRow("library name") << library({{"name", "a:..:../../escaped"}}) << name;
        QTest::newRow("library path") << library(
            {{"name", "a:b:1"}, {"downloads", Object{{"artifact", Object{{"path", "/escaped"}, {"url", ""}}}}}})
                                      << name;
        QTest::newRow("index id") << inVersion({"assetIndex", "id"}, "../../../escaped") << name;
        QTest::newRow("log id") << inVersion({"logging", "client", "file", "id"}, "../../../escaped") << name;
        QTest::newRow("asset hash") << index({{"a", Object{{"hash", "../escaped"}, {"size", 1}}}})
                                    << "Refused the asset hash";
        // map_to_resources asks for files laid out by name, which is what turns an asset's name
        // into a path.
        QTest::newRow("asset name") << Tamper([](InstallRig &rig) {
            rig.mojang.setAssets("1.20.1", {{"../../escaped", "x"}}, {{"map_to_resources", true}});
        }) << name;
        // The component has to stand in both the runtime list and the version. If they disagreed,
        // the run would end for want of a Java runtime before the name mattered.
        QTest::newRow("runtime component") << Tamper([](InstallRig &rig) {
            const Object build{{"manifest", rig.mojang.files.publish("/x", Object())},
                               {"version", Object{{"name", ""}}}};
            rig.mojang.lists.interfere(
                "/v1", Reply::json(Object{{"linux", Object{{"../../escaped", QJsonArray() << build}}}}));
            inVersion({"javaVersion", "component"}, "../../escaped")(rig);
        }) << name;
        // Borrows the entry of bin/java, so that nothing but the path is wrong.
        QTest::newRow("runtime file") << Tamper([](InstallRig &rig) {
            rig.mojang.editRuntimes(
                [](Object &files) { files["../../../escaped"] = Object(files["bin/java"].toObject()); });
        }) << name;
        QTest::newRow("absolute link") << linksInRuntime({{"escaped", "/etc"}}) << link;
        // From lib, ".." is the runtime's folder and "../.." is the one above it.
        QTest::newRow("climbing link") << linksInRuntime({{"lib/escaped", "../.."}}) << link;
        // Read as text, lib/up/.. is lib and stays inside. On disk lib/up leads to the runtime's
        // folder, so the ".." after it climbs out. Links have to be resolved, not just their text.
        QTest::newRow("link through a link") << linksInRuntime({{"lib/up", ".."}, {"escaped", "lib/up/.."}}) << link;
        // Here the link's own place deceives. As text, "../.." from lib/up ends at the runtime's
        // folder, but lib/up already is that folder, so the target lies two levels above it.
        QTest::newRow("link behind a link") << linksInRuntime({{"lib/up", ".."}, {"lib/up/escaped", "../.."}}) << link;
        QTest::newRow("natives entry") << nativesJar(zipOf({{"../../../../escaped", "x"}}))
                                       << "Couldn't unpack b-1-so.jar.";
    }

    void nothingFromAServiceLeadsOutOfItsFolder()
    {
        QFETCH(Tamper, tamper);
        QFETCH(QString, failure);
        InstallRig rig;
        tamper(rig);
        QCOMPARE(failureOf(rig.prepare("1.20.1")).left(failure.size()), failure);
        // System makes the search include links whose target doesn't exist, which would otherwise
        // go unseen.
        const auto everything = QDir::AllEntries | QDir::System;
        QVERIFY(!QDirIterator(rig.folder.path(), {"escaped*"}, everything, QDirIterator::Subdirectories).hasNext());
    }

    void afterABadDownloadOnlyWhatIsMissingIsFetched()
    {
        for (const Reply::Drop drop : {Reply::Drop::Never, Reply::Drop::MidBody}) {
            InstallRig rig;
            // Covers both a complete body with the wrong content and one that is cut off. The
            // count of 100 outlasts any retries, so the download can't recover by itself.
            rig.mojang.files.interfere("/clients", {.body = "not the game", .drop = drop}, 100);
            // Holds back the game jar until the other 44 of 45 files are done. Otherwise its
            // failure could end the run early, and what is missing afterwards would depend on
            // timing.
            rig.mojang.files.hold("/clients");
            auto first = rig.prepare("1.20.1");
            QVERIFY(eventually([&] { return rig.reports.last() == "Downloading game files… 44/45"; }));
            rig.mojang.files.release();
            QVERIFY(!failureOf(std::move(first)).isEmpty());
            QVERIFY(!rig.paths.hasInstalledVersion());

            rig.mojang.files.stopInterfering();
            rig.takeFetched();
            awaited(rig.prepare("1.20.1"));
            // The pattern leaves out paths that start with /runtimes and keeps the rest, of which
            // the game jar must be the only one.
            QCOMPARE(rig.takeFetched().filter(QRegularExpression("^/(?!runtimes)")),
                     QStringList{"/clients/1.20.1.jar"});
            QVERIFY(rig.paths.hasInstalledVersion());
        }
    }

    void anInstallThatDiesInMidWriteIsCompletedByTheNext_data()
    {
        // Past the limit on a file's size, the system kills a process that hasn't asked for an error instead.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("isKilled");
        // The signal's default action may also dump core, which "ulimit -c 0" prevents. In the row
        // below, the ignored signal stays ignored across exec, so the write fails with an error
        // that the installer can report.
        QTest::newRow("killed") << "ulimit -c 0" << true;
        QTest::newRow("no room on the disk") << "trap '' XFSZ" << false;
    }

    void anInstallThatDiesInMidWriteIsCompletedByTheNext()
    {
        QFETCH(QString, setup);
        QFETCH(bool, isKilled);
        InstallRig rig;
        // Digits sort before "z", so this is the map's last entry and last() below returns its
        // content. The loop adds "1" to "99", each with different bytes, so the 100 assets make
        // 100 separate objects.
        QMap<QString, QByteArray> assets{{"z, the last", QByteArray(500'000, 'z')}};
        while (assets.size() < 100)
            assets.insert(QString::number(assets.size()), QByteArray::number(assets.size()));
        rig.mojang.setAssets("1.20.1", assets);
        const QString large = sha1Text(assets.last());

        writeFile(rig.folder.filePath("endpoints.json"), rig.endpoints.overridesJson());
        QProcess first;
        first.setWorkingDirectory(rig.folder.path());
        // The limit counts blocks of 512 or 1024 bytes, depending on the shell, so it lies at 64
        // or 128 KiB: far above the small assets and below the 500,000 bytes of the large one. The
        // program arrives as $0. exec puts it in the shell's place, so that QProcess sees the
        // signal itself and not a shell's ordinary exit code.
        first.start("sh", {"-c", setup + "; ulimit -f 128; ORYN_ENDPOINTS=endpoints.json exec \"$0\" \"$PWD\" 1.20.1",
                           QCoreApplication::applicationDirPath() + "/oryn_install_once"});
        QVERIFY(eventually([&] { return first.state() == QProcess::NotRunning; }));
        QCOMPARE(first.exitStatus() == QProcess::CrashExit, isKilled);
        QCOMPARE(first.readAll(), isKilled ? "" : "Couldn't save " + large + " (File too large).");

        // Besides whole files, a kill leaves only what the next start sweeps away.
        const auto isTemporary = [](const QString &path) { return Files::isTemporary(QFileInfo(path).fileName()); };
        QStringList kept;
        qsizetype temporaries = 0;
        for (const auto &[path, content] : filesBelow(rig.path("assets/objects")).toStdMap()) {
            if (isTemporary(path)) {
                ++temporaries;
                continue;
            }
            // An object's path is a folder, a slash and its hash, so the part after the slash must
            // match the content. A file cut short under its final name would fail here.
            QCOMPARE(sha1Text(content), path.section('/', 1));
            kept << "/objects/" + path;
        }
        QVERIFY(!kept.isEmpty());
        // After an error the installer still gets to remove its temporary file; after a kill it
        // can't.
        QCOMPARE(temporaries > 0, isKilled);

        settle();
        rig.takeFetched();
        awaited(rig.prepare("1.20.1"));
        const QStringList fetched = rig.takeFetched();
        QVERIFY(std::ranges::none_of(kept, [&](const QString &path) { return fetched.contains(path); }));
        // prepare() leaves the killed run's temporary files where they are, so they are taken off
        // the count.
        QCOMPARE(filesBelow(rig.path("assets/objects")).size() - temporaries, assets.size());
    }
};

QTEST_GUILESS_MAIN(MinecraftInstallerTest)
#include "MinecraftInstallerTest.moc"
