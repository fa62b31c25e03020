/*
 * Checks how version files and related documents are decoded, how a loader's version is merged
 * with the game's, and how the result becomes a command line. Everything happens in memory: text
 * goes through json and version into an MCVersion, which commandLine turns into arguments together
 * with a context and a named host. The arguments are joined with spaces, so an expected value
 * shows their order but not where one argument ends and the next begins.
 */
#include "minecraft/meta/Hosts.h"
#include "minecraft/meta/MCCommand.h"
#include "minecraft/meta/MCEncoding.h"

#include <QTest>

namespace {

/// JSON with single quotes.
StrictJson json(QByteArray text)
{
    // Every single quote is replaced, so no value in these tests can contain an apostrophe.
    return StrictJson::parse(text.replace('\'', '"'));
}

// Supplies the members that the tests have in common, so each one writes only what it is about.
// The id v and the main class Main turn up again in the expected command lines. Libraries are
// passed as objects separated by commas, without the brackets.
MCVersion version(const QByteArray &members, const QByteArray &libraries = {})
{
    return MCVersion::fromJson(json("{'id': 'v', 'mainClass': 'Main', 'libraries': [" + libraries + ']'
                                    + (members.isEmpty() ? "" : ", ") + members + '}'));
}

QStringList namesOf(const QList<MCLibrary> &libraries)
{
    QStringList names;
    for (const MCLibrary &library : libraries)
        names << library.name;
    return names;
}

// The client jar stands last in the classpath and is named after 1.20.1, while the versions here
// have the id v. The ignore list test relies on that difference. Width, height, log configuration
// and extra arguments are left unset.
MCLaunchContext context()
{
    return {
        .nativesDir = "/natives",
        .classpath = {"/a.jar", "/versions/1.20.1.jar"},
        .playerName = "Alex",
        .uuid = "UUID",
        .accessToken = "TOKEN",
        .memoryMB = 3072,
    };
}

// The architecture is separate from the host, since a Mac with Rosetta can run Java for either. By
// default even "mac", an arm64 host, gets x86_64.
QString commandLine(const MCVersion &version, const MCLaunchContext &context, const QString &host = "linux",
                    const QString &arch = "x86_64")
{
    return MCCommand::arguments(version, context, hostNamed(host), arch).join(' ');
}

} // namespace

class MCVersionTest : public QObject {
    Q_OBJECT

private slots:
    void everyKeyThatIsKeptIsReadAndWrittenBack()
    {
        // The size doesn't fit into 32 bits, and the address must keep its %20 when it is written
        // back.
        const QByteArray file = "'sha1': 's', 'size': 5000000000, 'url': 'https://x/a%20b'";
        // Decodes, encodes and compares with the original object, so a key that is lost, added or
        // altered fails the check.
        const auto check = [&](auto decode, QByteArray text) {
            const StrictJson document = json(text.replace("FILE", file));
            QCOMPARE(MCEncoding::toJson(decode(document)), document.value().toObject());
        };
        // The smallest version: members that were absent must not appear as empty ones.
        check(&MCVersion::fromJson, "{'id': 'v', 'mainClass': 'M', 'libraries': [{'name': 'n'}]}");
        // The fullest version. Its empty lists count as well: 'rules': [] and 'value': [] must
        // come back and not vanish.
        check(&MCVersion::fromJson,
              "{'id': 'v', 'type': 't', 'mainClass': 'M', 'inheritsFrom': 'p', 'minecraftArguments': 'a b',"
              " 'arguments': {'game': ['g'], 'jvm': [{'value': ['j']}], 'default-user-jvm': [{'value': [], 'rules':"
              "   [{'action': 'allow', 'os': {'name': 'osx', 'arch': 'x86'}, 'features': {'f': false}}]}]},"
              " 'assetIndex': {'id': 'i', FILE}, 'assets': 'a', 'downloads': {'client': {FILE}},"
              " 'javaVersion': {'component': 'c', 'majorVersion': 8},"
              " 'logging': {'client': {'argument': 'l', 'file': {'id': 'f', FILE}}},"
              " 'libraries': [{'name': 'n', FILE, 'natives': {'osx': 'o'}, 'rules': [], 'extract': {'exclude': ['e']},"
              "   'downloads': {'artifact': {'path': 'p', FILE}, 'classifiers': {'o': {FILE}}}}]}");
        // The release time is kept as text, so even noon passes.
        check(&MCVersionManifest::fromJson,
              "{'latest': {'release': 'r', 'snapshot': 's'},"
              " 'versions': [{'id': 'v', 'type': 't', 'url': 'https://x', 'sha1': 's', 'releaseTime': 'noon'}]}");
        check(&MCAssetIndex::fromJson, "{'objects': {'a': {'hash': 'h', 'size': 1}}, 'map_to_resources': true}");
        check(&MCJavaRuntimeEntry::listFromJson,
              "{'p': {'c': [{'manifest': {FILE}, 'version': {'name': 'n'}}], 'd': []}}");
        check(&MCJavaManifest::fromJson,
              "{'files': {'f': {'type': 'file', 'executable': true, 'downloads': {'raw': {FILE}}},"
              " 'l': {'type': 'link', 'target': 'f'}}}");
    }

    // Each row is valid JSON with one wrong or missing value. The whole document must fail,
    // because skipping an argument or a rule would quietly change the command line.
    void oneBadValueFailsTheDocument_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::newRow("a number as an argument") << QByteArray("'arguments': {'game': [3]}");
        QTest::newRow("an argument without a value") << QByteArray("'arguments': {'jvm': [{'rules': []}]}");
        QTest::newRow("a rule without an action") << QByteArray("'arguments': {'jvm': [{'rules': [{}], 'value': ''}]}");
        QTest::newRow("half a Java version") << QByteArray("'javaVersion': {'component': 'c'}");
        // An empty address is treated like a missing one.
        QTest::newRow("an index without an address") << QByteArray("'assetIndex': {'id': '1', 'url': ''}");
    }

    void oneBadValueFailsTheDocument()
    {
        QFETCH(QByteArray, members);
        QVERIFY_THROWS_EXCEPTION(DecodeError, version(members));
    }

    void theLastRuleThatAppliesDecides_data()
    {
        QTest::addColumn<QString>("rules");
        // Names the systems on which the rules allow something; arm and intel both mean a Mac.
        QTest::addColumn<QString>("allowedOn");
        // Without rules everything is allowed. Once there is a rule, a system to which none
        // applies is refused, as Linux is in the next row.
        QTest::newRow("none") << "" << "linux arm intel";
        // The system's version is no part of what is matched, so '^10' excludes neither Mac.
        QTest::newRow("one system") << "{'action': 'allow', 'os': {'name': 'osx', 'version': '^10'}}" << "arm intel";
        // On Linux both rules apply, and the second one wins. On a Mac only the first applies.
        QTest::newRow("all but one") << "{'action': 'allow'}, {'action': 'disallow', 'os': {'name': 'linux'}}"
                                     << "arm intel";
        // Any action other than allow refuses, even an unknown word such as no.
        QTest::newRow("an architecture")
            << "{'action': 'allow'}, {'action': 'no', 'os': {'name': 'osx', 'arch': 'x86_64'}}" << "linux arm";
        // A refusal for one system doesn't allow the others: Linux matches no rule and is refused
        // too.
        QTest::newRow("only a refusal") << "{'action': 'disallow', 'os': {'name': 'osx'}}" << "";
        // Features count as off here, so a rule that wants one on doesn't apply, while one that
        // wants it off does.
        QTest::newRow("a feature on") << "{'action': 'allow', 'features': {'demo': true}}" << "";
        QTest::newRow("a feature off") << "{'action': 'allow', 'features': {'demo': false}}" << "linux arm intel";
    }

    void theLastRuleThatAppliesDecides()
    {
        QFETCH(QString, rules);
        QFETCH(QString, allowedOn);
        const auto list = MCRule::listFromJson(json('[' + rules.toUtf8() + ']'));
        QCOMPARE(MCRule::allows(list, {"linux", "x86_64"}), allowedOn.contains("linux"));
        QCOMPARE(MCRule::allows(list, {"osx", "arm64"}), allowedOn.contains("arm"));
        QCOMPARE(MCRule::allows(list, {"osx", "x86_64"}), allowedOn.contains("intel"));
    }

    void librariesAreFoundByTheirNames()
    {
        // The fourth part becomes the suffix, the fifth is ignored, and the text after the @
        // replaces jar as the extension.
        QCOMPARE(MCLibrary::mavenPath("a.b:lib:1.0:extra:more@zip"), "a/b/lib/1.0/lib-1.0-extra.zip");
        // A classifier that is passed in takes the place of the one in the name.
        QCOMPARE(MCLibrary::mavenPath("a.b:lib:1.0:extra", "natives"), "a/b/lib/1.0/lib-1.0-natives.jar");
        QVERIFY(!MCLibrary::mavenPath("a.b::lib"));

        const auto library = [](const QByteArray &text) { return MCLibrary::fromJson(json(text)); };
        // The path on disk keeps the space and the # as they are, while the address encodes them,
        // since a bare # would begin a fragment and cut the address short.
        QCOMPARE(library("{'name': 'a:b:1+2 #3', 'size': 5}").mainArtifact("https://default"),
                 (MCArtifact{.path = "a/b/1+2 #3/b-1+2 #3.jar",
                             .size = 5,
                             .url = "https://default/a/b/1+2%20%233/b-1+2%20%233.jar"}));
        // An artifact that gives no path gets the one derived from the library's name.
        QCOMPARE(library("{'name': 'a:b:1', 'downloads': {'artifact': {'url': 'u'}}}").mainArtifact({}),
                 (MCArtifact{.path = "a/b/1/b-1.jar", .url = "u"}));

        // ${arch} becomes 64, which leads to the classifier mac-64. For Linux the name gone has no
        // download, so there is no artifact. The library offers classifiers only and therefore has
        // no main jar either.
        const MCLibrary natives = library("{'name': 'a:b:1', 'natives': {'osx': 'mac-${arch}', 'linux': 'gone'},"
                                          " 'downloads': {'classifiers': {'mac-64': {'url': 'u'}}}}");
        QCOMPARE(natives.nativesArtifact("osx"), (MCArtifact{.path = "a/b/1/b-1-mac-64.jar", .url = "u"}));
        QVERIFY(!natives.nativesArtifact("linux"));
        QVERIFY(!natives.mainArtifact({}));
    }

    void aLoaderReplacesOnlyTheLibrariesThatItBrings()
    {
        // Contains asm twice, once more with a classifier, and three entries for gl, to tell
        // replacing from mere removal of duplicates.
        const MCVersion game = version("'type': 'snapshot', 'downloads': {'client': {'url': 'game'}}",
                                       "{'name': 'a:asm:1'}, {'name': 'a:asm:1:natives'}, {'name': 'a:gl:2'},"
                                       "{'name': 'a:gl:3'}, {'name': 'a:gl:3', 'natives': {}}, {'name': 'a:asm:0'}");
        const MCVersion loader = version("'inheritsFrom': 'v', 'downloads': {'client': {'url': 'loader'}}",
                                         "{'name': 'a:asm:9'}, {'name': 'a:own:1'}, {'name': 'a:own:1@zip'}");
        // The loader's asm:9 pushes out asm:1 and asm:0, but asm:1:natives has a classifier and
        // counts as another library. All entries for gl stay, repeated or not, because the loader
        // brings none, and so do the loader's own two.
        const MCVersion merged = loader.merged(game);
        QCOMPARE(namesOf(merged.libraries).join(' '),
                 "a:asm:9 a:own:1 a:own:1@zip a:asm:1:natives a:gl:2 a:gl:3 a:gl:3");
        // The client comes from the game even though the loader names one, and the type comes from
        // the game because the loader has none.
        QCOMPARE(merged.downloads->client->url, "game");
        QCOMPARE(merged.type, "snapshot");
        QVERIFY(!merged.inheritsFrom);
    }

    void aLoaderOnAnOlderVersionKeepsItsArguments()
    {
        // The old game has its arguments in one string, and only the loader has a jvm list. That
        // list lacks the library path and the classpath, so these are supplied ahead of it. The
        // spare spaces in the string leave no empty arguments.
        const MCVersion merged = version("'arguments': {'game': [], 'jvm': ['-Dloader']}")
                                     .merged(version("'minecraftArguments': ' --name  ${auth_player_name}'"));
        const QString rest = "-Djava.library.path=/natives -cp /a.jar:/versions/1.20.1.jar -Dloader Main --name Alex";
        QCOMPARE(commandLine(merged, context()), "-Xmx3072M " + rest);
        QCOMPARE(commandLine(merged, context(), "mac"), "-Xmx3072M -Xdock:name=Minecraft " + rest);
    }

    void theCommandLineHasItsOrderAndOneHeapSize()
    {
        // Brings together all sources of arguments. The suggested -Xms2G and -Xmx4G must give way
        // to the 3072 MB of the context, while the other suggestion stays. An unknown placeholder
        // is left as written, and minecraftArguments is ignored beside the newer form.
        const MCVersion newer = version(
            "'arguments': {'default-user-jvm': [{'value': ['-Xms2G', '-Xmx4G', '-XX:+Suggested']}],"
            "  'jvm': [{'rules': [{'action': 'allow', 'os': {'name': 'osx'}}], 'value': ['-XstartOnFirstThread']},"
            "          {'rules': [{'action': 'allow', 'os': {'arch': 'arm64'}}], 'value': '-Darm'},"
            "          '-cp', '${classpath}', '-Dafter=${unknown}'],"
            "  'game': ['${version_type}', '${auth_session}', {'value': ['-w', '${resolution_width}'],"
            "           'rules': [{'action': 'allow', 'features': {'has_custom_resolution': true}}]}]},"
            "'minecraftArguments': 'unused',"
            "'logging': {'client': {'argument': '-Dlog=${path}', 'file': {'id': 'log', 'url': 'https://x/log'}}}");
        MCLaunchContext launch = context();
        launch.extraJVM = {"-Done", "-Dtwo"};
        launch.logConfigPath = "/log.xml";
        // A width without a height isn't a custom resolution, so the first command line has no -w.
        // Setting the height as well switches the feature on.
        launch.width = 1280;

        const QString rest = "-Done -Dtwo -cp /a.jar:/versions/1.20.1.jar -Dafter=${unknown} -Dlog=/log.xml Main "
                             "release token:TOKEN:UUID";
        QCOMPARE(commandLine(newer, launch), "-Xmx3072M -XX:+Suggested " + rest);
        launch.height = 720;
        // Matches the rules for osx and for arm64, which adds -XstartOnFirstThread and -Darm at
        // their places in the list.
        QCOMPARE(commandLine(newer, launch, "mac", "arm64"),
                 "-Xmx3072M -Xdock:name=Minecraft -XX:+Suggested -XstartOnFirstThread -Darm " + rest + " -w 1280");
    }

    void aValueIsNeverExpandedAgain()
    {
        const MCVersion logged =
            version("'arguments': {'jvm': [], 'game': ['${auth_player_name}', '${auth_uuid}']},"
                    "'logging': {'client': {'argument': '${path}', 'file': {'id': 'log', 'url': 'https://x/log'}}}");
        // Each value looks like a placeholder for another one. Replacing in repeated passes would
        // swap the name and the UUID, and put the access token where the log path belongs.
        MCLaunchContext launch = context();
        launch.playerName = "${auth_uuid}";
        launch.uuid = "${auth_player_name}";
        launch.logConfigPath = "${auth_access_token}";
        // There is no -cp here: a jvm list that is given, even an empty one, brings no defaults
        // with it.
        QCOMPARE(commandLine(logged, launch), "-Xmx3072M ${auth_access_token} Main ${auth_uuid} ${auth_player_name}");
    }

    void aLoadersIgnoreListNamesTheClientJarOnce()
    {
        // Picks the second argument, as the heap size comes first.
        const auto ignoreList = [](const QByteArray &names) {
            return commandLine(version("'arguments': {'jvm': ['-DignoreList=" + names + "']}"), context())
                .split(' ')[1];
        };
        // ${version_name} gives v.jar, but the client jar on the classpath is 1.20.1.jar, so that
        // name has to be added. In the second case it is already listed and isn't repeated.
        QCOMPARE(ignoreList("asm,${version_name}.jar"), "-DignoreList=asm,v.jar,1.20.1.jar");
        QCOMPARE(ignoreList("1.20.1.jar,asm"), "-DignoreList=1.20.1.jar,asm");
    }
};

QTEST_GUILESS_MAIN(MCVersionTest)
#include "MCVersionTest.moc"
