// SPDX-License-Identifier: GPL-3.0-or-later
// Module uPProc: the rounded frame and border of a board cell.
#pragma once

#include <QColor>
#include <QImage>
#include <QPen>

class QPainter;

namespace rytm {

// The anti-aliased rounded outline of an a x a square whose outer pixels lie on 0
// and a - 1: four quarter arcs in d x d boxes (d = a div 3) joined by straight lines.
// Uses the painter's own anti-aliasing setting.
void Draw_Round_Frame(QPainter &surface, const QPen &pen, int a);

// The plain (aliased) rounded border of an a x a cell: a light ring pass, then a pass
// in `colour` that paints the corners outside the rounded outline. No fill.
void Draw_Round_Border(QPainter &canvas, int a, const QColor &colour);

// A pictogram cell of size a: the picture scaled smoothly into the a x a square on
// white paper, then the rounded border in `border` and the rounded frame with `frame`.
void Draw_Pictogram(QPainter &surface, const QImage &picture, int a, const QColor &border,
                    const QPen &frame);

} // namespace rytm
