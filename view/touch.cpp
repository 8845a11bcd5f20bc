// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/touch.h"

#include "app/application.h"
#include "app/zoom.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace rytm {

namespace {

// The point of a rectangle nearest to `at` (the point itself when inside).
QPoint Clamp_Into(const QPoint &at, const QRect &cell)
{
    return {std::clamp(at.x(), cell.left(), cell.right()), std::clamp(at.y(), cell.top(), cell.bottom())};
}

int Distance_Squared(const QPoint &a, const QPoint &b)
{
    const QPoint d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

} // namespace

int Touch_Target(const QPoint &at, std::span<const QRect> cells, int reach)
{
    int best = -1;
    int best_distance = reach * reach;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int distance = Distance_Squared(at, Clamp_Into(at, cells[i]));
        if (distance == 0)
            return static_cast<int>(i);
        if (distance <= best_distance && (best < 0 || distance < best_distance)) {
            best = static_cast<int>(i);
            best_distance = distance;
        }
    }
    return best;
}

bool From_Touch(const QMouseEvent &event)
{
    const QPointingDevice *device = event.pointingDevice();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

Touch_Reach_Filter::Touch_Reach_Filter(QWidget *panel, QList<QWidget *> cells)
    : QObject(panel), Panel(panel), Cells(std::move(cells))
{
    panel->installEventFilter(this);
}

bool Touch_Reach_Filter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A second tap soon after the first comes as a double click: the cell takes it as one,
    // so a double tap is one action; on another cell it is a tap of its own.
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (watched != Panel || (!press && type != QEvent::MouseButtonRelease))
        return false;
    auto &mouse = static_cast<QMouseEvent &>(*event);
    if (type == QEvent::MouseButtonRelease) {
        if (!Held)
            return false;
        QWidget *cell = Held;
        Held = nullptr;
        QMouseEvent release(QEvent::MouseButtonRelease, Held_At, cell->mapToGlobal(QPointF(Held_At)),
                            mouse.button(), mouse.buttons(), mouse.modifiers(), mouse.pointingDevice());
        QCoreApplication::sendEvent(cell, &release);
        return true;
    }
    if (!From_Touch(mouse))
        return false;
    // Only the cells a finger could have hit: shown and taking input.
    std::vector<QRect> boxes;
    std::vector<QWidget *> shown;
    for (QWidget *cell : Cells)
        if (cell->isVisible() && cell->isEnabled()) {
            boxes.push_back(cell->geometry());
            shown.push_back(cell);
        }
    // The reach is laid out like the cells, and grows and shrinks with them.
    const QPoint at = mouse.position().toPoint();
    const int target = Touch_Target(at, boxes, Zoomed(Touch_Reach, Zoom_Owner::Zoom()));
    if (target < 0)
        return false;
    QWidget *cell = shown[static_cast<std::size_t>(target)];
    const QEvent::Type as = type == QEvent::MouseButtonDblClick && !T_Application::Second_Press_Of(cell, mouse)
                                ? QEvent::MouseButtonPress
                                : type;
    Held = cell;
    Held_At = Clamp_Into(at, boxes[static_cast<std::size_t>(target)]) - cell->pos();
    QMouseEvent pressed(as, Held_At, cell->mapToGlobal(QPointF(Held_At)), mouse.button(), mouse.buttons(),
                        mouse.modifiers(), mouse.pointingDevice());
    QCoreApplication::sendEvent(cell, &pressed);
    return true;
}

} // namespace rytm
