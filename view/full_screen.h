// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen for a whiteboard or a projector: the whole window, as laid out, drawn at
// the largest uniform scale that fits the screen, centred on the window's own colour.
#pragma once

#include <QPoint>
#include <QSize>

class QScreen;

namespace rytm {

// Where `content` stands when centred in `outer` (top-left; 0 where it does not fit).
QPoint Centre_Offset(const QSize &outer, const QSize &content);

// The game's zoom on `screen`: the one that fills it in full screen, else the start-up's
// rule over the screen's own scale (app/zoom.h); the zoom in force without a screen.
qreal Zoom_On(const QScreen *screen, bool full_screen);

} // namespace rytm
