// SPDX-License-Identifier: GPL-3.0-or-later
// The scale at which the toolkit draws every window of a screen.
#pragma once

#include <QtGlobal>

class QScreen;

namespace rytm {

// Draws every window of `screen` at `factor` device pixels per layout pixel from now
// on: text, lines and pictures are drawn at the device's resolution, not enlarged.
void Apply_Screen_Scale(QScreen *screen, qreal factor);

} // namespace rytm
