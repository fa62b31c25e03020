// Checks against files that the real services published, read from the folder that ORYN_SERVICE_DATA names.

#include "core/Files.h"
#include "minecraft/install/Assets.h"
#include "minecraft/install/InstallPlan.h"
#include "minecraft/install/InstallRig.h"
#include "minecraft/meta/Hosts.h"
#include "minecraft/meta/MCCommand.h"
#include "support/Scratch.h"

#include <QTest>
#include <QVersionNumber>
#include <QXmlStreamReader>

namespace {

// Without the variable this would give a path from the root of the disk, which is why
// initTestCase() skips the tests first.
QString dataPath(const QString &relative)
{
    return qEnvironmentVariable("ORYN_SERVICE_DATA") + '/' + relative;
}

StrictJson document(const QString &relative)
{
    return StrictJson::parse(contentOf(dataPath(relative)));
}

// Names stay relative to the data folder, so they serve both as row names and as arguments for
// document().
QStringList documentsIn(const QString &folder)
{
    QStringList names = QDir(dataPath(folder)).entryList({"*.json"});
    for (QString &name : names)
        name.prepend(folder + '/');
    return names;
}

qsizetype countStarting(const QStringList &texts, const char *start)
{
    return std::ranges::count_if(texts, [&](const QString &text) { return text.startsWith(start); });
}

} // namespace

// Reads and plans without downloading: the documents come from disk and the plans are only
// inspected.
class MinecraftServiceDataTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Gives the plans a root for their paths. m_folder is declared first because this is built
    // from it.
    MinecraftPaths m_paths{m_folder.path()};

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips every test of the class.
        if (qEnvironmentVariableIsEmpty("ORYN_SERVICE_DATA"))
            QSKIP("ORYN_SERVICE_DATA isn't set.");
        // A variable that points to the wrong place has to fail here. Listing a missing folder
        // gives no names, so the tests below would get no rows instead of an error.
        QVERIFY(QDir(dataPath("mojang")).exists());
    }

    void everyListedVersionHasAUsableId()
    {
        const auto manifest = MCVersionManifest::fromJson(document("mojang/version_manifest_v2.json"));
        QStringList ids;
        for (const MCVersionManifest::Entry &entry : manifest.versions) {
            // The id becomes part of file names, hence the plain name; the address and the
            // checksum are what its document is fetched and checked with.
            QVERIFY2(Files::isPlainName(entry.id) && Urls::isSecure(entry.url) && entry.sha1, qPrintable(entry.id));
            ids << entry.id;
        }
        QVERIFY(ids.contains(manifest.latest.release) && ids.contains(manifest.latest.snapshot));
    }

    void everyAssetIndexGivesItsFiles_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file : documentsIn("mojang/asset-indexes"))
            QTest::newRow(qPrintable(file)) << file;
    }

    void everyAssetIndexGivesItsFiles()
    {
        QFETCH(QString, file);
        const MCAssetIndex index = MCAssetIndex::fromJson(document(file));
        QSet<QString> hashes;
        for (const auto &[name, object] : index.objects.asKeyValueRange()) {
            // Called only for its exception, which a name that leads out of the folder would
            // raise.
            QVERIFY_THROWS_NO_EXCEPTION(Files::join(m_paths.assets(), name));
            hashes << object.hash;
        }
        QVERIFY(!hashes.isEmpty());
        // Objects are stored by hash, so two names with the same hash need one file. Comparing
        // with the number of names would fail for any index that repeats a content.
        QCOMPARE(Assets::files(index, "https://assets.invalid", m_paths).size(), hashes.size());
    }

    void everyVersionCanBeLaunched_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("hostName");
        for (const QString &file : documentsIn("mojang/versions")) {
            for (const char *host : {"linux", "mac"})
                QTest::addRow("%s on %s", qPrintable(file), host) << file << host;
        }
    }

    void everyVersionCanBeLaunched()
    {
        QFETCH(QString, file);
        QFETCH(QString, hostName);
        const MinecraftHost host = hostNamed(hostName);
        const MCVersion version = MCVersion::fromJson(document(file));
        const auto runtimes = MCJavaRuntimeEntry::listFromJson(document("mojang/java-runtimes.json"));
        // The architecture comes from the chosen Java, not from the host. A Mac with Rosetta may
        // run an older version on x86_64 Java, and the natives and arguments have to match that.
        const QString arch = JavaChoice::of(version, host, runtimes).java.arch;
        const InstallPlan plan = InstallPlan::of({version, version.id}, {host.os, arch}, m_paths, Endpoints());

        QCOMPARE(plan.classpath.last(), m_paths.clientJar(version.id));
        // removeDuplicates() returns how many entries it took out, and it works on a copy, so the
        // plan stays as it is.
        QCOMPARE(QStringList(plan.classpath).removeDuplicates(), 0);
        for (const QString &jar : plan.classpath) {
            const auto download = std::ranges::find(plan.files, jar, &GameFile::dest);
            QVERIFY2(download != plan.files.end() && download->sha1 && Urls::isSecure(download->url), qPrintable(jar));
        }

        // Native code is either unpacked or on the classpath, and all of it is this system's.
        QStringList natives = fileNames(plan.classpath).filter("-natives-");
        for (const Natives::Jar &jar : plan.natives)
            natives << fileNames({jar.path});
        QVERIFY(!natives.filter("lwjgl").isEmpty());
        // Filtering by this system's names must change nothing; a single jar for another system
        // would make the lists differ. The check before it makes sure that there are natives to
        // judge.
        QCOMPARE(natives.filter(QRegularExpression(host.isMac() ? "natives-(osx|macos)" : "natives-linux")), natives);
        // arm64 natives have to be there exactly when the chosen Java is arm64. On x86_64, both
        // sides are true: the filter finds none, and the architecture is another.
        QCOMPARE(natives.filter("macos-arm64").isEmpty(), arch != "arm64");

        const MCLaunchContext context{.classpath = plan.classpath, .memoryMB = 1024, .logConfigPath = plan.logConfig};
        const QStringList arguments = MCCommand::arguments(version, context, host, arch);
        // Any "${" that remains is a placeholder that nothing filled in.
        QCOMPARE(arguments.filter("${"), QStringList());
        // The memory setting must be the only one of its kind: 1024 gives -Xmx1024M, with no -Xms
        // and no second -Xmx from the version's document.
        QCOMPARE(arguments.filter(QRegularExpression("^-Xm[sx]")), QStringList{"-Xmx1024M"});
        QCOMPARE(countStarting(arguments, "-Xdock:"), host.isMac());
        QCOMPARE(countStarting(arguments, "-Djava.library.path="), 1);
        // If -cp were missing, indexOf() would give -1 and this would compare the first argument,
        // which isn't the classpath, so the check still fails.
        QCOMPARE(arguments.value(arguments.indexOf("-cp") + 1), plan.classpath.join(':'));
        QVERIFY(arguments.indexOf(version.mainClass) > arguments.indexOf("-cp"));

        // A loader that brings nothing must lose nothing.
        const MCVersion merged = MCVersion{.id = version.id, .mainClass = version.mainClass}.merged(version);
        // The merged version has only an id and a main class of its own. Libraries and arguments
        // must therefore come out exactly as in the version below it.
        QVERIFY(merged.libraries == version.libraries);
        QCOMPARE(MCCommand::arguments(merged, context, host, arch), arguments);
    }

    void onlyVersionsThatAskStartOnTheFirstThread_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<bool>("firstThread");
        // The older ones open their window through AWT, which the option would block.
        const QStringList asking{"1.16.5", "1.18.2", "1.20.1", "26.2"};
        const QStringList notAsking{"1.5.2", "1.6.4", "1.8.9", "1.12.2"};
        for (const char *host : {"mac", "intel mac", "linux"}) {
            for (const QString &id : asking + notAsking) {
                // Both conditions have to hold: 1.20.1 expects the option on "mac" and "intel mac"
                // but not on "linux", and 1.12.2 expects it nowhere.
                QTest::addRow("%s on %s", qPrintable(id), host)
                    << "mojang/versions/" + id + ".json" << host << (asking.contains(id) && QString(host) != "linux");
            }
        }
    }

    void onlyVersionsThatAskStartOnTheFirstThread()
    {
        QFETCH(QString, file);
        QFETCH(QString, hostName);
        QFETCH(bool, firstThread);
        const MinecraftHost host = hostNamed(hostName);
        const MCVersion version = MCVersion::fromJson(document(file));
        // The paths needn't exist, since they only end up as text in the arguments.
        const MCLaunchContext context{
            .nativesDir = "/natives", .classpath = {"/a.jar", "/client.jar"}, .memoryMB = 512};
        const QStringList arguments = MCCommand::arguments(version, context, host, host.native.arch);
        QCOMPARE(arguments.count("-XstartOnFirstThread"), int(firstThread));

        // A loader takes what its game asks for, in either form of its own document.
        const MCVersion newerLoader{.id = "loader",
                                    .mainClass = "Loader",
                                    .arguments =
                                        MCVersion::Arguments{.jvm = QList{MCArgument{.values = {"-Dloader"}}}}};
        // The older form has one string for the game's arguments and no list for Java's. Merging
        // has to keep the game's request in both cases, and count() also catches an option that is
        // added twice.
        const MCVersion olderLoader{.id = "loader", .mainClass = "Loader", .minecraftArguments = "--tweak"};
        for (const MCVersion &loader : {newerLoader, olderLoader}) {
            const QStringList merged = MCCommand::arguments(loader.merged(version), context, host, host.native.arch);
            QCOMPARE(merged.count("-XstartOnFirstThread"), int(firstThread));
        }

        // Apart from the options that only a Mac's Java knows, every computer starts the game alike.
        const QStringList onLinux = MCCommand::arguments(version, context, hostNamed("linux"), host.native.arch);
        // The Linux list above was built with this host's architecture, so only the system differs
        // between the two. On the "linux" row there is nothing to remove and the lists are equal
        // from the start.
        QStringList withoutMacOptions = arguments;
        withoutMacOptions.removeIf(
            [](const QString &text) { return text == "-XstartOnFirstThread" || text == "-Xdock:name=Minecraft"; });
        QCOMPARE(onLinux, withoutMacOptions);
    }

    void forgesListGivesEveryPlainBuild()
    {
        const QString xml = contentOf(dataPath("forge/maven-metadata.xml"));
        QMap<QString, QSet<QString>> listed;
        for (QXmlStreamReader reader(xml); !reader.atEnd();) {
            if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"version")
                continue;
            // "1.20.1-47.3.0" splits into the game and its build. An entry with a further dash,
            // such as "1.7.10-10.13.4.1614-1.7.10", has three pieces and isn't a plain build.
            if (const QStringList pieces = reader.readElementText().split('-'); pieces.size() == 2)
                listed[pieces[0]] << pieces[1];
        }
        QVERIFY(!listed.isEmpty());

        for (const auto &[game, expected] : listed.asKeyValueRange()) {
            const QStringList builds = forgeBuilds(xml, game);
            // Sets compare the content regardless of order; the check below covers the order,
            // newest first. It compares by number, so 47.10 comes before 47.9, which a comparison
            // of text would reverse.
            QCOMPARE(QSet(builds.begin(), builds.end()), expected);
            QVERIFY(std::ranges::is_sorted(builds, [](const QString &first, const QString &second) {
                return QVersionNumber::fromString(first) > QVersionNumber::fromString(second);
            }));
        }
    }
};

QTEST_GUILESS_MAIN(MinecraftServiceDataTest)
#include "MinecraftServiceDataTest.moc"
