/*
 * Tests the native window and input services against real windows of other processes. The test
 * program starts itself again with "--window" as the other application, which shows a window and
 * prints the keys it gets; the tests find that window by process id and read the keys through a
 * pipe. Windows and focus change some time after a request, so states are polled until they hold.
 * The frame's place is measured with xprop and xwininfo, so that the service under test isn't its
 * own witness.
 */
#include "platform/Platform.h"
#include "support/Await.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QRasterWindow>
#include <xcb/xcb.h>

using namespace platform;

namespace {

/// The other application's window, which prints its keys.
class Reporter : public QRasterWindow {
    void keyPressEvent(QKeyEvent *event) override { print(event, "down"); }
    void keyReleaseEvent(QKeyEvent *event) override { print(event, "up"); }

    static void print(QKeyEvent *event, const char *direction)
    {
        // Auto-repeat is left out, so that a key held long under load still gives one "down" and
        // one "up". Qt::endl flushes, which sends the line through the pipe at once.
        if (!event->isAutoRepeat())
            QTextStream(stdout) << QKeySequence(event->key()).toString() << ' ' << direction << Qt::endl;
    }
};

/// Qt accepts an offer of the focus however late it reads it, and so would snatch the focus back under load.
class IgnoreFocusOffers : public QAbstractNativeEventFilter {
    bool nativeEventFilter(const QByteArray &, void *event, qintptr *) override
    {
        // The top bit marks an event that was sent by another client, so it is masked off: 33 |
        // 0x80 = 161 still compares equal to 33. Returning true drops the event, whatever kind of
        // client message it is.
        return (static_cast<xcb_generic_event_t *>(event)->response_type & 0x7f) == XCB_CLIENT_MESSAGE;
    }
};

class OtherApplication {
public:
    explicit OtherApplication(const QString &state = "normal")
    {
        // Returns before the window exists, so a test has to wait with hasWindow before it uses
        // the process id.
        m_process.start(QCoreApplication::applicationFilePath(), {"--window", state});
    }

    ~OtherApplication()
    {
        m_process.kill();
        // Waits until the process is gone and not merely signalled, so that its window can't
        // disturb the next test.
        m_process.waitForFinished();
    }

    Pid pid() const { return Pid(m_process.processId()); }
    // Each read gives only what is new, so the pieces are joined: after "Space down\n" a later
    // call returns "Space down\nSpace up\n". A comparison that is retried depends on this.
    QByteArray keys() { return m_keys += m_process.readAllStandardOutput(); }

private:
    QProcess m_process;
    QByteArray m_keys;
};

int showWindow(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    IgnoreFocusOffers filter;
    application.installNativeEventFilter(&filter);
    // A second window of the same process, shown first, so that the process id alone doesn't
    // single out the main window.
    QRasterWindow splash;
    splash.setFlags(Qt::SplashScreen);
    splash.resize(50, 50);
    splash.show();
    Reporter window;
    window.resize(500, 400);
    const QString state = QCoreApplication::arguments().last();
    window.setVisibility(state == "full"        ? QWindow::FullScreen
                         : state == "maximised" ? QWindow::Maximized
                                                : QWindow::Windowed);
    return QGuiApplication::exec();
}

/// The top-left corner of the active window's frame, as another program measures it.
QPoint activeWindowCorner()
{
    QProcess process;
    process.start(
        "sh",
        {"-c", "xwininfo -id $(xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}') | awk '/upper-left/ {print $NF}'"});
    process.waitForFinished();
    QPoint content;
    QPoint inset;
    // The four numbers are the content's absolute corner and its offset within the frame. Content
    // at (77, 140) with an inset of (1, 28) gives (76, 112). If a command fails they stay 0, and a
    // caller that polls for another corner tries again.
    QTextStream(&process) >> content.rx() >> content.ry() >> inset.rx() >> inset.ry();
    return content - inset;
}

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT

    bool hasWindow(const OtherApplication &application) const
    {
        return eventually([&] { return m_windows.window(application.pid()).has_value(); });
    }

    bool bringToFront(const OtherApplication &application)
    {
        // A true result from raise isn't taken as proof of focus, so the front window is polled
        // too.
        return m_windows.raise(application.pid())
            && eventually([&] { return m_windows.frontmost() == application.pid(); });
    }

    // Owns the services that the two references below point into, so it has to be declared before
    // them.
    Platform m_native = makeNative();
    Windows &m_windows = *m_native.windows;
    Input &m_input = *m_native.input;

private slots:
    void fitsAWindowWhateverItsState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("normal") << "normal";
        QTest::newRow("maximised") << "maximised";
        QTest::newRow("full screen") << "full";
    }

    void fitsAWindowWhateverItsState()
    {
        QFETCH(QString, state);
        QCOMPARE(m_windows.workArea(), QRect(0, 0, 1920, 1200));
        const OtherApplication game(state);
        QVERIFY(hasWindow(game));
        // The optional is dereferenced unchecked here, which hasWindow above has to allow first.
        QVERIFY(eventually([&] { return m_windows.window(game.pid())->fullScreen == (state == "full"); }));

        // Called for each of the three states, so it also has to do no harm to a window that isn't
        // full screen.
        m_windows.leaveFullScreen(game.pid());
        m_windows.setFrame(game.pid(), {76, 112, 800, 600});
        QVERIFY(eventually([&] { return m_windows.window(game.pid())->size == QSize(800, 600); }));
        QVERIFY(!m_windows.window(game.pid())->fullScreen);
        // The corner is measured on the active window, so the game has to be in front first.
        QVERIFY(bringToFront(game));
        QVERIFY(eventually([] { return activeWindowCorner() == QPoint(76, 112); }));
    }

    void keysReachOnlyTheWindowInFront()
    {
        QVERIFY(m_windows.isTrusted() && m_input.isTrusted());
        OtherApplication first;
        OtherApplication second;
        QVERIFY(hasWindow(first) && hasWindow(second));
        // This process has no window, so raising it has to report failure.
        QVERIFY(!m_windows.raise(Pid(QCoreApplication::applicationPid())));

        const auto tap = [&](Key key) {
            m_input.keyDown(key);
            m_input.keyUp(key);
        };
        QVERIFY(bringToFront(first));
        tap(Key::Right);
        tap(Key::Left);
        QVERIFY(bringToFront(second));
        tap(Key::Space);
        // The whole output is compared, so a key that went to the wrong window shows up as a
        // difference.
        QTRY_COMPARE_WITH_TIMEOUT(second.keys(), "Space down\nSpace up\n", 60'000);
        QTRY_COMPARE_WITH_TIMEOUT(first.keys(), "Right down\nRight up\nLeft down\nLeft up\n", 60'000);
    }

    void aKeyEndsTheIdleTime()
    {
        QVERIFY(eventually([&] { return m_input.idleTime() > 300ms; }));
        const auto before = continuousTime();
        m_input.keyDown(Key::Space);
        m_input.keyUp(Key::Space);
        const auto idle = m_input.idleTime();
        // If the two key calls took 20 ms, the idle time may be 70 ms at most, well below the 300
        // ms waited for above.
        QVERIFY(idle <= continuousTime() - before + 50ms);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--window") == 0)
        return showWindow(argc, argv);
    const QCoreApplication application(argc, argv);
    WindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowsTest.moc"
