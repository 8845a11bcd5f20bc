// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zoom.h"

#include "app/window_system.h"
#include "game/uGame.h"

#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace rytm {

namespace {

// The layout place a control was given, kept on the control itself: it goes with it.
constexpr char Layout_Property[] = "rytm_layout_rect";

// Handed out by reference, so Set_Zoom writes the same variable that Zoom reads; it is 1.0 until
// the first Set_Zoom.
qreal &Zoom_In_Force()
{
    static qreal zoom = 1.0;
    return zoom;
}

} // namespace

QSize Device_Size(const QSize &size, qreal ratio)
{
    return (QSizeF(size) * ratio).toSize();
}

QSize Device_Size(const QScreen &screen)
{
    return Device_Size(screen.geometry().size(), screen.devicePixelRatio());
}

QRect Device_Rect(const QWindow &window, const QRect &logical)
{
    const QScreen *screen = window.screen();
    if (!screen || On_Wayland())
        return logical;
    const qreal ratio = window.devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    // Only the distance from the screen's corner is scaled: with the corner at x 1920 and ratio 2,
    // logical x 2020 becomes 1920 + 100 * 2 = 2120.
    const QPointF corner = QPointF(origin) + QPointF(logical.topLeft() - origin) * ratio;
    return {corner.toPoint(), Device_Size(logical.size(), ratio)};
}

qreal Windowed_Zoom(const QScreen &screen)
{
    return Windowed_Zoom(screen.devicePixelRatio(), Device_Size(screen));
}

qreal Full_Screen_Zoom(const QScreen &screen)
{
    return Full_Screen_Zoom(screen.devicePixelRatio(), Device_Size(screen), {Client_Width, Client_Height});
}

qreal Zoom_Owner::Zoom()
{
    return Zoom_In_Force();
}

void Zoom_Owner::Set_Zoom(qreal zoom)
{
    // Zero or less leaves the old zoom in force, since Layout_Rect divides by it.
    if (zoom > 0)
        Zoom_In_Force() = zoom;
}

void Place(QWidget *control, const QRect &layout)
{
    // Kept before the geometry changes, so a resize handler that asks Layout_Rect finds the new
    // place.
    control->setProperty(Layout_Property, layout);
    control->setGeometry(Zoomed(layout, Zoom_Owner::Zoom()));
}

QRect Layout_Rect(const QWidget &control)
{
    const QVariant kept = control.property(Layout_Property);
    if (kept.isValid())
        return kept.toRect();
    // A control never given to Place is worked back from its present geometry: a width of 125 at
    // zoom 1.25 gives 100.
    const qreal zoom = Zoom_Owner::Zoom();
    const QRect g = control.geometry();
    return {qRound(g.x() / zoom), qRound(g.y() / zoom), qRound(g.width() / zoom), qRound(g.height() / zoom)};
}

void Follow_Zoom(QWidget &root)
{
    const qreal zoom = Zoom_Owner::Zoom();
    // The search goes to every depth but leaves out `root` itself. Starting from the kept layout
    // place, not the present geometry, stops roundings from adding up over repeated zooms.
    for (QWidget *control : root.findChildren<QWidget *>()) {
        const QVariant kept = control->property(Layout_Property);
        if (kept.isValid())
            control->setGeometry(Zoomed(kept.toRect(), zoom));
    }
}

QSizeF Layout_Scale(const QWidget &control)
{
    const QRect layout = Layout_Rect(control);
    const qreal zoom = Zoom_Owner::Zoom();
    // The real size after rounding counts: 33 layout pixels placed at 0 with zoom 1.25 are 41
    // wide, so the scale is 41 / 33, about 1.242. An empty side takes the plain zoom instead of
    // dividing by zero.
    return {layout.width() > 0 ? qreal(control.width()) / layout.width() : zoom,
            layout.height() > 0 ? qreal(control.height()) / layout.height() : zoom};
}

QPointF To_Layout(const QWidget &control, const QPointF &logical)
{
    const QSizeF scale = Layout_Scale(control);
    return {logical.x() / scale.width(), logical.y() / scale.height()};
}

qreal Picture_Density(const QWidget &control)
{
    return Layout_Scale(control).width() * control.devicePixelRatio();
}

QFont Zoomed_Font(const QFont &layout, qreal zoom)
{
    QFont font = layout;
    // A font sized in points reports a pixel size of -1 and stays as it is; the floor of 1 keeps a
    // small zoom from rounding the size to 0, which Qt refuses.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, Zoomed(font.pixelSize(), zoom)));
    return font;
}

} // namespace rytm
