/*
 * Declares the window operations for X11, where the private helpers turn a pid into a window and
 * read its properties over one connection.
 */
#pragma once

#include "platform/Windows.h"
#include "platform/linux/XConnection.h"

#include <QList>

namespace platform {

/// Asks the window manager, through EWMH.
class XWindows : public Windows {
public:
    bool isTrusted() const override;
    std::optional<QRect> workArea() const override;
    std::optional<WindowState> window(Pid pid) const override;
    void leaveFullScreen(Pid pid) override;
    void setFrame(Pid pid, const QRect &frame) override;
    std::optional<Pid> frontmost() const override;
    void activate(Pid pid) override { raise(pid); }
    bool raise(Pid pid) override;

private:
    // Connects if need be, so once it has found a window the other helpers may be used.
    std::optional<xcb_window_t> find(Pid pid) const;
    std::optional<Pid> owner(xcb_window_t window) const;
    bool isOrdinary(xcb_window_t window) const;
    // Empty when the property is missing or isn't made of 32-bit values.
    QList<quint32> property(xcb_window_t window, xcb_atom_t name) const;
    void removeStates(xcb_window_t window, xcb_atom_t first, xcb_atom_t second = XCB_ATOM_NONE);

    // Mutable because even a const query may be the one that connects.
    mutable XConnection m_x;
};

} // namespace platform
