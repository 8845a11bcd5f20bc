// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that knows how many device pixels a logical pixel takes on a screen and
// changes it while the program runs: the start-up's fit, full screen and a move to
// another screen all go through here, and so does every call into the toolkit's private
// interface for screens and windows.
#pragma once

#include <QRect>
#include <QSize>
#include <QtGlobal>

class QScreen;
class QWindow;

namespace rytm {

// `size` logical pixels in device pixels at `scale`: the one rounding from logical to
// device pixels, for windows and pictures alike.
QSize Device_Size(const QSize &size, qreal scale);
// The screen's size in device pixels, as the window system has it.
QSize Device_Size(const QScreen &screen);

// Device pixels per logical pixel on the screen: the window system's own scale, the
// user's scale variables and what the game set, all together.
qreal Screen_Scale(const QScreen *screen);

// Draws every window on the screen at `factor` device pixels per logical pixel from now
// on, as a window system that changed the screen's scale would: the windows keep their
// logical size, grow or shrink in device pixels and are drawn again. Nothing is kept to
// give back: the game changes scales through Screen_Scale_Owner; tests put a screen at
// a scale of its own with this.
void Apply_Screen_Scale(QScreen *screen, qreal factor);

// The owner, for the whole process, of the scales the game gives screens. The first
// change the game makes to a screen keeps the screen's own scale, which the screen gets
// back when the game's window leaves it (to another monitor, or as the screen is
// unplugged: the toolkit keeps a scale by the screen's name and would give it to the
// screen plugged in again) and when the window is destroyed.
class Screen_Scale_Owner {
public:
    // The scale the screen has of its own: the one before the game changed it.
    static qreal Own_Scale(const QScreen *screen);
    // Draws the screen at `factor` for the game.
    static void Set_Game_Scale(QScreen *screen, qreal factor);
    // The screen takes its own scale again; nothing happens to one the game left alone.
    static void Give_Back(QScreen *screen);
    // Every screen the game changed takes its own scale again.
    static void Give_Back_All();
};

// Gives the window every device pixel of its screen, where no window manager does.
void Fill_Screen_Natively(QWindow &window);
// A rectangle of the window in logical pixels of the desktop, in the device pixels where
// it is drawn on the screen; measured from the window's own corner, so that a window
// larger than its screen still maps.
QRect Device_Rect(const QWindow &window, const QRect &logical);

} // namespace rytm
