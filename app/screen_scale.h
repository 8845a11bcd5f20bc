// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that changes how many device pixels a logical pixel takes on a screen,
// while the program runs: the start-up's fit and full screen both go through here.
#pragma once

#include <QSize>
#include <QtGlobal>

class QScreen;

namespace rytm {

// `size` logical pixels in device pixels at `scale`: the one rounding from logical to
// device pixels, for windows and pictures alike.
QSize Device_Size(const QSize &size, qreal scale);
// The screen's size in device pixels.
QSize Device_Size(const QScreen &screen);

// Device pixels per logical pixel on the screen: the window system's own scale, the
// user's scale variables and what Apply_Screen_Scale set, all together.
qreal Screen_Scale(const QScreen *screen);

// Draws every window on the screen at `factor` device pixels per logical pixel from now
// on: the windows keep their logical size, grow or shrink in device pixels and are drawn
// again. Giving back what Screen_Scale read before restores the old scale.
void Apply_Screen_Scale(QScreen *screen, qreal factor);

} // namespace rytm
