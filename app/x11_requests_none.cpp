// SPDX-License-Identifier: GPL-3.0-or-later
// Built instead of app/x11_requests.cpp where there is no X client library: there is no
// X server to ask, and the program runs on other window systems all the same.
#include "app/window_system.h"

namespace rytm {

bool X11_Window_Manager_Runs()
{
    return false;
}

void X11_Flush() {}

void X11_Focus_Now(QWidget &) {}

} // namespace rytm
