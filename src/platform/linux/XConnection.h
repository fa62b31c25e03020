#pragma once

#include <cstdlib>
#include <memory>
#include <mutex>
#include <xcb/xcb_ewmh.h>

namespace platform {

/// A connection to the X server, made at first use. It is apart from Qt's, so that any thread may use it.
class XConnection {
public:
    XConnection() = default;
    XConnection(const XConnection &) = delete;
    ~XConnection();

    /// Null without a display. What follows may be used only after this has answered with a connection.
    xcb_connection_t *get();

    xcb_ewmh_connection_t *ewmh() { return &m_ewmh; }
    int screen() const { return m_screen; }
    xcb_window_t root() const { return m_ewmh.screens[m_screen]->root; }
    /// Returns once the server has carried out every request so far.
    void sync();

private:
    std::once_flag m_connected;
    xcb_connection_t *m_connection = nullptr;
    xcb_ewmh_connection_t m_ewmh{};
    int m_screen = 0;
};

/// Takes over a reply, which may be null.
template <typename T>
auto owned(T *reply)
{
    return std::unique_ptr<T, decltype(&std::free)>(reply, &std::free);
}

} // namespace platform
