#include "app/Renderer.h"

#include "platform/System.h"

#include <QQuickWindow>

namespace {

/// The scene graph that the environment asks for, looked up in Qt's own order.
QString requestedBackend()
{
    const QString device = qEnvironmentVariable("QMLSCENE_DEVICE");
    return device.isEmpty() ? qEnvironmentVariable("QT_QUICK_BACKEND") : device;
}

} // namespace

bool chooseRenderer(const platform::System &system)
{
    QString backend = requestedBackend();
    // Emulated OpenGL redraws the whole window for every change; Qt's own software renderer is faster and smaller.
    if (backend.isEmpty() && !system.hasGraphicsCard) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        backend = "software";
    }
    // Any other name falls back to Qt's default scene graph, which draws through a graphics API.
    const bool throughGraphicsApi = backend != "software" && backend != "openvg";
    return throughGraphicsApi && QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL;
}
