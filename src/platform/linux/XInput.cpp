/*
 * Sends key events and reads the idle time over one X connection. Both paths get that connection
 * from with(), which checks for the extension they need, and do nothing or report zero when it is
 * missing.
 */
#include "platform/linux/XInput.h"

#include <X11/keysym.h>
#include <xcb/screensaver.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

namespace platform {

namespace {

xcb_keysym_t symbolOf(Key key)
{
    switch (key) {
    case Key::Space:
        return XK_space;
    case Key::Left:
        return XK_Left;
    case Key::Right:
        return XK_Right;
    }
    return XK_VoidSymbol;
}

} // namespace

bool XInput::isTrusted() const
{
    return with(xcb_test_id) && with(xcb_screensaver_id);
}

std::chrono::milliseconds XInput::idleTime() const
{
    xcb_connection_t *connection = with(xcb_screensaver_id);
    if (!connection)
        return {};
    const auto request = xcb_screensaver_query_info(connection, m_x.root());
    const auto reply = owned(xcb_screensaver_query_info_reply(connection, request, nullptr));
    // Without a reply this is zero, as if the user had just touched something.
    return std::chrono::milliseconds(reply ? reply->ms_since_user_input : 0);
}

xcb_connection_t *XInput::with(xcb_extension_t &extension) const
{
    xcb_connection_t *connection = m_x.get();
    const auto *data = connection ? xcb_get_extension_data(connection, &extension) : nullptr;
    // The extension data is cached by the connection and belongs to it, so it must not be freed
    // here.
    return data && data->present ? connection : nullptr;
}

void XInput::send(Key key, uint8_t event)
{
    xcb_connection_t *connection = with(xcb_test_id);
    if (!connection)
        return;
    // Looked up each time, because the user may have changed the layout.
    xcb_key_symbols_t *layout = xcb_key_symbols_alloc(connection);
    // A symbol may sit on several keys, and the first is used. The list is an allocation of its
    // own and outlives the layout.
    const auto codes = owned(xcb_key_symbols_get_keycode(layout, symbolOf(key)));
    xcb_key_symbols_free(layout);
    if (!codes)
        return;
    xcb_test_fake_input(connection, event, *codes, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    // Waiting for an answer also flushes the request, which xcb might otherwise keep in its
    // buffer.
    m_x.sync();
}

} // namespace platform
