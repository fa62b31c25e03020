#include "app/SharedContext.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Qt's own hook for the context that it would otherwise have made itself.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

QOpenGLContext *shared = nullptr;

/// Qt deletes its own shared context after the post routines, which is where the web engine lets go of it.
void deleteShared()
{
    qt_gl_set_global_share_context(nullptr);
    delete std::exchange(shared, nullptr);
}

} // namespace

SharedContext::~SharedContext()
{
    if (m_maker.joinable())
        m_maker.join();
    delete m_made;
}

void SharedContext::start()
{
    if (QOpenGLContext::globalShareContext() || m_maker.joinable())
        return;
    m_maker = std::thread([this, gui = QCoreApplication::instance()->thread()] {
        // Qt checks the driver with a context of its own before the first window; asked here, that loads the driver.
        QOpenGLContext::supportsThreadedOpenGL();
        auto context = std::make_unique<QOpenGLContext>();
        if (!context->create())
            return;
        // Its group goes when its last context does, later on the thread that it lives on, which this one won't be.
        context->shareGroup()->moveToThread(gui);
        context->moveToThread(gui);
        m_made = context.release();
    });
}

void SharedContext::finish()
{
    if (!m_maker.joinable())
        return;
    m_maker.join();
    if (!m_made)
        return;
    shared = std::exchange(m_made, nullptr);
    qt_gl_set_global_share_context(shared);
    qAddPostRoutine(deleteShared);
}
