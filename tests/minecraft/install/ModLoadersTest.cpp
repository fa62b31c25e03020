/*
 * Runs the installer's Fabric and Forge functions against the rig's own servers and checks version
 * lists, installs, repeated installs and refusals. A test steers a server with interfere, hold or
 * publish, calls the installer, and then compares the result with the requests that arrived and
 * the files on disk. An interference covers one request, so the next call gets the regular answer
 * again. Steps within a test build on one another: files, request counts and the Java path carry
 * over from one install to the next.
 */
#include "core/Files.h"
#include "minecraft/install/InstallRig.h"
#include "support/Await.h"
#include "support/Scratch.h"

namespace {

constexpr char installerPath[] = "/net/minecraftforge/forge/1.20.1-47.3.0/forge-1.20.1-47.3.0-installer.jar";

/// With the plain game prepared, as Forge's installer needs it.
struct ForgeRig : InstallRig {
    // Clears the reports first, so they hold only the lines of the latest install and an empty
    // list means that this one had nothing to do.
    Task<QString> install(const CancelToken &cancel = {})
    {
        reports.clear();
        return installer.installForge("1.20.1", "47.3.0", java, progress(), cancel);
    }

    // Counts runs of Forge's installer by the request that a run makes. The count starts at zero
    // again after forgetRequests().
    qsizetype runs() const { return forge.server.requests(ForgeStandIn::installerRequest).size(); }

    // Waits for the plain game before any test body runs. Tests later overwrite the path to make
    // the installer's Java fail.
    QString java = awaited(prepare("1.20.1")).javaPath;
    QString log = path("logs/forge-install-1.20.1-47.3.0.log");
};

} // namespace

class ModLoadersTest : public QObject {
    Q_OBJECT

private slots:
    void fabricsListKeepsItsOrderAndSkipsWhatItCannotRead()
    {
        InstallRig rig;
        using List = QList<FabricVersion>;
        // The expected order is the server's. Sorting as text would break it either way: 0.16.10
        // comes before 0.16.9, yet 0.17.0 comes first.
        QCOMPARE(awaited(rig.installer.fabricLoaders("1.14 Pre-Release 5", {})),
                 (List{{"0.17.0+build.1", false}, {"0.16.10", true}, {"0.16.9", true}}));

        const auto answered = [&](QByteArray body, int status = 200) {
            rig.fabric.server.interfere("/", {.status = status, .body = body.replace('\'', '"')});
            return rig.installer.fabricLoaders("1.20.1", {});
        };
        // Entries without a loader or without a version are skipped, and a missing stable mark
        // counts as false.
        QCOMPARE(awaited(answered("[{}, {'loader': {}}, {'loader': {'version': '1'}}]")), (List{{"1", false}}));
        // An entry that isn't even an object empties the whole list, the readable one included,
        // but it is no failure.
        QCOMPARE(awaited(answered("[{'loader': {'version': '1'}}, 2]")), List());
        QVERIFY(failureOf(answered("<html>")).contains("isn't valid JSON"));
        QCOMPARE(failureOf(answered("[]", 500)), "Download of Fabric versions failed (HTTP 500).");
    }

    void fabricsProfileIsFetchedOnlyWhenMissingOrDamaged()
    {
        InstallRig rig;
        const auto install = [&] { return rig.installer.installFabric("1.14 Pre-Release 5", "0.17.0+build.1", {}); };
        const QString id = "fabric-loader-0.17.0+build.1-1.14 Pre-Release 5";

        // Answers with a proper version file of another version. It must be refused before
        // anything is stored under the id that was asked for.
        rig.fabric.server.interfere("/", {.body = rig.mojang.files.content("/versions/1.20.1.json")});
        QCOMPARE(failureOf(install()), "Minecraft " + id + " isn't in Mojang's version list.");
        QVERIFY(!Files::exists(rig.paths.versionJSON(id)));

        QCOMPARE(awaited(install()), id);
        QCOMPARE(awaited(install()), id);
        // Three installs make two requests: the refused one and the one that stored the profile.
        // The third finds the file on disk.
        QCOMPARE(rig.fabric.server.requests().size(), 2);
        // The plus must be encoded, since servers often read a bare one as a space. The id keeps
        // both characters as they are.
        QCOMPARE(rig.fabric.server.requests().last().target,
                 "/v2/versions/loader/1.14%20Pre-Release%205/0.17.0%2Bbuild.1/profile/json");

        // Valid JSON, but no version. The file's mere presence must not count, or prepare would
        // fail on it.
        writeFile(rig.paths.versionJSON(id), "{}");
        QCOMPARE(fileNames(awaited(rig.prepare(awaited(install()))).classpath),
                 (QStringList{"bytecode-9.7.jar", "fabric-loader-0.17.0+build.1.jar", "library-1.0.jar",
                              "window-3.3-natives-linux.jar", "1.14 Pre-Release 5.jar"}));
    }

    void forgesBuildsAreListedNewestFirst()
    {
        QString xml;
        for (const char *entry : {"1.20.1-47.2", "1.20.1-47.2.0", "1.20.1-47.10.0", "1.20.1-47.2.0", "1.20.10-1.0.0",
                                  "1.20.1-48.0-beta", "1.20.1-x1", "1x20x1-49.0"})
            xml += QString("<version>") + entry + "</version>";
        // Numbers are compared as numbers, so 47.10.0 is ahead of 47.2.0, and 47.2.0 is ahead of
        // the shorter 47.2. Dropped are the duplicate, the build for 1.20.10, the beta, x1, the
        // name with x in place of the dots, and the last entry, whose tag isn't closed.
        QCOMPARE(forgeBuilds(xml + "<version>1.20.1-50", "1.20.1"), (QStringList{"47.10.0", "47.2.0", "47.2"}));

        InstallRig rig;
        using List = QList<ForgeVersion>;
        QCOMPARE(awaited(rig.installer.forgeVersions("1.20.1", {})), (List{{"47.10.0"}, {"47.3.0", true}, {"47.2.0"}}));
        // This address supplies only the mark on 47.3.0. Losing it costs the mark, while losing
        // the list itself, below, fails the call.
        rig.forge.server.interfere("/files", {.status = 404});
        QCOMPARE(awaited(rig.installer.forgeVersions("1.20.1", {})), (List{{"47.10.0"}, {"47.3.0"}, {"47.2.0"}}));
        rig.forge.server.interfere("/net", {.status = 404});
        QCOMPARE(failureOf(rig.installer.forgeVersions("1.20.1", {})), "Download of Forge versions failed (HTTP 404).");
    }

    void forgesInstallerRunsAgainOnlyWhenItsWorkIsMissing()
    {
        ForgeRig rig;
        QCOMPARE(awaited(rig.install()), "1.20.1-forge-47.3.0");
        QCOMPARE(rig.reports, (QStringList{"Downloading Forge 47.3.0…", "Downloading Forge installer…",
                                           "Downloading Forge installer… 1/1",
                                           "Installing Forge 47.3.0… (first time takes a minute)"}));
        QCOMPARE(contentOf(rig.path("launcher_profiles.json")), "{\"profiles\":{}}");

        rig.forge.server.forgetRequests();
        awaited(rig.install());
        QVERIFY(rig.reports.isEmpty() && rig.forge.server.requests().isEmpty());

        writeFile(rig.path("launcher_profiles.json"), "somebody's profiles");
        // The version's JSON stays in place, so the installer runs again only if the missing
        // libraries are noticed too.
        Files::remove(rig.path("libraries/net/minecraftforge/forge"));
        awaited(rig.install());
        QCOMPARE(rig.runs(), 1);
        QCOMPARE(contentOf(rig.log), "Installed 1.20.1-forge-47.3.0\n");
        // The profiles file is created when it is missing, but one that exists is left as it is.
        QCOMPARE(contentOf(rig.path("launcher_profiles.json")), "somebody's profiles");
    }

    void aForgeInstallThatFailedOrWasCutOffNeverCounts()
    {
        ForgeRig rig;
        rig.forge.server.interfere(ForgeStandIn::installerRequest, {.status = 404});
        QCOMPARE(failureOf(rig.install()), "Forge didn't install. Installer log: " + rig.log);
        QVERIFY(contentOf(rig.log).contains("FileNotFoundException"));
        // The failed run has already written the version's JSON, so that file alone can't prove an
        // install complete.
        QVERIFY(Files::exists(rig.paths.versionJSON("1.20.1-forge-47.3.0")));

        rig.forge.server.hold(ForgeStandIn::installerRequest);
        CancelSource quit;
        auto cutOff = rig.install(quit.token());
        // Cancelling earlier could stop the install before its installer runs. The held request
        // keeps this second run alive until then.
        QVERIFY(eventually([&] { return rig.runs() == 2; }));
        quit.cancel();
        QCOMPARE(failureOf(std::move(cutOff)), "(cancelled)");

        rig.forge.server.release();
        awaited(rig.install());
        // The third run shows that neither the failed nor the cancelled one was taken for a
        // finished install.
        QCOMPARE(rig.runs(), 3);

        Files::remove(rig.paths.versionFolder("1.20.1-forge-47.3.0"));
        // Exits with 0 and does nothing, so a good exit code without the version's files must
        // still count as a failure.
        rig.java = "/bin/true";
        QCOMPARE(failureOf(rig.install()), "Forge didn't install. Installer log: " + rig.log);
        rig.java = "/nowhere/java";
        QVERIFY(failureOf(rig.install()).startsWith("Couldn't start java ("));
    }

    void anInstallerThatCannotBeTrustedIsNeverRun()
    {
        ForgeRig rig;
        // The interference also matches the longer .sha1 address, and the checksum is asked for
        // before the jar.
        rig.forge.server.interfere(installerPath, {.status = 404});
        QCOMPARE(failureOf(rig.install()), "Download of Forge checksum failed (HTTP 404).");

        // The id would lead out of the versions folder if it were used as a path.
        const QByteArray hostile = zipOf({{"version.json", "{\"id\": \"../../escaped\"}"}});
        rig.forge.server.publish(installerPath, hostile);
        QCOMPARE(failureOf(rig.install()),
                 "forge-1.20.1-47.3.0-installer.jar didn't match Mojang's checksum. Try again.");

        // With a matching checksum the jar gets past that check, so the refusal now comes from its
        // contents.
        rig.forge.server.publish(installerPath + QString(".sha1"), sha1Text(hostile).toLatin1());
        QVERIFY(failureOf(rig.install()).startsWith("Refused"));
        QVERIFY(failureOf(rig.installer.installForge("1.20.1", "/../../x", rig.java, rig.progress(), {}))
                    .startsWith("Refused"));
        QVERIFY(failureOf(rig.installer.installFabric("1.20.1", "/../../x", {})).startsWith("Refused"));
        // A run leaves a log, as the tests above show, so its absence means that none of these
        // attempts got that far.
        QVERIFY(!Files::exists(rig.log));
    }
};

QTEST_GUILESS_MAIN(ModLoadersTest)
#include "ModLoadersTest.moc"
