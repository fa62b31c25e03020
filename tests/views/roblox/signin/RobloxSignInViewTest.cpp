/*
 * Shows the sign-in view by itself in a sheet and checks how a request ends: with a sign-in, with
 * a cancellation, or after retries that keep failing. The rig loads a small QML host, opens the
 * sheet and gathers what the request reports, where an empty optional means cancelled. Its clock
 * stands still until a test advances it, so retries happen on command and not in real time. The
 * first test must stay first, since it checks that OpenGL hasn't been started in this process.
 */
#include "app/Renderer.h"
#include "platform/System.h"
#include "roblox/web/RobloxWebRig.h"
#include "views/roblox/signin/RobloxSignInViews.h"
#include "views/support/UiDriver.h"
#include "views/theme/ViewEngine.h"

#include <QGuiApplication>
#include <QOpenGLContext>

namespace {

// The two properties are filled from C++ when the source is loaded. The sheet starts closed, and
// the Open button lets the rig open it by a click.
constexpr char host[] = "import QtQuick; import Oryn.Theme; import Oryn.Roblox.SignIn\n"
                        "Item { id: root; property var views; property var request\n"
                        "  PillButton { text: 'Open'; onClicked: sheet.open() }\n"
                        "  Sheet { id: sheet; RobloxSignInView { views: root.views; request: root.request } } }";

/// The sheet in the real web engine, which loads the stand-in's login page.
struct Rig : RobloxWebRig {
    // The folder can be replaced, so that a test can start the view where no web engine plugin is
    // to be found.
    explicit Rig(const QString &pluginFolder = platform::System::current().pluginFolder)
        : views(http, endpoints, clock, pluginFolder)
    {
        // The clock is stopped and the signal connected before the sheet opens, so no retry runs
        // on real time and no early outcome is missed.
        clock.setMode(TestClock::Mode::Manual);
        QObject::connect(&request, &SignInRequest::finished, [this](const auto &signIn) { outcomes << signIn; });
        ui.loadSource(engine, host,
                      {{"views", QVariant::fromValue(&views)}, {"request", QVariant::fromValue(&request)}});
        ui.click("Open");
    }

    /// Waits until the page has loaded and its background is on screen.
    bool showsLoginPage()
    {
        // value(0) gives null when the view has no child, as with a missing plugin, and the method
        // then returns false at once.
        const QQuickItem *page = ui.find("loginPage")->childItems().value(0);
        // A page can finish loading before its first frame is drawn, so the end of loading isn't
        // enough. The pixel takes on the page's background colour only once the page is painted.
        return page && eventually([&] {
                   return !page->property("loading").toBool() && ui.grab().pixelColor(490, 140) == QColor("#191b22");
               });
    }

    StandInServer &users = roblox.server(Service::RobloxUsers);
    QList<std::optional<SignIn>> outcomes;
    // This and the views are declared before the engine and the driver, so they are destroyed
    // after them. The QML holds plain pointers to both.
    SignInRequest request;
    RobloxSignInViews views;
    ViewEngine engine{http};
    UiDriver ui;
};

} // namespace

class RobloxSignInViewTest : public QObject {
    Q_OBJECT

private slots:
    void takesWhatIsTypedOnThePage()
    {
        // As the program starts without a graphics card: nothing has started OpenGL for the web engine.
        QVERIFY(!QOpenGLContext::globalShareContext());
        Rig rig;
        QCOMPARE(rig.ui.window().rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
        QVERIFY(rig.ui.sees(platform::wording().signInPrivacyNote));
        QVERIFY(rig.showsLoginPage());

        // Keeps the user lookup waiting, so that the text about verifying stays on screen until
        // the test has seen it.
        rig.users.hold("/");
        rig.ui.type("alice");
        rig.ui.press(Qt::Key_Return);
        QVERIFY(rig.ui.sees("Verifying account…"));
        rig.users.release();
        QVERIFY(eventually([&] { return !rig.outcomes.isEmpty(); }));
        QCOMPARE(rig.roblox.sessions.value(rig.outcomes.first()->secret), rig.aliceId);
        QCOMPARE(rig.roblox.server(Service::RobloxSite).requests().first().headers["user-agent"],
                 RobloxAuth::userAgent);
    }

    void escapeCancelsWhileAFieldOfThePageHasTheFocus()
    {
        Rig rig;
        QVERIFY(rig.showsLoginPage());
        rig.ui.type("al");
        rig.ui.press(Qt::Key_Escape);
        QVERIFY(eventually([&] { return rig.outcomes.size() == 1; }, 20s));
        QVERIFY(!rig.outcomes.first());
    }

    void retriesAFailingCheckOnlyWhileOpen_data()
    {
        QTest::addColumn<int>("attempts");
        // Left open, the sheet makes the first check and five retries, then gives up. Cancelled
        // before the clock moves, it makes the first check only.
        QTest::newRow("open") << 6;
        QTest::newRow("closed") << 1;
    }

    void retriesAFailingCheckOnlyWhileOpen()
    {
        QFETCH(int, attempts);
        Rig rig;
        rig.roblox.autoSignIn = "alice";
        // A hundred failures are more than the six attempts can use up, so no attempt succeeds by
        // accident.
        rig.users.interfere("/", {.status = 500}, 100);
        QVERIFY(rig.ui.sees("Roblox returned HTTP 500."));
        if (attempts == 1)
            rig.ui.click("Cancel");
        // A retry that waits shows up as a sleeper on the clock. The loop wakes it and goes on
        // until none is left, so the number of attempts comes from the program and not from the
        // loop.
        while (rig.clock.sleepers() > 0) {
            rig.clock.advance(4s);
            QVERIFY(rig.ui.sees("Roblox returned HTTP 500."));
        }
        QCOMPARE(rig.users.requests().size(), attempts);
    }

    void saysSoWhenThePluginIsMissing()
    {
        Rig rig("/nowhere");
        QVERIFY(rig.ui.sees("The sign-in page can't be shown"));
        rig.ui.click("Cancel");
        QCOMPARE(rig.outcomes.size(), 1);
        QVERIFY(!rig.outcomes.first());
    }
};

int main(int argc, char **argv)
{
    chooseRenderer(platform::System::current());
    const QGuiApplication application(argc, argv);
    RobloxSignInViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RobloxSignInViewTest.moc"
