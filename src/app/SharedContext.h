#pragma once

#include <QtGlobal>

#include <thread>

class QOpenGLContext;

/// The OpenGL context that the window and the web engine share, when Qt Quick draws with OpenGL. Qt would make it in
/// the application object's constructor, where loading the driver holds up all that comes after; this makes it on a
/// thread of its own while the window's pages load.
class SharedContext {
public:
    SharedContext() = default;
    Q_DISABLE_COPY_MOVE(SharedContext)
    ~SharedContext();

    /// Once the application object exists, when Qt Quick draws with OpenGL.
    void start();
    /// Before the first window is made: waits for the context and lets every context made after it share with it.
    void finish();

private:
    std::thread m_maker;
    QOpenGLContext *m_made = nullptr;
};
