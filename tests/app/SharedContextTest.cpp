/*
 * Checks that the OpenGL context which SharedContext makes becomes the one that Qt shares
 * application-wide, and that a Qt Quick window opened afterwards draws with a context of its own
 * in the same share group. The renderer is chosen in main before the application object exists,
 * and the test stops there when OpenGL can't be had.
 */
#include "app/SharedContext.h"
#include "app/Renderer.h"
#include "platform/System.h"
#include "support/Await.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QTest>

/// Drawing with OpenGL, as on a computer with a graphics card.
class SharedContextTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowSharesTheContextMadeWhileItWasBuilt()
    {
        // A context shared already would let the checks below pass without SharedContext having
        // made anything.
        QVERIFY(!QOpenGLContext::globalShareContext());
        SharedContext shared;
        shared.start();
        shared.finish();
        QOpenGLContext *made = QOpenGLContext::globalShareContext();
        QVERIFY(made && made->isValid());
        QCOMPARE(made->thread(), QThread::currentThread());
        // Its group is deleted at exit through the thread that owns it.
        QCOMPARE(made->shareGroup()->thread(), QThread::currentThread());

        QQuickWindow window;
        window.resize(64, 64);
        bool drawn = false;
        // The scene graph has its OpenGL context once it has been set up for drawing, so the test
        // waits for a frame before asking for it.
        connect(&window, &QQuickWindow::frameSwapped, this, [&] { drawn = true; });
        window.show();
        QVERIFY(eventually([&] { return drawn; }));
        QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        const auto *own = static_cast<QOpenGLContext *>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::OpenGLContextResource));
        QVERIFY(own && own != made);
        QCOMPARE(own->shareGroup(), made->shareGroup());
    }
};

int main(int argc, char **argv)
{
    // Named, as a graphics card would have it picked.
    qputenv("QT_QUICK_BACKEND", "rhi");
    if (!chooseRenderer(platform::System::current()))
        qFatal("Qt Quick doesn't draw with OpenGL here.");
    const QGuiApplication application(argc, argv);
    SharedContextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SharedContextTest.moc"
