/*
 * Finds a process's window in the window manager's list, reads its properties and asks the manager
 * to change it. Public methods go through find() or m_x.get() first, because the atoms and the
 * root window are usable only once the connection stands. Changes are requests that the manager
 * may refuse, and sync() waits for the server, not for the manager to act.
 */
#include "platform/linux/XWindows.h"

namespace platform {

namespace {

/// As a pager does it: window managers follow those without their rules against stealing the focus.
constexpr auto source = XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER;

} // namespace

bool XWindows::isTrusted() const
{
    return m_x.get() != nullptr;
}

std::optional<QRect> XWindows::workArea() const
{
    if (!m_x.get())
        return std::nullopt;
    // A manager that doesn't tell the current desktop is taken to be on desktop 0.
    const qsizetype desktop = property(m_x.root(), m_x.ewmh()->_NET_CURRENT_DESKTOP).value(0);
    // The list holds x, y, width and height for one desktop after another, so desktop 2 has values
    // 8 to 11. Past its end, mid() returns fewer than four.
    const QList<quint32> area = property(m_x.root(), m_x.ewmh()->_NET_WORKAREA).mid(desktop * 4, 4);
    if (area.size() < 4)
        return std::nullopt;
    return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
}

std::optional<WindowState> XWindows::window(Pid pid) const
{
    const auto window = find(pid);
    if (!window)
        return std::nullopt;
    WindowState state{.fullScreen =
                          property(*window, m_x.ewmh()->_NET_WM_STATE).contains(m_x.ewmh()->_NET_WM_STATE_FULLSCREEN)};
    xcb_connection_t *connection = m_x.ewmh()->connection;
    // Only the size is taken, since the position is relative to the parent, which may be the
    // manager's frame. If the window has closed meanwhile, there is no reply and the size stays
    // unset.
    if (const auto geometry = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, *window), nullptr)))
        state.size = QSize(geometry->width, geometry->height);
    return state;
}

void XWindows::leaveFullScreen(Pid pid)
{
    if (const auto window = find(pid))
        removeStates(*window, m_x.ewmh()->_NET_WM_STATE_FULLSCREEN);
}

void XWindows::setFrame(Pid pid, const QRect &frame)
{
    const auto window = find(pid);
    if (!window)
        return;
    // A maximised window would keep its size.
    removeStates(*window, m_x.ewmh()->_NET_WM_STATE_MAXIMIZED_HORZ, m_x.ewmh()->_NET_WM_STATE_MAXIMIZED_VERT);
    // These flags tell the manager which of the four numbers to heed; one left out would be
    // ignored.
    const auto all =
        xcb_ewmh_moveresize_window_opt_flags_t(XCB_EWMH_MOVERESIZE_WINDOW_X | XCB_EWMH_MOVERESIZE_WINDOW_Y
                                               | XCB_EWMH_MOVERESIZE_WINDOW_WIDTH | XCB_EWMH_MOVERESIZE_WINDOW_HEIGHT);
    xcb_ewmh_request_moveresize_window(m_x.ewmh(), m_x.screen(), *window, XCB_GRAVITY_NORTH_WEST, source, all,
                                       frame.x(), frame.y(), frame.width(), frame.height());
    m_x.sync();
}

std::optional<Pid> XWindows::frontmost() const
{
    if (!m_x.get())
        return std::nullopt;
    // Keys follow the server's focus. The window manager's "active window" lags when an application takes it itself.
    xcb_connection_t *connection = m_x.ewmh()->connection;
    const auto focus = owned(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // The focus may be on a child window that names no process, so this climbs through the parents
    // until one does. It ends at 0, which is the root's parent or no focus, and at 1, which stands
    // for "follow the pointer" and is no window.
    for (xcb_window_t window = focus ? focus->focus : 0; window > XCB_INPUT_FOCUS_POINTER_ROOT;) {
        if (const auto pid = owner(window))
            return pid;
        const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        window = tree ? tree->parent : 0;
    }
    return std::nullopt;
}

bool XWindows::raise(Pid pid)
{
    const auto window = find(pid);
    if (!window)
        return false;
    xcb_ewmh_request_change_active_window(m_x.ewmh(), m_x.screen(), *window, source, XCB_CURRENT_TIME, XCB_WINDOW_NONE);
    m_x.sync();
    // True means that a window was found and the request sent, not that the window is now in
    // front.
    return true;
}

std::optional<xcb_window_t> XWindows::find(Pid pid) const
{
    if (!m_x.get())
        return std::nullopt;
    // The list runs from the oldest window to the newest, so of several ordinary windows the
    // oldest is chosen.
    for (const xcb_window_t window : property(m_x.root(), m_x.ewmh()->_NET_CLIENT_LIST)) {
        // A window that names no process has an empty owner, which equals no pid.
        if (owner(window) == pid && isOrdinary(window))
            return window;
    }
    return std::nullopt;
}

std::optional<Pid> XWindows::owner(xcb_window_t window) const
{
    const QList<quint32> pid = property(window, m_x.ewmh()->_NET_WM_PID);
    return pid.isEmpty() ? std::nullopt : std::optional(Pid(pid.first()));
}

bool XWindows::isOrdinary(xcb_window_t window) const
{
    // A dialog and its like also list "normal", as their fallback.
    const xcb_ewmh_connection_t *atoms = m_x.ewmh();
    // A window without a type counts as ordinary. One that lists dialog and then normal does not,
    // because of the checks for the special types.
    const QList<quint32> types = property(window, atoms->_NET_WM_WINDOW_TYPE);
    return (types.isEmpty() || types.contains(atoms->_NET_WM_WINDOW_TYPE_NORMAL))
        && !types.contains(atoms->_NET_WM_WINDOW_TYPE_DIALOG) && !types.contains(atoms->_NET_WM_WINDOW_TYPE_SPLASH)
        && !types.contains(atoms->_NET_WM_WINDOW_TYPE_UTILITY);
}

QList<quint32> XWindows::property(xcb_window_t window, xcb_atom_t name) const
{
    constexpr uint32_t mostValues = 4096;
    xcb_connection_t *connection = m_x.ewmh()->connection;
    // The length is counted in units of 32 bits, so at most 4096 values are fetched and the rest
    // of a longer list is left out.
    const auto request = xcb_get_property(connection, false, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, mostValues);
    const auto reply = owned(xcb_get_property_reply(connection, request, nullptr));
    // A missing property has format 0 and gives an empty list, as does one made of 8-bit or 16-bit
    // items, which can't be read as quint32.
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // Copied into the list, because the reply is freed on return.
    return {values, values + reply->value_len};
}

void XWindows::removeStates(xcb_window_t window, xcb_atom_t first, xcb_atom_t second)
{
    // One message can carry two states, so both directions of a maximised window are undone
    // together.
    xcb_ewmh_request_change_wm_state(m_x.ewmh(), m_x.screen(), window, XCB_EWMH_WM_STATE_REMOVE, first, second, source);
    m_x.sync();
}

} // namespace platform
