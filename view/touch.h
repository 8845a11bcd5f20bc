// SPDX-License-Identifier: GPL-3.0-or-later
// Fingers and pens on a touch screen: a finger is not a pixel, so a tap that lands just
// beside a cell still reaches it.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <span>

class QMouseEvent;
class QWidget;

namespace rytm {

// How far beside a cell a finger still reaches it, in layout pixels: half the gap
// between two border cells and a little more.
constexpr int Touch_Reach = 6;

// The cell a finger at `at` reaches: the one that holds the point, else the nearest
// one within `reach` (the first of equally near ones); -1 when none is that near.
int Touch_Target(const QPoint &at, std::span<const QRect> cells, int reach = Touch_Reach);

// Whether a mouse event was made by the toolkit from a touch (a finger or a pen on
// the glass) rather than by a mouse.
bool From_Touch(const QMouseEvent &event);

// Watches a panel that holds a row of cells: a finger that lands on the panel beside
// a cell gives its press and release to that cell, as if it had landed on its edge.
// A mouse keeps to the pixel.
class Touch_Reach_Filter : public QObject {
public:
    Touch_Reach_Filter(QWidget *panel, QList<QWidget *> cells);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *Panel;
    QList<QWidget *> Cells;
    QPointer<QWidget> Held; // the cell that took the press, until the release
    QPoint Held_At;         // where in that cell
};

} // namespace rytm
