// SPDX-License-Identifier: GPL-3.0-or-later
// Which window system the program runs on, asked in one place, and the few requests to
// the X server that the toolkit makes no public call for (app/x11_requests.cpp, built
// where the X client library is; elsewhere app/x11_requests_none.cpp does nothing).
#pragma once

class QWidget;

namespace rytm {

// Whether the window system is X11.
bool On_X11();
// Whether the window system is a Wayland compositor: it places the windows, and its
// clients neither know nor choose where they stand.
bool On_Wayland();

// Whether a window manager looks after the windows of the X display: one that follows
// the desktop's conventions names itself on the root window. False without X11.
bool X11_Window_Manager_Runs();
// Sends what the toolkit holds for the X server now, without handling any event.
void X11_Flush();
// Gives the keyboard focus to the window of `window` as of now rather than as of the
// last event the toolkit saw, which a focus taken by another window since would beat.
void X11_Focus_Now(QWidget &window);

} // namespace rytm
