/*
 * Opens one X11 window through xcb and turns its events into the three callbacks. The queue is
 * drained each time Qt's event loop is about to sleep, and the socket notifier ends that sleep
 * when the display server sends more. The callbacks are called without a check for empty ones, so
 * they have to be set before the loop first blocks.
 */
#include "standins/robloxclient/program/GameWindow.h"

#include <QAbstractEventDispatcher>
#include <array>
#include <unistd.h>

namespace {

template <typename T>
auto owned(T *reply)
{
    // xcb hands out replies and events from malloc, and the caller frees them. A null reply stays
    // null and is never passed to free.
    return std::unique_ptr<T, decltype(&std::free)>(reply, &std::free);
}

QString keyName(xcb_keysym_t symbol)
{
    static const QHash<xcb_keysym_t, QString> names{{0x20, "Space"}, {0xff51, "Left"}, {0xff53, "Right"}};
    // Other symbols are named by their hexadecimal number: the A key, 0x61, is "61".
    return names.value(symbol, QString::number(symbol, 16));
}

} // namespace

GameWindow::GameWindow()
    : m_x(xcb_connect(nullptr, nullptr))
{
    // xcb_connect returns a connection in an error state rather than null. Leaving here means no
    // notifier and no event handler, so no callback is ever called.
    if (xcb_connection_has_error(m_x))
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
    m_window = xcb_generate_id(m_x);
    m_symbols = xcb_key_symbols_alloc(m_x);
    // The values must follow the order of the mask's bits, lowest first: the back pixel, then the
    // event mask.
    const std::array<uint32_t, 2> skyAndEvents{0x5b9bd5, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE
                                                             | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(m_x, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 1100, 700, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, skyAndEvents.data());
    const uint32_t pid = getpid();
    // With this protocol registered, the window manager asks for a close by message instead of
    // cutting the connection. The properties are set before mapping, so they are there when it
    // first handles the window.
    const xcb_atom_t closing = atom("WM_DELETE_WINDOW");
    xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, m_window, atom("WM_PROTOCOLS"), XCB_ATOM_ATOM, 32, 1, &closing);
    xcb_map_window(m_x, m_window);
    setTitle("Roblox stand-in");

    // The notifier only wakes the loop: events that came along with a reply are already off the socket.
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_x), QSocketNotifier::Read);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, m_notifier.get(),
                     [this] { handleEvents(); });
}

GameWindow::~GameWindow()
{
    // Goes first: it ends the aboutToBlock connection, whose context it is, and stops watching the
    // descriptor before xcb closes it.
    m_notifier.reset();
    xcb_key_symbols_free(m_symbols);
    xcb_disconnect(m_x);
}

void GameWindow::setTitle(const QString &title)
{
    const QByteArray text = title.toLatin1();
    xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, text.size(),
                        text.constData());
    xcb_flush(m_x);
}

void GameWindow::enterFullScreen()
{
    constexpr uint32_t add = 1;
    // The state of a mapped window is the window manager's to change, so this is a request sent to
    // the root window, not a property write.
    const xcb_client_message_event_t request{.response_type = XCB_CLIENT_MESSAGE,
                                             .format = 32,
                                             .window = m_window,
                                             .type = atom("_NET_WM_STATE"),
                                             .data = {.data32 = {add, atom("_NET_WM_STATE_FULLSCREEN")}}};
    xcb_send_event(m_x, false, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(m_x);
}

xcb_atom_t GameWindow::atom(const QByteArray &name) const
{
    // Waits for the server's answer. `false` creates the atom if it doesn't exist yet.
    const auto reply = owned(xcb_intern_atom_reply(m_x, xcb_intern_atom(m_x, false, name.size(), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void GameWindow::handleEvents()
{
    while (const auto event = owned(xcb_poll_for_event(m_x))) {
        // The top bit marks events sent by another client, as window managers do after a move:
        // 0x96 becomes 0x16, which is XCB_CONFIGURE_NOTIFY.
        const int type = event->response_type & 0x7f;
        if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
            const xcb_keycode_t code = reinterpret_cast<xcb_key_press_event_t *>(event.get())->detail;
            // Column 0 is the symbol without modifiers, so a key has the same name with and
            // without Shift.
            onKey(keyName(xcb_key_symbols_get_keysym(m_symbols, code, 0)), type == XCB_KEY_PRESS);
        } else if (type == XCB_CONFIGURE_NOTIFY || type == XCB_MAP_NOTIFY) {
            reportFrame();
        } else if (type == XCB_CLIENT_MESSAGE) {
            onClose();
        }
    }
    // On a broken connection polling returns null just as on an empty queue, so the loss of the
    // display has to be asked for.
    if (xcb_connection_has_error(m_x))
        onClose();
}

void GameWindow::reportFrame() const
{
    const auto inside = owned(xcb_get_geometry_reply(m_x, xcb_get_geometry(m_x, m_window), nullptr));
    const auto tree = owned(xcb_query_tree_reply(m_x, xcb_query_tree(m_x, m_window), nullptr));
    // Until a window manager has put the window into a frame, its parent is the root and there is
    // no frame to report.
    if (!inside || !tree || tree->parent == m_root)
        return;
    if (const auto frame = owned(xcb_get_geometry_reply(m_x, xcb_get_geometry(m_x, tree->parent), nullptr)))
        onFrame(frame->x, frame->y, inside->width, inside->height);
}
