// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing vocabulary of the window's artwork: one palette and the shapes that the
// buttons, the logo, the badge and the help picture share, so that they look like one family.
// Every shape is drawn into a rectangle and scales with it.
#pragma once

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cmath>

namespace rytm::art {

// --- Palette -------------------------------------------------------------------------------
// Colours of the window the pictures sit on (written as RGB).
const QColor Menu_Colour(0xE8, 0xE0, 0xC6);   // menu bar and help overlay
const QColor Window_Colour(0xFC, 0xE9, 0x9A); // main window and splash
const QColor Panel_Colour(0xEF, 0xEB, 0xD6);  // playing area
const QColor Result_Colour(0x61, 0x1F, 0x1F); // results bar, dark maroon
const QColor Key_Magenta(0xFF, 0x00, 0xFF);   // transparent colour of glyph strips

// Colours of the artwork.
const QColor Ink(0x4A, 0x2C, 0x17);           // outlines and text, warm dark brown
const QColor Paper(0xFF, 0xFB, 0xEE);         // pages and light faces
const QColor Yellow(0xFF, 0xD5, 0x4A);
const QColor Light_Yellow(0xFF, 0xF0, 0xA8);
const QColor Orange(0xF5, 0x9A, 0x23);
const QColor Deep_Orange(0xE0, 0x6A, 0x12);
const QColor Brown(0x8A, 0x55, 0x2E);
const QColor Dark_Red(0x8E, 0x1F, 0x1F);
const QColor Red(0xE5, 0x3E, 0x3E);
const QColor Green(0x2E, 0xA0, 0x4E);
const QColor Blue(0x2F, 0x7B, 0xD0);
const QColor Dark_Blue(0x1F, 0x4E, 0x8C);
const QColor Light_Blue(0x8C, 0xC4, 0xF2);
const QColor Purple(0x8E, 0x4D, 0xB8);
const QColor Grey_Face(0xCF, 0xCF, 0xCC);     // tile of a disabled button
const QColor Grey_Pressed(0xB2, 0xB2, 0xAE);  // tile of a button being pressed
const QColor Grey_Ink(0x8C, 0x8C, 0x88);      // icon of a disabled button
const QColor Grey_Ink_Pressed(0x66, 0x66, 0x62);
const QColor Bulb_Glass_Lit(0xFF, 0xE0, 0x3D);
const QColor Bulb_Glow(0xFF, 0xF6, 0xB8);
const QColor Bulb_Glass_Dark(0x5E, 0x5A, 0x58);
const QColor Bulb_Base(0x9A, 0x9A, 0x96);
const QColor White(0xFF, 0xFF, 0xFF);

// The bead colours of the game's motif: a little border of repeating shapes.
const std::array<QColor, 3> Bead_Colours{Red, Blue, Green};

// --- Type ----------------------------------------------------------------------------------
const QString Sans = QStringLiteral("DejaVu Sans");
const QString Sans_Condensed = QStringLiteral("DejaVu Sans Condensed");

inline void Smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

inline QFont Font(double pixels, bool bold = false, const QString &family = Sans)
{
    QFont f(family);
    f.setPixelSize(qMax(1, qRound(pixels)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// --- Button states -------------------------------------------------------------------------
// Order of the images in a glyph strip.
enum class State { Released = 0, Disabled = 1, Pressed = 2, Latched = 3 };
constexpr int State_Count = 4;

constexpr double Outline_Share = 0.045;  // outline width relative to the shorter tile side
constexpr double Corner_Share = 0.2;     // tile corner radius relative to the shorter side
constexpr double Pressed_Shift_Share = 0.025; // a pressed face sinks by this share

inline double Short_Side(const QRectF &r) { return qMin(r.width(), r.height()); }

inline QColor Mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// A rounded button face with a soft top-to-bottom shade and a darker rim.
inline void Draw_Tile(QPainter &p, const QRectF &r, const QColor &face)
{
    const double s = Short_Side(r);
    const double line = s * Outline_Share;
    const QRectF body = r.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, face.lighter(118));
    shade.setColorAt(1, face.darker(106));
    p.setPen(QPen(face.darker(150), line));
    p.setBrush(shade);
    p.drawRoundedRect(body, s * Corner_Share, s * Corner_Share);
    // A thin highlight under the top edge gives the face some volume.
    const QRectF gloss = body.adjusted(line * 1.5, line * 1.2, -line * 1.5, -body.height() * 0.55);
    QColor shine = White;
    shine.setAlphaF(0.35f);
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(gloss, s * Corner_Share * 0.7, s * Corner_Share * 0.7);
}

// --- Icons ---------------------------------------------------------------------------------
// Each icon fills the square (or rectangle) it is given, with its own outline.

inline void Draw_Play(QPainter &p, const QRectF &r, const QColor &fill)
{
    const double s = Short_Side(r);
    const QPointF c = r.center();
    const double h = s * 0.78, w = h * 0.86;
    QPainterPath tri;
    tri.moveTo(c.x() - w * 0.38, c.y() - h / 2);
    tri.lineTo(c.x() + w * 0.62, c.y());
    tri.lineTo(c.x() - w * 0.38, c.y() + h / 2);
    tri.closeSubpath();
    p.setPen(QPen(fill.darker(160), s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(tri);
}

inline void Draw_Stop(QPainter &p, const QRectF &r, const QColor &fill)
{
    const double s = Short_Side(r) * 0.68;
    const QRectF sq(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    p.setPen(QPen(fill.darker(160), s * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawRoundedRect(sq, s * 0.16, s * 0.16);
}

// A light bulb; lit: yellow glass with rays; dark: grey glass with a broken, zigzag filament.
inline void Draw_Bulb(QPainter &p, const QRectF &r, bool lit, bool grey = false, const QColor &rays = Deep_Orange)
{
    const double s = Short_Side(r);
    const QPointF c(r.center().x(), r.top() + r.height() * 0.42);
    const double glass = s * 0.25; // radius of the glass ball
    const double line = s * 0.045;
    if (lit && !grey) {
        p.setPen(QPen(rays, line * 1.1, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 7; ++i) {
            const double a = qDegreesToRadians(-180.0 + 30.0 * i);
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(c + d * glass * 1.35, c + d * glass * 1.7);
        }
    }
    QPainterPath bulb;
    bulb.addEllipse(c, glass, glass);
    QPainterPath neck;
    const double neck_w = glass * 0.95, neck_top = c.y() + glass * 0.55, neck_bottom = c.y() + glass * 1.3;
    neck.moveTo(c.x() - glass * 0.75, neck_top);
    neck.lineTo(c.x() + glass * 0.75, neck_top);
    neck.lineTo(c.x() + neck_w / 2, neck_bottom);
    neck.lineTo(c.x() - neck_w / 2, neck_bottom);
    neck.closeSubpath();
    bulb = bulb.united(neck);
    QColor glass_colour = lit ? Bulb_Glass_Lit : Bulb_Glass_Dark;
    if (grey)
        glass_colour = lit ? Grey_Face.lighter(110) : Grey_Ink_Pressed;
    QRadialGradient shade(c - QPointF(glass * 0.35, glass * 0.35), glass * 1.6);
    shade.setColorAt(0, glass_colour.lighter(lit ? 125 : 140));
    shade.setColorAt(1, glass_colour);
    p.setPen(QPen(grey ? Grey_Ink_Pressed : Ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPath(bulb);
    // Screw base: three rounded bands.
    const double band_h = glass * 0.26;
    for (int i = 0; i < 3; ++i) {
        const double w = neck_w * (1.0 - 0.12 * i);
        const QRectF band(c.x() - w / 2, neck_bottom + i * band_h, w, band_h);
        p.setBrush(grey ? Grey_Ink : Bulb_Base);
        p.drawRoundedRect(band, band_h / 2, band_h / 2);
    }
    // Filament.
    QPainterPath wire;
    const double fy = c.y() + glass * 0.1;
    if (lit) {
        wire.moveTo(c.x() - glass * 0.35, neck_top);
        wire.lineTo(c.x() - glass * 0.35, fy);
        wire.cubicTo(c.x() - glass * 0.2, fy - glass * 0.45, c.x() + glass * 0.2, fy - glass * 0.45, c.x() + glass * 0.35, fy);
        wire.lineTo(c.x() + glass * 0.35, neck_top);
        p.setPen(QPen(grey ? Grey_Ink : Deep_Orange, line * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        wire.moveTo(c.x() - glass * 0.5, fy);
        for (int i = 1; i <= 4; ++i)
            wire.lineTo(c.x() - glass * 0.5 + i * glass * 0.25, fy + ((i % 2) ? -glass * 0.3 : glass * 0.15));
        p.setPen(QPen(grey ? Grey_Face : Light_Yellow.darker(110), line * 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(wire);
}

inline QPainterPath Gear_Path(const QPointF &c, double radius, int teeth)
{
    QPainterPath body;
    body.addEllipse(c, radius * 0.78, radius * 0.78);
    const double tooth_w = 2 * M_PI * radius * 0.78 / teeth * 0.5;
    for (int i = 0; i < teeth; ++i) {
        const double a = 360.0 * i / teeth;
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(a);
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-tooth_w / 2, -radius, tooth_w, radius * 0.4), tooth_w * 0.25, tooth_w * 0.25);
        body = body.united(t.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(c, radius * 0.3, radius * 0.3);
    return body.subtracted(hole);
}

// Two meshing gears: the warm-up.
inline void Draw_Gears(QPainter &p, const QRectF &r, const QColor &big, const QColor &small, const QColor &line)
{
    const double s = Short_Side(r);
    const double w = s * 0.05;
    p.setPen(QPen(line, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(big);
    p.drawPath(Gear_Path(QPointF(r.center().x() - s * 0.13, r.center().y() + s * 0.07), s * 0.34, 9));
    p.setBrush(small);
    p.drawPath(Gear_Path(QPointF(r.center().x() + s * 0.26, r.center().y() - s * 0.22), s * 0.21, 7));
}

// A tear-off calendar page with a coloured head, two rings and a big number.
inline void Draw_Calendar(QPainter &p, const QRectF &r, int number, const QColor &head, const QColor &page,
                          const QColor &ink)
{
    const double w = r.width(), h = r.height();
    const double line = qMin(w, h) * 0.05;
    const QRectF sheet = r.adjusted(line, h * 0.08, -line, -line);
    const double radius = w * 0.12;
    p.setPen(QPen(ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(page);
    p.drawRoundedRect(sheet, radius, radius);
    QPainterPath top;
    const double head_h = sheet.height() * 0.26;
    top.addRoundedRect(QRectF(sheet.left(), sheet.top(), sheet.width(), head_h * 2), radius, radius);
    QPainterPath clip;
    clip.addRect(QRectF(sheet.left(), sheet.top(), sheet.width(), head_h));
    p.setBrush(head);
    p.drawPath(top.intersected(clip));
    // Rings.
    p.setBrush(Paper);
    for (double fx : {0.3, 0.7}) {
        const QRectF ring(sheet.left() + sheet.width() * fx - line * 1.2, sheet.top() - h * 0.06, line * 2.4, head_h * 0.7);
        p.drawRoundedRect(ring, line, line);
    }
    p.setPen(ink);
    p.setFont(Font(sheet.height() * 0.56, true));
    p.drawText(QRectF(sheet.left(), sheet.top() + head_h, sheet.width(), sheet.height() - head_h), Qt::AlignCenter,
               QString::number(number));
}

// The cross over a covered place that is blocked, on the rules page and on the board alike,
// so that a child who sees no difference between their fills still tells it by its shape.
// Drawn for a cell of 27 pixels (the rules page's), and scaled with the cell.
inline void Draw_Blocked_Cross(QPainter &p, const QRectF &cell)
{
    constexpr double design_side = 27, inset = 8, width = 2.2;
    const double k = cell.width() / design_side;
    p.setPen(QPen(Brown, width * k, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(cell.topLeft() + QPointF(inset, inset) * k, cell.bottomRight() - QPointF(inset, inset) * k);
    p.drawLine(cell.topRight() + QPointF(-inset, inset) * k, cell.bottomLeft() + QPointF(inset, -inset) * k);
}

// A loudspeaker with sound waves, or crossed out when sounds are off.
inline void Draw_Speaker(QPainter &p, const QRectF &r, const QColor &body, const QColor &ink, bool muted,
                         const QColor &cross = Red)
{
    const double s = Short_Side(r);
    const QPointF c = r.center();
    const double line = s * 0.06;
    QPainterPath cone;
    cone.moveTo(c.x() - s * 0.36, c.y() - s * 0.12);
    cone.lineTo(c.x() - s * 0.2, c.y() - s * 0.12);
    cone.lineTo(c.x() + s * 0.02, c.y() - s * 0.32);
    cone.lineTo(c.x() + s * 0.02, c.y() + s * 0.32);
    cone.lineTo(c.x() - s * 0.2, c.y() + s * 0.12);
    cone.lineTo(c.x() - s * 0.36, c.y() + s * 0.12);
    cone.closeSubpath();
    p.setPen(QPen(ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    p.drawPath(cone);
    p.setBrush(Qt::NoBrush);
    if (!muted) {
        for (int i = 0; i < 2; ++i) {
            const double rad = s * (0.16 + 0.13 * i);
            p.drawArc(QRectF(c.x() + s * 0.02 - rad, c.y() - rad, 2 * rad, 2 * rad), -50 * 16, 100 * 16);
        }
    } else {
        p.setPen(QPen(cross, line * 1.3, Qt::SolidLine, Qt::RoundCap));
        const double x0 = c.x() + s * 0.12, x1 = c.x() + s * 0.38, y0 = c.y() - s * 0.13, y1 = c.y() + s * 0.13;
        p.drawLine(QPointF(x0, y0), QPointF(x1, y1));
        p.drawLine(QPointF(x0, y1), QPointF(x1, y0));
    }
}

// The game's motif: a short border of beads, circle, triangle, square, repeating.
inline void Draw_Bead(QPainter &p, const QPointF &c, double size, int kind, const QColor &fill, const QColor &line,
                      double line_width)
{
    p.setPen(QPen(line, line_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    const double h = size / 2;
    switch (kind % 3) {
    case 0:
        p.drawEllipse(c, h, h);
        break;
    case 1: {
        QPainterPath tri;
        tri.moveTo(c.x(), c.y() - h * 1.05);
        tri.lineTo(c.x() + h * 1.05, c.y() + h * 0.8);
        tri.lineTo(c.x() - h * 1.05, c.y() + h * 0.8);
        tri.closeSubpath();
        p.drawPath(tri);
        break;
    }
    default:
        p.drawRoundedRect(QRectF(c.x() - h * 0.85, c.y() - h * 0.85, h * 1.7, h * 1.7), h * 0.3, h * 0.3);
        break;
    }
}

// A row of `count` beads across `r`, strung on a thin line; `first` shifts the pattern.
inline void Draw_Bead_Row(QPainter &p, const QRectF &r, int count, int first = 0, double line_share = 0.1,
                          double bead_share = 0.72)
{
    const double step = r.width() / count;
    const double size = qMin(step * bead_share, r.height());
    const double line = size * line_share;
    p.setPen(QPen(Ink, line * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + step / 2, r.center().y()), QPointF(r.right() - step / 2, r.center().y()));
    for (int i = 0; i < count; ++i) {
        const int kind = (first + i) % 3;
        Draw_Bead(p, QPointF(r.left() + step * (i + 0.5), r.center().y()), size, kind,
                  Bead_Colours[size_t(kind)], Ink, line);
    }
}

// Largest font size up to `pixels` at which `text` fits `width`.
inline QFont Fitting_Font(const QString &text, double pixels, double width, bool bold = false,
                          const QString &family = Sans)
{
    QFont f = Font(pixels, bold, family);
    while (f.pixelSize() > 1 && QFontMetricsF(f).horizontalAdvance(text) > width)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// The program's mark: a rounded yellow-orange square holding a row of beads (two when tiny).
constexpr double Tiny_Mark = 24; // below this side the mark shows two beads, not three

inline void Draw_Mark(QPainter &p, const QRectF &r)
{
    const double s = Short_Side(r);
    const double line = qMax(1.0, s * 0.04);
    const QRectF body = r.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, Light_Yellow);
    shade.setColorAt(0.5, Yellow);
    shade.setColorAt(1, Orange);
    p.setPen(QPen(Deep_Orange.darker(130), line));
    p.setBrush(shade);
    p.drawRoundedRect(body, s * 0.22, s * 0.22);
    const int beads = s < Tiny_Mark ? 2 : 3;
    const double inset = s * (beads == 2 ? 0.1 : 0.05);
    const QRectF row(body.left() + inset, body.center().y() - s * 0.25, body.width() - 2 * inset, s * 0.5);
    Draw_Bead_Row(p, row, beads, 0, beads == 2 ? 0.06 : 0.08, 0.86);
}

// The program's name with its letters coloured in a repeating pattern, as a border would be.
inline void Draw_Name(QPainter &p, const QRectF &r, const QString &name, double pixels,
                      Qt::Alignment align = Qt::AlignCenter, bool outline = true)
{
    const QFont font = Fitting_Font(name, pixels, r.width() - pixels * 0.1, true);
    QPainterPath text;
    QFontMetricsF fm(font);
    const double width = fm.horizontalAdvance(name);
    double x = r.left();
    if (align & Qt::AlignHCenter)
        x = r.center().x() - width / 2;
    else if (align & Qt::AlignRight)
        x = r.right() - width;
    const double y = r.center().y() + (fm.ascent() - fm.descent()) / 2;
    for (int i = 0; i < name.size(); ++i) {
        QPainterPath letter;
        letter.addText(QPointF(x, y), font, name.mid(i, 1));
        if (outline) {
            p.setPen(QPen(Ink, pixels * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(letter);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Bead_Colours[size_t(i % 3)]);
        p.drawPath(letter);
        x += fm.horizontalAdvance(name.left(i + 1)) - fm.horizontalAdvance(name.left(i));
    }
}

} // namespace rytm::art
