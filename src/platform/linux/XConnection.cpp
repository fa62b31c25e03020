/*
 * Connects on the first get() and keeps the outcome, so a failed attempt isn't repeated and later
 * calls answer null too.
 */
#include "platform/linux/XConnection.h"

namespace platform {

XConnection::~XConnection()
{
    if (!m_connection)
        return;
    xcb_ewmh_connection_wipe(&m_ewmh);
    xcb_disconnect(m_connection);
}

xcb_connection_t *XConnection::get()
{
    std::call_once(m_connected, [this] {
        xcb_connection_t *connection = xcb_connect(nullptr, &m_screen);
        // xcb_connect() returns an object even when it fails, and that one must be given to
        // xcb_disconnect() as well.
        if (!xcb_connection_has_error(connection)
            && xcb_ewmh_init_atoms_replies(&m_ewmh, xcb_ewmh_init_atoms(connection, &m_ewmh), nullptr))
            m_connection = connection;
        else
            xcb_disconnect(connection);
    });
    if (!m_connection || xcb_connection_has_error(m_connection))
        return nullptr;
    // Errors about windows that have just closed arrive as events, and would pile up.
    while (owned(xcb_poll_for_queued_event(m_connection))) {}
    return m_connection;
}

void XConnection::sync()
{
    // The server takes a connection's requests in order, so this answer comes after all earlier
    // ones are done.
    owned(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

} // namespace platform
