// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen for a whiteboard or a projector: the whole window, as laid out, drawn at
// the largest uniform scale that fits the screen, centred on the window's own colour.
#pragma once

#include <QPoint>
#include <QSize>

class QScreen;

namespace rytm {

// The largest uniform scale at which `content` fits within `screen` (both in device
// pixels); never below 1, as the window is never drawn smaller than laid out.
qreal Fit_Scale(const QSize &screen, const QSize &content);

// Where `content` stands when centred in `outer` (top-left; 0 where it does not fit).
QPoint Centre_Offset(const QSize &outer, const QSize &content);

// Draws every window of `screen` at the scale at which the game's window fills it,
// remembering the scale it had; false when it was drawn so already.
bool Enter_Full_Screen_Scale(QScreen *screen);
// Gives the screen back the scale it had before.
void Leave_Full_Screen_Scale(QScreen *screen);

} // namespace rytm
