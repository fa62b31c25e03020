#include "app/Renderer.h"

#include "platform/System.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace {

/// The scene graph that the environment asks for, looked up in Qt's own order.
QString requestedBackend()
{
    const QString device = qEnvironmentVariable("QMLSCENE_DEVICE");
    return device.isEmpty() ? qEnvironmentVariable("QT_QUICK_BACKEND") : device;
}

} // namespace

void chooseRenderer(const platform::System &system)
{
    QString backend = requestedBackend();
    // Emulated OpenGL redraws the whole window for every change; Qt's own software renderer is faster and smaller.
    if (backend.isEmpty() && !system.hasGraphicsCard) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        backend = "software";
    }
    // Any other name falls back to Qt's default scene graph, which draws through a graphics API.
    const bool throughGraphicsApi = backend != "software" && backend != "openvg";
    // The web engine shares the window's OpenGL context. Under any other renderer the sign-in plugin starts it itself.
    if (throughGraphicsApi && QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
