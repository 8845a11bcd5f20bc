// SPDX-License-Identifier: GPL-3.0-or-later
// Which window system the program runs on, asked in one place.
#pragma once

struct xcb_connection_t;

namespace rytm {

// Whether the window system is X11.
bool On_X11();
// Whether the window system is a Wayland compositor: it places the windows, and its
// clients neither know nor choose where they stand.
bool On_Wayland();
// The toolkit's connection to the X server; null on any other window system.
xcb_connection_t *X11_Connection();

} // namespace rytm
