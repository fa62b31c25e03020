/*
 * Installs the built program under the home folder's `.local` and checks that it works from there
 * without the build folder. The installation runs before the tests, which all rely on its files.
 * The test's executable has a second role: copied beside the installed program, it tries to load
 * the sign-in plugin and answers with its exit code.
 */
#include "platform/System.h"
#include "standins/roblox/RobloxStandIn.h"
#include "support/Await.h"
#include "support/Scratch.h"

#include <QImage>
#include <QPluginLoader>
#include <QProcess>

class InstallTest : public QObject {
    Q_OBJECT

    const QString m_prefix = QDir::homePath() + "/.local";

private slots:
    void initTestCase() { QCOMPARE(QProcess::execute(ORYN_CMAKE, {"--install", ORYN_BUILD, "--prefix", m_prefix}), 0); }

    void theDesktopKnowsIt()
    {
        const QString entry = m_prefix + "/share/applications/com.tov.launcher.desktop";
        QCOMPARE(QProcess::execute("desktop-file-validate", {entry}), 0);
        // The line breaks make this match the whole line, so the entry must name the installed
        // program by its full path.
        QVERIFY(contentOf(entry).contains("\nExec=" + m_prefix.toUtf8() + "/bin/oryn %u\n"));
        QVERIFY(contentOf(entry).contains("x-scheme-handler/roblox-player;x-scheme-handler/roblox;"));
        QVERIFY(!QImage(m_prefix + "/share/icons/hicolor/512x512/apps/com.tov.launcher.png").isNull());
    }

    void itRunsWithoutTheBuildFolder()
    {
        QProcess oryn;
        oryn.start(m_prefix + "/bin/oryn");
        QVERIFY(eventually([&] { return QFileInfo::exists(m_prefix + "/share/Oryn"); }));
        // The first start takes this one's arguments only once its window is up and its event loop runs.
        QCOMPARE(QProcess::execute(m_prefix + "/bin/oryn"), 0);
        // Read before the kill, as the process's entry in `/proc` goes with it.
        const QByteArray mapped = contentOf(QString("/proc/%1/maps").arg(oryn.processId()));
        oryn.kill();
        oryn.waitForFinished();
        // Finding Qt Quick shows that the map was really read; an empty one would pass the second
        // check by itself.
        QVERIFY(mapped.contains("libQt6Quick") && !mapped.contains(ORYN_BUILD));
    }

    void itsSignInSheetOpensWithTheBuildFolderGone()
    {
        // A trial in a namespace that ends with the command, so the real build folder stays
        // visible to this test.
        if (QProcess::execute("unshare", {"-rm", "mount", "-t", "tmpfs", "none", ORYN_BUILD}) != 0)
            QSKIP("This system allows no mount namespace to hide the build folder in.");
        RobloxStandIn roblox;
        Endpoints endpoints;
        roblox.attach(endpoints);
        const QString file = QDir::temp().filePath("endpoints.json");
        writeFile(file, endpoints.overridesJson());

        // In the namespace every user is root, for whom the web engine won't start its own sandbox.
        QProcess oryn;
        oryn.setWorkingDirectory(QDir::homePath());
        // After `sh -c` and its script, the next words become `$0`, the build folder, and `$1`,
        // the program.
        oryn.start("env", {"ORYN_ENDPOINTS=" + file, "QTWEBENGINE_DISABLE_SANDBOX=1", "unshare", "-rm", "sh", "-c",
                           "mount -t tmpfs none \"$0\" && exec \"$1\"", ORYN_BUILD, m_prefix + "/bin/oryn"});

        // Accounts, "Add account", Roblox. Nothing outside tells when a page is ready, so the clicks are repeated.
        const QString clicks = "search --onlyvisible --name ^Oryn$ mousemove --window %1 32 697 click 1 sleep 0.5 "
                               "mousemove --window %1 1120 98 click 1 sleep 0.5 "
                               "mousemove --window %1 600 365 click 1 sleep 1";
        QVERIFY(eventually([&] {
            QProcess::execute("xdotool", clicks.split(' '));
            return !roblox.server(Service::RobloxSite).requests("/login").isEmpty();
        }));
    }

    void aProgramInItsPlaceFindsTheSignInPlugin()
    {
        const QString probe = m_prefix + "/bin/probe";
        // `QFile::copy` doesn't overwrite, so no probe may be there yet.
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), probe));
        QCOMPARE(QProcess::execute(probe, {"--load-plugin"}), 0);
    }
};

int main(int argc, char **argv)
{
    // Handled before any test is set up, so the probe only loads the plugin: 0 means loaded, 1
    // not.
    if (argc > 1 && qstrcmp(argv[1], "--load-plugin") == 0)
        return QPluginLoader(platform::System::current().pluginFolder + "/oryn_websignin").load() ? 0 : 1;
    const QCoreApplication application(argc, argv);
    InstallTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "InstallTest.moc"
