// SPDX-License-Identifier: GPL-3.0-or-later
// The game's zoom. The window is one layout in layout pixels (Client_Width x
// Client_Height); the zoom takes it to the desktop's logical pixels, and the toolkit's
// device ratio (the desktop's own scale, the user's QT_SCALE_FACTOR, a compositor's
// scale) takes those to the screen. The screen's scale belongs to the desktop and is
// never changed: the game grows or shrinks its own controls instead. This is the one
// place that works the zoom out and rounds layout pixels to logical and device ones.
#pragma once

#include "app/display.h"

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QtGlobal>

class QScreen;
class QWidget;
class QWindow;

namespace rytm {

// ---- The rules (the scales of app/display.h over the toolkit's ratio)

// The zoom of the window: windowed on a screen of `device` pixels at the toolkit's
// `ratio`, or filling it in full screen with the layout `content`.
constexpr double Windowed_Zoom(double ratio, const QSize &device)
{
    return ratio > 0 ? Windowed_Scale(ratio, device) / ratio : 1.0;
}
constexpr double Full_Screen_Zoom(double ratio, const QSize &device, const QSize &content)
{
    return ratio > 0 ? Fit_Scale(device, content) / ratio : 1.0;
}

// ---- Roundings

// Layout pixels in logical pixels at `zoom`.
constexpr int Zoomed(int layout, qreal zoom)
{
    const qreal exact = layout * zoom;
    return static_cast<int>(exact < 0 ? exact - 0.5 : exact + 0.5);
}
// A rectangle of layout pixels in logical ones: its edges are rounded, not its size, so
// that controls that meet in the layout meet at every zoom, without a gap or an overlap.
constexpr QRect Zoomed(const QRect &layout, qreal zoom)
{
    const int left = Zoomed(layout.x(), zoom);
    const int top = Zoomed(layout.y(), zoom);
    return {left, top, Zoomed(layout.x() + layout.width(), zoom) - left, Zoomed(layout.y() + layout.height(), zoom) - top};
}
constexpr QSize Zoomed(const QSize &layout, qreal zoom)
{
    return {Zoomed(layout.width(), zoom), Zoomed(layout.height(), zoom)};
}

// `size` logical pixels in device pixels at `ratio`: the one rounding from logical to
// device pixels, for windows and pictures alike.
QSize Device_Size(const QSize &size, qreal ratio);
// The screen's size in device pixels.
QSize Device_Size(const QScreen &screen);
// A rectangle in the desktop's logical pixels, where the window system draws it on the
// screen of `window`: a screen's corner is the same in both, and from it the toolkit
// scales by the window's ratio. On Wayland, where a client sees no place of the
// desktop, it stays as it is.
QRect Device_Rect(const QWindow &window, const QRect &logical);

// The zoom of the window on `screen`, windowed and in full screen.
qreal Windowed_Zoom(const QScreen &screen);
qreal Full_Screen_Zoom(const QScreen &screen);

// ---- The one zoom of the game's windows

// The owner, for the whole process, of the game's zoom: the main window sets it as the
// screen under it or full screen asks, and the splash and message boxes take it too.
class Zoom_Owner {
public:
    static qreal Zoom();
    // Only the main window's own change of zoom, and the start-up before any window,
    // call this; the controls follow through Follow_Zoom.
    static void Set_Zoom(qreal zoom);
};

// Puts `control` at `layout`, in layout pixels of its parent, at the zoom in force, and
// keeps the layout place for every later change of zoom.
void Place(QWidget *control, const QRect &layout);
// The layout place of a control: the one given to Place, else its geometry at the zoom.
QRect Layout_Rect(const QWidget &control);
// Takes `root` and every control under it that was placed to the zoom in force.
void Follow_Zoom(QWidget &root);

// Logical pixels per layout pixel of a control, across and down: its size over its layout
// size, so that drawing in layout pixels fills the control to its rounded edges.
QSizeF Layout_Scale(const QWidget &control);
// A point in a control's logical pixels in its layout pixels.
QPointF To_Layout(const QWidget &control, const QPointF &logical);
// Device pixels per layout pixel of a control: the density its pictures are made at.
qreal Picture_Density(const QWidget &control);

// A font of the toolkit's own controls (hints, message boxes) at the zoom: `layout`
// with its pixel size zoomed.
QFont Zoomed_Font(const QFont &layout, qreal zoom);

} // namespace rytm
