/*
 * Drives a game library over two games on the native platform, and checks what playing, refreshing
 * and quitting do to the states it reports. Both games know the beta's bundle identifier, so
 * installing that one application counts for both. The tests share one fixture object, and init
 * empties the applications folder and refreshes before each of them, so that nothing a test
 * installed reaches the next.
 */
#include "core/GameLibrary.h"

#include "platform/GameSpawn.h"
#include "platform/Platform.h"
#include "standins/desktop/AppBundle.h"
#include "standins/desktop/OpenedItems.h"
#include "support/Await.h"

#include <QSignalSpy>

class GameLibraryTest : public QObject {
    Q_OBJECT

    const AppBundle m_stable{.name = "Stable", .bundleId = "org.example.stable"};
    const AppBundle m_beta{.name = "Beta", .bundleId = "org.example.beta"};
    platform::Platform m_native = platform::makeNative();
    Game m_direct{{.id = "direct",
                   .bundleIdentifiers = {m_stable.bundleId, m_beta.bundleId},
                   .downloadURL = QUrl("https://example.org/get")},
                  *m_native.workspace};
    Game m_linked{{.id = "linked",
                   .bundleIdentifiers = {m_beta.bundleId},
                   .downloadURL = QUrl("steam://store/275850"),
                   .launchURL = QUrl("steam://rungameid/275850")},
                  *m_native.workspace};
    // Gets pointers to the two games, so it is declared after them and destroyed before them.
    GameLibrary m_library{{&m_direct, &m_linked}, *m_native.workspace, *m_native.desktop};

private slots:
    void init()
    {
        QDir(QDir::homePath() + "/Applications").removeRecursively();
        m_library.refresh();
    }

    void playOpensTheDownloadUntilTheGameIsThere()
    {
        const OpenedItems opened;
        m_library.revealInFinder(m_linked);
        m_library.play(m_linked);
        // The exact list also shows that revealing a game that isn't installed opened nothing.
        QVERIFY(eventually([&] { return opened.all() == QStringList{"steam://store/275850"}; }));
        m_beta.install();
        m_library.play(m_linked);
        QVERIFY(eventually([&] { return opened.all().mid(1) == QStringList{"steam://rungameid/275850"}; }));
        QVERIFY(!m_linked.isRunning());
    }

    void followsThePreferredApplicationFromStartToEnd()
    {
        m_beta.install();
        m_stable.install();
        m_library.play(m_direct);
        QVERIFY(eventually([&] { return m_library.state("direct") == GameState{.installed = true, .running = true}; }));
        // The linked game knows the beta alone, so it would show as running had play started the
        // beta, which was installed first: the order of identifiers decides, not that of
        // installation.
        QCOMPARE(m_library.state("linked"), (GameState{.installed = true, .running = false}));

        const QSignalSpy changed(&m_library, &GameLibrary::statesChanged);
        m_library.refresh();
        QCOMPARE(changed.size(), 0);
        m_direct.terminate();
        QVERIFY(eventually([&] { return changed.size() == 1; }));
        QVERIFY(!m_library.state("direct").running);
    }

    void aHelperIsNotTheGameButQuitsWithIt()
    {
        const QString program = m_stable.install() + "/Contents/MacOS/Helper";
        QVERIFY(QFile::copy(idlerProgram(), program));
        const platform::Pid helper = platform::GameSpawn::run({.executable = program});
        QVERIFY(!m_direct.isRunning());
        m_direct.terminate();
        QVERIFY(eventually([&] { return !m_native.processes->isAlive(helper); }));
    }
};

QTEST_GUILESS_MAIN(GameLibraryTest)
#include "GameLibraryTest.moc"
