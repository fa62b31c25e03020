#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <xcb/xcb_keysyms.h>

/// A bare X11 window. Without a display there is none, and nothing here does anything.
class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    Q_DISABLE_COPY_MOVE(GameWindow)

    void setTitle(const QString &title);
    void enterFullScreen();

    std::function<void(const QString &key, bool down)> onKey;
    /// The top-left corner is that of the window manager's frame.
    std::function<void(int x, int y, int width, int height)> onFrame;
    std::function<void()> onClose;

private:
    xcb_atom_t atom(const QByteArray &name) const;
    void handleEvents();
    void reportFrame() const;

    xcb_connection_t *m_x;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
    xcb_key_symbols_t *m_symbols = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
