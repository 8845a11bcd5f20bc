// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/uPProc.h"

#include "app/density.h"
#include "view/controls.h"

#include <QPainter>

#include <map>
#include <tuple>

namespace rytm {

namespace {

constexpr int Ring_Colour = 0xE1E1D7; // 0xBBGGRR
constexpr QRgb Picture_Paper = 0xFFFAFAFA; // 0xAARRGGBB, the paper of question cells
constexpr int Ring_First = -1, Ring_Last = 3;
constexpr int Corner_First = 0, Corner_Last = 5;
constexpr int Quarter_Turn = 90;
constexpr int Sixteenths = 16; // QPainter measures arcs in 1/16 degree
// How far the widest pass of the border reaches outside the cell: its outline at
// -Ring_Last or -Corner_Last with half the pen width beyond.
constexpr int Border_Reach = Corner_Last + (Corner_Last + 1) / 2 + 1;
// Angles clockwise from the x axis with y down, as the frame's geometry gives them.
constexpr int Top_Left_Start = 180, Top_Right_Start = 270, Bottom_Right_Start = 0,
              Bottom_Left_Start = 90;

// A rounded rectangle with corners (x1, y1) and (x2, y2), right and bottom exclusive,
// corner ellipses w x h, outline only, on the pixel grid.
void Round_Rect(QPainter &p, int x1, int y1, int x2, int y2, int w, int h)
{
    const QRectF box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    p.drawRoundedRect(box, w / 2.0, h / 2.0);
}

void Clockwise_Arc(QPainter &p, const QRectF &box, int start, int sweep)
{
    // QPainter turns counter-clockwise; the frame's angles turn clockwise.
    p.drawArc(box, -start * Sixteenths, -sweep * Sixteenths);
}

} // namespace

void Draw_Round_Frame(QPainter &surface, const QPen &pen, int a)
{
    const int d = a / 3;
    const int e = a - d - 1;
    const int f = a / 6;
    const int g = a - f - 1;
    surface.save();
    surface.setPen(pen);
    surface.setBrush(Qt::NoBrush);
    // Pixel centres lie at whole coordinates on this surface.
    surface.translate(0.5, 0.5);
    Clockwise_Arc(surface, QRectF(0, 0, d, d), Top_Left_Start, Quarter_Turn);
    Clockwise_Arc(surface, QRectF(e, 0, d, d), Top_Right_Start, Quarter_Turn);
    Clockwise_Arc(surface, QRectF(e, e, d, d), Bottom_Right_Start, Quarter_Turn);
    Clockwise_Arc(surface, QRectF(0, e, d, d), Bottom_Left_Start, Quarter_Turn);
    surface.drawLine(QPointF(f, 0), QPointF(g, 0));
    surface.drawLine(QPointF(a - 1, f), QPointF(a - 1, g));
    surface.drawLine(QPointF(g, a - 1), QPointF(f, a - 1));
    surface.drawLine(QPointF(0, g), QPointF(0, f));
    surface.restore();
}

namespace {

// The density a painter draws at: device pixels per unit of its drawing, the device's
// own ratio times the painter's scale (a cell is drawn in layout pixels at the zoom).
qreal Density(const QPainter &p)
{
    return (p.device() ? p.device()->devicePixelRatioF() : 1.0) * p.worldTransform().m11();
}

int Device_Pixels(int logical, qreal density)
{
    return qRound(logical * density);
}

// The two passes of the border, drawn aliased onto a transparent picture whose
// origin lies at (-Border_Reach, -Border_Reach) of the cell, at the cell's density.
QImage Paint_Border(int a, const QColor &colour, qreal density)
{
    const int b = a / 3;
    const int side = Device_Pixels(a + 2 * Border_Reach, density);
    QImage layer(side, side, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(density);
    layer.fill(Qt::transparent);
    QPainter canvas(&layer);
    canvas.translate(Border_Reach, Border_Reach);
    canvas.setBrush(Qt::NoBrush);
    QPen pen(From_BGR(Ring_Colour));
    pen.setJoinStyle(Qt::MiterJoin);
    for (int i = Ring_First; i <= Ring_Last; ++i) {
        pen.setWidth(i + 2);
        canvas.setPen(pen);
        Round_Rect(canvas, -i, -i, a + i, a + i, b + i, b + i);
    }
    pen.setColor(colour);
    for (int i = Corner_First; i <= Corner_Last; ++i) {
        pen.setWidth(i + 1);
        canvas.setPen(pen);
        Round_Rect(canvas, -i, -i, a + i, a + i, b + i, b + i);
    }
    return layer;
}

} // namespace

void Draw_Round_Border(QPainter &canvas, int a, const QColor &colour)
{
    // Wide rounded outlines are slow to stroke and always come out the same: every
    // pixel is either painted opaque or left alone, so a layer drawn once per size
    // and colour puts exactly the same pixels on the cell. Densities are few (one per
    // screen scale met), so the key keeps them apart by their hundredths.
    static std::map<std::tuple<int, QRgb, int>, QImage> layers;
    const qreal density = Density(canvas);
    const auto key = std::make_tuple(a, colour.rgba(), Density_Key(density));
    auto found = layers.find(key);
    if (found == layers.end())
        found = layers.emplace(key, Paint_Border(a, colour, density)).first;
    canvas.drawImage(QPoint(-Border_Reach, -Border_Reach), found->second);
}

namespace {

// A redraw of the board scales the same few pictograms again and again (the whole border
// window and strip on every click); on a scaled screen, with four times the pixels and
// more, that is most of a click's time. The scaled pictures are kept by the decoded
// picture they come from, a few screens' worth.
constexpr std::size_t Scaled_Kept = 256;

QImage Scaled_Pictogram(const QImage &picture, int side, qreal density)
{
    static std::map<std::tuple<qint64, int, int>, QImage> kept;
    const auto key = std::make_tuple(picture.cacheKey(), side, Density_Key(density));
    const auto found = kept.find(key);
    if (found != kept.end())
        return found->second;
    if (kept.size() >= Scaled_Kept)
        kept.clear();
    QImage scaled = picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(density);
    return kept.emplace(key, scaled).first->second;
}

} // namespace

void Draw_Pictogram(QPainter &surface, const QImage &picture, int a, const QColor &border,
                    const QPen &frame)
{
    // Pictograms may have transparent parts: they lie on paper, not on whatever the
    // cell showed before (a question mark, the fill of a covered place).
    surface.fillRect(QRect(0, 0, a, a), QColor::fromRgba(Picture_Paper));
    // Scaling once with area averaging looks better than sampling while drawing; at the
    // surface's density, so a scaled screen gets the pictogram's own detail.
    const qreal density = Density(surface);
    surface.drawImage(QPoint(0, 0), Scaled_Pictogram(picture, Device_Pixels(a, density), density));
    Draw_Round_Border(surface, a, border);
    Draw_Round_Frame(surface, frame, a);
}

} // namespace rytm
