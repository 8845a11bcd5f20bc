// SPDX-License-Identifier: GPL-3.0-or-later
// The requests to the X server that the toolkit's public interface does not make. The
// only file of the program that talks to the X server itself: built where the X client
// library is (CMakeLists.txt), and each request does nothing on another window system.
#include "app/window_system.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace rytm {

namespace {

// The toolkit's connection to the X server; null on any other window system (the
// offscreen platform answers for X11 too, without a connection).
xcb_connection_t *Connection()
{
#if QT_CONFIG(xcb)
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
#else
    return nullptr;
#endif
}

} // namespace

bool X11_Window_Manager_Runs()
{
    xcb_connection_t *connection = Connection();
    if (!connection)
        return false;
    const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    static constexpr char Check[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof Check - 1, Check), nullptr);
    bool runs = false;
    if (atom && atom->atom != XCB_ATOM_NONE && root) {
        xcb_get_property_reply_t *property = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        runs = property && xcb_get_property_value_length(property) > 0;
        std::free(property);
    }
    std::free(atom);
    return runs;
}

void X11_Flush()
{
    if (xcb_connection_t *connection = Connection())
        xcb_flush(connection);
}

void X11_Focus_Now(QWidget &window)
{
    // The X server takes a focus request only when it is newer than the last change of
    // focus, and the toolkit dates its request by the last event it saw.
    if (xcb_connection_t *connection = Connection()) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()),
                            XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
}

} // namespace rytm
