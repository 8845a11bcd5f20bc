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

// Draws every window of `screen` at the scale at which the game's window fills it
// (Fit_Scale of app/display.h, over the screen's device pixels).
void Set_Full_Screen_Scale(QScreen *screen);
// Gives the screen the scale of the window that is not full screen: the start-up's rule
// over the screen's own scale (Windowed_Scale of app/display.h).
void Set_Windowed_Scale(QScreen *screen);

} // namespace rytm
