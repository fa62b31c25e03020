/*
 * Drives the desktop service from makeNative() with real files under the home folder and checks
 * the effects from outside: items recorded by OpenedItems, files in the trash, and the handler set
 * for a link scheme. The slots share one Platform and one home, and run in the order of their
 * declaration, so files written by one are still there for the next. The last slot turns to
 * windows, input and secrets where no display or bus answers.
 */
#include "platform/Platform.h"
#include "standins/desktop/AppBundle.h"
#include "standins/desktop/OpenedItems.h"
#include "support/Await.h"
#include "support/Scratch.h"

using namespace platform;

class DesktopTest : public QObject {
    Q_OBJECT

    const QString m_home = QDir::homePath();
    Platform m_native = makeNative();
    // Refers into m_native and so must stay declared after it, as members are initialised in that
    // order.
    Desktop &m_desktop = *m_native.desktop;

private slots:
    void opensExactlyWhatItIsGiven()
    {
        const OpenedItems opened;
        QStringList expected;
        // Compares the whole list, so an item that got through earlier fails this check as well.
        const auto opens = [&](const QString &item) {
            expected << item;
            return eventually([&] { return opened.all() == expected; });
        };
        // Neither an option-like string nor a missing path may be opened; either would stand
        // before the link in the recorded list.
        m_desktop.openURL("--manual");
        m_desktop.openPath(m_home + "/missing");
        m_desktop.openURL("roblox://placeId=1&code=a%2fb;$(id)");
        QVERIFY(opens("roblox://placeId=1&code=a%2fb;$(id)"));

        writeFile(m_home + "/a folder/file.txt", "text");
        m_desktop.openPath(m_home + "/a folder/file.txt");
        QVERIFY(opens(m_home + "/a folder/file.txt"));
        // Revealing a folder opens the one that holds it, despite the trailing slash: here that is
        // the home folder.
        m_desktop.reveal(m_home + "/a folder/");
        QVERIFY(opens(m_home));
    }

    void trashKeepsEverythingEvenUnderOneName()
    {
        for (const QByteArray &content : {"first", "second"}) {
            writeFile(m_home + "/instance/saves/level.dat", content);
            QVERIFY(m_desktop.moveToTrash(m_home + "/instance"));
            QVERIFY(!QFileInfo::exists(m_home + "/instance"));
        }
        // Only the contents count, not the names that the trash gave them, hence the sort.
        QByteArrayList kept = filesBelow(m_home + "/.local/share/Trash/files").values();
        std::ranges::sort(kept);
        QCOMPARE(kept, (QByteArrayList{"first", "second"}));
        QVERIFY(!m_desktop.moveToTrash(m_home + "/instance"));
    }

    void takesASchemeAndGivesItBack()
    {
        // Keeps an Oryn that is installed on this computer out of sight.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_home + "/none"));
        QVERIFY(!m_desktop.canHandleLinks());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, m_desktop.setLinkHandler("roblox", std::nullopt));

        writeFile(m_home + "/.local/share/applications/com.tov.launcher.desktop",
                  "[Desktop Entry]\nType=Application\nName=Oryn\nExec=true %u\n");
        QVERIFY(m_desktop.canHandleLinks());
        QVERIFY(!m_desktop.isLinkHandler("roblox"));
        m_desktop.setLinkHandler("roblox", std::nullopt);
        QVERIFY(m_desktop.isLinkHandler("roblox"));
        // Schemes are compared whole: holding "roblox" says nothing about "roblox-player".
        QVERIFY(!m_desktop.isLinkHandler("roblox-player"));

        const AppBundle client{.name = "Roblox", .bundleId = "com.roblox.RobloxPlayer"};
        m_desktop.setLinkHandler("roblox", client.install());
        QVERIFY(!m_desktop.isLinkHandler("roblox"));

        // The real xdg-open, which looks up handlers only when it believes in a display.
        qputenv("DISPLAY", ":none");
        m_desktop.openURL("roblox://placeId=1");
        qunsetenv("DISPLAY");
        QVERIFY(eventually([&] { return !m_native.workspace->running(client.bundleId).isEmpty(); }));
    }

    void withoutADisplayOrABusNothingIsClaimed()
    {
        QVERIFY(!m_native.windows->isTrusted() && !m_native.input->isTrusted());
        QVERIFY(!m_native.windows->frontmost() && !m_native.windows->workArea() && !m_native.windows->raise(1));
        m_native.input->keyDown(Key::Space);
        QCOMPARE(m_native.input->idleTime(), 0ms);
        // An unreachable store must throw, since a result that tests as false means that there is
        // no such item.
        QVERIFY_THROWS_EXCEPTION(SecretStore::Failure, m_native.secrets->read("service", "vault"));
        QVERIFY_THROWS_EXCEPTION(SecretStore::Failure, m_native.secrets->write("service", "vault", "Label", "secret"));
    }
};

QTEST_GUILESS_MAIN(DesktopTest)
#include "DesktopTest.moc"
