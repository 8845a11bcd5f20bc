// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/artwork_draw.h"

#include "assets/artwork.h"
#include "assets/artwork_shapes.h"
#include "patterns/level_tables.h"

#include <QCoreApplication>

#include <functional>
#include <utility>
#include <vector>

namespace rytm {

namespace {

using namespace art;


// A picture of w x h logical pixels at s device pixels per logical pixel: drawn on in
// logical pixels, it holds the detail of the denser screen.
QImage Canvas(qreal s, int w, int h, QImage::Format format)
{
    // The size is rounded to whole device pixels, so a cell of 55 x 56 at 1.25 becomes 69 x 70
    // (68.75 is rounded up). The new image's memory is not initialised, so a caller must fill it
    // before painting on it.
    QImage image(qRound(w * s), qRound(h * s), format);
    // From here on a QPainter on the image works in logical pixels: the ratio scales whatever it
    // draws, which is why the drawing code below holds one set of measures for every density.
    image.setDevicePixelRatio(s);
    return image;
}

// The premultiplied format is the one QPainter blends into fastest. Pictures that leave with an
// alpha channel are converted to plain ARGB32 once their painting is over.
QImage Transparent(qreal s, int w, int h)
{
    QImage image = Canvas(s, w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// RGB32 has no alpha channel, so soft edges drawn on this canvas are blended into `fill` at once
// and the result covers whatever lies behind it.
QImage Opaque(qreal s, int w, int h, const QColor &fill)
{
    QImage image = Canvas(s, w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// --- Program icon ----------------------------------------------------------------------------
constexpr double Icon_Margin_Share = 0.03;

QImage Icon(qreal s, int size)
{
    // The margin is a share of the side, so the mark keeps its proportions at each size: 16 leaves
    // 0.48 pixels around a mark of 15.04, and 256 leaves 7.68 around one of 240.64.
    QImage image = Transparent(s, size, size);
    QPainter p(&image);
    Smooth(p);
    const double m = size * Icon_Margin_Share;
    Draw_Mark(p, QRectF(m, m, size - 2 * m, size - 2 * m));
    // The painter has to let go of the image before the image is moved from. The conversion on an
    // rvalue can then reuse the same memory, as both formats take 32 bits per pixel.
    p.end();
    return std::move(image).convertToFormat(QImage::Format_ARGB32);
}

// --- Logo ------------------------------------------------------------------------------------
constexpr int Logo_Width = 220, Logo_Height = 59;
const QRectF Logo_Mark(5, 6, 47, 47);
const QRectF Logo_Name(58, 4, 158, 36);
const QRectF Logo_Beads(62, 42, 150, 12);
constexpr double Logo_Name_Pixels = 29;
constexpr int Logo_Bead_Count = 12;

// The logo's measures count from its own corner, so the painter is moved to `at` first. Both the
// separate logo picture and the header of the help page draw it through here, and the restore lets
// the help page go on in page coordinates.
void Paint_Logo(QPainter &p, const QPointF &at)
{
    p.save();
    p.translate(at);
    Draw_Mark(p, Logo_Mark);
    Draw_Name(p, Logo_Name, Artwork_Texts().Name, Logo_Name_Pixels, Qt::AlignHCenter);
    Draw_Bead_Row(p, Logo_Beads, Logo_Bead_Count, 0, 0.12);
    p.restore();
}

// Draws only the foreground. The colour behind it is filled beforehand by Draw_Flat or
// Paint_Artwork, from the Back of the picture's entry in Flat_Pictures.
void Logo(QPainter &p)
{
    Smooth(p);
    Paint_Logo(p, QPointF(0, 0));
}

// --- Glyph strips ----------------------------------------------------------------------------
// A button image is drawn antialiased on a transparent canvas, then keyed: what stays (nearly)
// transparent becomes magenta, the transparent colour of a strip, and soft edge pixels are
// blended onto the colour the button stands on, so no magenta fringe shows.
constexpr int Key_Alpha = 72; // below this alpha a pixel becomes transparent
constexpr double Tile_Margin_X = 1.5, Tile_Margin_Y = 2.5;

using Glyph_Painter = std::function<void(QPainter &, const QRectF &tile, State)>;

// Turns an antialiased drawing into one without alpha. Each pixel takes one of two ways: below
// Key_Alpha it becomes the key colour, otherwise it is mixed with `backdrop` in proportion to its
// alpha. The result has the size and the density of `drawing`.
QImage Keyed(const QImage &drawing, const QColor &backdrop)
{
    QImage out(drawing.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(drawing.devicePixelRatio());
    // The blend below multiplies each channel by the alpha itself, so it needs colours that are
    // not premultiplied. With premultiplied ones the alpha would count twice and soft edges would
    // come out too dark.
    const QImage src = drawing.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(in[x]);
            // The limit itself is kept: alpha 71 turns transparent, alpha 72 is blended.
            if (a < Key_Alpha) {
                line[x] = Key_Magenta.rgb();
                continue;
            }
            // Adding 127 before the division rounds to the nearest value instead of down. For c =
            // 200 on b = 100 with a = 128 the sum is 38300, and (38300 + 127) / 255 gives 150. At
            // a = 255 the drawn colour comes out unchanged.
            const auto blend = [a](int c, int b) { return (c * a + b * (255 - a) + 127) / 255; };
            QRgb c = qRgb(blend(qRed(in[x]), backdrop.red()), blend(qGreen(in[x]), backdrop.green()),
                          blend(qBlue(in[x]), backdrop.blue()));
            // QColor::rgb and qRgb both set the alpha to 255, so comparing the whole values
            // compares the colours alone.
            if (c == Key_Magenta.rgb())
                c = qRgb(0xFE, 0x00, 0xFF); // a drawn pixel must never read as transparent
            line[x] = c;
        }
    }
    return out;
}

// The tile of a glyph in its image of `cell_width` x `height` layout pixels: a little in from
// the edges, and lower while the button is being pressed.
QRectF Glyph_Tile(int cell_width, int height, State state)
{
    // A cell of 55 x 56 gives a tile of 52 x 51 at (1.5, 2.5). Pressing moves the tile without
    // resizing it, and since the glyphs place their parts relative to the tile, the whole drawing
    // moves with it.
    QRectF tile(Tile_Margin_X, Tile_Margin_Y, cell_width - 2 * Tile_Margin_X, height - 2 * Tile_Margin_Y);
    if (state == State::Pressed)
        tile.translate(0, Short_Side(tile) * Pressed_Shift_Share + 0.5);
    return tile;
}

// Builds the strip one state at a time: the cell is cleared, painted in logical pixels, keyed, and
// copied into its place in device pixels. The images stand in the numeric order of State, which is
// also how Paint_Glyph reads its state number.
QImage Strip(qreal scale, int cell_width, int height, int spare_columns, const QColor &backdrop,
             const Glyph_Painter &paint)
{
    // Laid out in device pixels: the button cuts the strip into four equal images by its
    // own width, which a fractional scale must not make uneven.
    QImage cell = Transparent(scale, cell_width, height);
    // The cell's width is rounded first and then multiplied, so the images are equally wide. A
    // cell of 77 with one spare column at 1.5 gives 116 * 4 + 2 = 466 pixels; rounding the full
    // 309 * 1.5 instead would give 464, which leaves no room for the spare columns.
    QImage strip(cell.width() * State_Count + qRound(spare_columns * scale), cell.height(), QImage::Format_RGB32);
    // No image covers the spare columns, so this fill is what makes them read as transparent.
    strip.fill(Key_Magenta);
    // The strip still has a ratio of 1 while this painter is open, so the offsets given to
    // drawImage are device pixels. The real density is set only after painting ends.
    QPainter out(&strip);
    for (int s = 0; s < State_Count; ++s) {
        // One cell serves all the states in turn. Without clearing it, the tile of the state
        // before would show around a tile that has moved.
        cell.fill(Qt::transparent);
        QPainter p(&cell);
        Smooth(p);
        const State state = State(s);
        paint(p, Glyph_Tile(cell_width, height, state), state);
        // Painting must be finished before Keyed reads the cell's pixels.
        p.end();
        QImage keyed = Keyed(cell, backdrop);
        // Keyed hands on the density of the cell. Left at 1.5, an image of 116 pixels would be
        // drawn about 77 wide on the strip; at 1 each of its pixels lands on exactly one pixel of
        // the strip.
        keyed.setDevicePixelRatio(1);
        out.drawImage(s * cell.width(), 0, keyed);
    }
    out.end();
    strip.setDevicePixelRatio(scale);
    return strip;
}

// Only the released and latched faces differ from button to button. Disabled and pressed take the
// shared greys, whatever colours the caller passes.
QColor Face_For(State s, const QColor &released, const QColor &latched)
{
    switch (s) {
    case State::Released: return released;
    case State::Disabled: return Grey_Face;
    case State::Pressed: return Grey_Pressed;
    case State::Latched: return latched;
    }
    // Reached only by a value outside the four states, which a cast from int could produce; it is
    // shown as released.
    return released;
}

// Meant for the two grey states. For the others it would answer Grey_Ink as well, so the glyphs
// ask Is_Grey before they use it.
QColor Grey_Icon(State s)
{
    return s == State::Pressed ? Grey_Ink_Pressed : Grey_Ink;
}

// A pressed button counts as grey too, so most glyphs lose their colours while held down.
// Help_Glyph is an exception and makes its own choice.
bool Is_Grey(State s) { return s == State::Disabled || s == State::Pressed; }

// The icon area of a tile: a centred square a little smaller than the tile.
QRectF Icon_Box(const QRectF &tile, double share)
{
    // The side follows the shorter side of the tile, so the square fits for a share of up to 1.
    // The tile of 52 x 51 with a share of 0.72 gives a side of 36.72.
    const double side = Short_Side(tile) * share;
    return QRectF(tile.center().x() - side / 2, tile.center().y() - side / 2, side, side);
}

// These sizes are in layout pixels and describe one image, not the whole strip. They go into
// Glyph_Strips, where Glyph_Size reads them too.
constexpr int Start_Cell = 55, Menu_Glyph_Height = 56;
constexpr int Bulb_Cell = 56;
// The spare column follows the last image and belongs to no state: at scale 1 the strip is 4 * 77
// + 1 = 309 pixels wide.
constexpr int Warm_Cell = 77, Warm_Spare = 1;
constexpr int Level_Cell = 45;
constexpr int Help_Cell = 145, Help_Height = 43;
constexpr int Sound_Cell = 43;
constexpr double Icon_Share = 0.72;

// Only the released state shows the play sign. The other three show the stop sign, in grey while
// disabled or pressed and in dark red while latched.
void Start_Glyph(QPainter &p, const QRectF &t, State s)
{
    Draw_Tile(p, t, Face_For(s, Yellow, Orange));
    const QRectF box = Icon_Box(t, Icon_Share);
    if (s == State::Released)
        Draw_Play(p, box.translated(box.width() * 0.04, 0), Green);
    else
        Draw_Stop(p, box, Is_Grey(s) ? Grey_Icon(s) : Dark_Red);
}

// Know_Glyph and NoKnow_Glyph are a pair: the same bulb at the same share of the tile, passed
// `true` here and `false` there, on faces of different colours.
void Know_Glyph(QPainter &p, const QRectF &t, State s)
{
    Draw_Tile(p, t, Face_For(s, Bulb_Glow, Orange));
    Draw_Bulb(p, Icon_Box(t, 0.92), true, Is_Grey(s), s == State::Latched ? White : Deep_Orange);
}

void NoKnow_Glyph(QPainter &p, const QRectF &t, State s)
{
    Draw_Tile(p, t, Face_For(s, Brown, Dark_Red));
    Draw_Bulb(p, Icon_Box(t, 0.92), false, Is_Grey(s));
}

constexpr double Warm_Label_Pixels = 10;
constexpr double Warm_Icon_Share = 1.0; // gears fill the height above the caption
constexpr double Warm_Label_Inset = 8; // room left and right of the caption
constexpr double Warm_Label_Share = 0.26; // of the tile height, at the bottom

// The latched state shows the play sign with the Scored caption. The other three show gears with
// the Warm_Up caption, so a disabled or pressed button always has the warm-up picture.
void Warm_Play_Glyph(QPainter &p, const QRectF &t, State s)
{
    Draw_Tile(p, t, Face_For(s, Yellow, Orange));
    // On the tile of 74 x 51 the caption is 13.26 high and ends 1 above the bottom edge. The
    // picture gets the height that remains below a gap of 2 at the top, 35.74, which is also the
    // side of its square.
    const QRectF label(t.left(), t.bottom() - t.height() * Warm_Label_Share - 1, t.width(), t.height() * Warm_Label_Share);
    const QRectF art(t.left(), t.top() + 2, t.width(), t.height() - label.height() - 2);
    const QRectF box = Icon_Box(art, Warm_Icon_Share);
    if (s == State::Latched)
        Draw_Play(p, box, Green);
    else if (Is_Grey(s))
        Draw_Gears(p, box, Grey_Face.darker(115), Grey_Face.darker(105), Grey_Icon(s));
    else
        Draw_Gears(p, box, Orange, Light_Yellow, Ink);
    p.setPen(Is_Grey(s) ? Grey_Icon(s) : Ink);
    // Kept in a named variable because `wider` below refers to a string inside it; a temporary
    // would be gone before the font is chosen.
    const R_Artwork_Texts texts = Artwork_Texts();
    const QString caption = s == State::Latched ? texts.Scored : texts.Warm_Up;
    // One size for both captions, so that the lettering does not jump when the mode changes.
    const QFontMetricsF full(Font(Warm_Label_Pixels, true, Sans_Condensed));
    // The wider caption is found at the full size and alone decides the font, so the narrower one
    // fits as well. The room is the tile's width less the inset, here 74 - 8 = 66. When both are
    // equally wide, either gives the same result.
    const QString &wider =
        full.horizontalAdvance(texts.Scored) > full.horizontalAdvance(texts.Warm_Up) ? texts.Scored : texts.Warm_Up;
    p.setFont(Fitting_Font(wider, Warm_Label_Pixels, t.width() - Warm_Label_Inset, true, Sans_Condensed));
    p.drawText(label, Qt::AlignCenter, caption);
}

// Level buttons: the page head tells the theme (fruit, vegetables, animals, figures).
const std::array<QColor, 7> Level_Heads{Red, Red, Green, Green, Deep_Orange, Deep_Orange, Blue};

// `level` counts from 0 while the number on the page counts from 1. It indexes Level_Heads without
// a bounds check, so that table needs an entry for each of the Level_Buttons: 0 and 1 are red, 2
// and 3 green, 4 and 5 deep orange, 6 blue.
void Level_Glyph(QPainter &p, const QRectF &t, State s, int level)
{
    Draw_Tile(p, t, Face_For(s, Paper.darker(104), Orange));
    const QRectF page = t.adjusted(t.width() * 0.12, t.height() * 0.08, -t.width() * 0.12, -t.height() * 0.08);
    const QColor head = Is_Grey(s) ? Grey_Icon(s) : Level_Heads[size_t(level)];
    const QColor sheet = s == State::Latched ? Light_Yellow : (Is_Grey(s) ? Grey_Face.lighter(112) : Paper);
    Draw_Calendar(p, page, level + 1, head, sheet, Is_Grey(s) ? Grey_Icon(s) : Ink);
}

// A question mark in a circle: the help sign.
void Draw_Question_Badge(QPainter &p, const QRectF &r, const QColor &fill, const QColor &ink)
{
    // The circle and its line stay inside the square: the radius of 0.45 plus half the line of
    // 0.07 makes 0.485 of the side, just under half. With a side of 36 that is 17.46 of the 18
    // available.
    const double s = Short_Side(r);
    p.setPen(QPen(ink, s * 0.07));
    p.setBrush(fill);
    p.drawEllipse(r.center(), s * 0.45, s * 0.45);
    p.setPen(ink);
    p.setFont(Font(s * 0.68, true));
    p.drawText(r.translated(0, s * 0.02), Qt::AlignCenter, Artwork_Texts().Question_Sign);
}

constexpr double Help_Text_Pixels = 21;
constexpr double Help_Text_Inset = 4; // room left and right of the caption

// Face_For is not used here because a pressed help button turns dark blue and keeps its coloured
// badge and white caption. Only the disabled state is grey.
void Help_Glyph(QPainter &p, const QRectF &t, State s)
{
    const QColor face = s == State::Released ? Blue : s == State::Pressed ? Dark_Blue : s == State::Latched ? Orange : Grey_Face;
    Draw_Tile(p, t, face);
    // The badge is measured by the tile's height alone, and the caption takes what is left to its
    // right. On the tile of 142 x 38 the badge ends 34.2 from the left, so the caption gets 107.8,
    // less the inset for its font.
    const QRectF badge(t.left() + t.height() * 0.18, t.top() + t.height() * 0.14, t.height() * 0.72, t.height() * 0.72);
    const bool grey = s == State::Disabled;
    Draw_Question_Badge(p, badge, grey ? Grey_Face.lighter(110) : Yellow, grey ? Grey_Ink : Ink);
    p.setPen(grey ? Grey_Ink : White);
    const QRectF caption(badge.right(), t.top(), t.right() - badge.right(), t.height());
    const QString rules = Artwork_Texts().Rules;
    p.setFont(Fitting_Font(rules, Help_Text_Pixels, caption.width() - Help_Text_Inset, true));
    p.drawText(caption, Qt::AlignCenter, rules);
}

const QColor Muted_Face(0xF6, 0xB8, 0xA8);

// Latched stands for the sound being off: it takes the muted face, and the speaker gets `true` and
// dark red for its mark.
void Sound_Glyph(QPainter &p, const QRectF &t, State s)
{
    Draw_Tile(p, t, Face_For(s, Light_Blue, Muted_Face));
    const QRectF box = Icon_Box(t, 0.86);
    if (Is_Grey(s))
        Draw_Speaker(p, box, Grey_Face.lighter(110), Grey_Icon(s), false);
    else
        Draw_Speaker(p, box, Yellow, Ink, s == State::Latched, Dark_Red);
}

// --- Ornamental band under the playing area ------------------------------------------------
constexpr int Graph_Width = 794, Graph_Height = 194;
const QColor Graph_Calm(0xFC, 0xE4, 0xB8); // behind the badge and the buttons
const QColor Graph_Row_Back(0xF9, 0xD3, 0x93);
constexpr int Graph_Top_Rows_Height = 58;    // hidden by the results bar in the scored game
constexpr int Graph_Bottom_Rows_Top = 172;
constexpr int Graph_Triangle_Width = 26;
constexpr int Graph_Triangle_Height = 16;
constexpr int Graph_Block_Width = 13;
constexpr int Graph_Block_Height = 8;
constexpr int Graph_Gap = 4;
const std::array<QColor, 3> Graph_Colours{Orange, Deep_Orange, Yellow};
// The faint motif between the badge and the buttons.
const QRectF Graph_Motif(120, 112, 420, 40);
constexpr int Graph_Motif_Beads = 12;
constexpr double Graph_Motif_Opacity = 0.35;

// Draws a row across the whole band. A non-zero `shift` moves it right by half a triangle and also
// moves the order of colours on, so two rows with different shifts do not line up.
void Triangle_Row(QPainter &p, double y, bool pointing_down, int shift)
{
    p.setPen(QPen(Deep_Orange.darker(130), 1));
    // Starting at -1 covers the gap that a shifted row would leave at the left edge, where its
    // first whole triangle begins at 13. The last index is 31, as 32 * 26 is past 794 + 26.
    for (int i = -1; i * Graph_Triangle_Width < Graph_Width + Graph_Triangle_Width; ++i) {
        const double x = i * Graph_Triangle_Width + (shift ? Graph_Triangle_Width / 2.0 : 0);
        QPainterPath tri;
        const double tip = pointing_down ? y + Graph_Triangle_Height : y;
        const double base = pointing_down ? y : y + Graph_Triangle_Height;
        tri.moveTo(x, base);
        tri.lineTo(x + Graph_Triangle_Width, base);
        tri.lineTo(x + Graph_Triangle_Width / 2.0, tip);
        tri.closeSubpath();
        // The 3 keeps the index from going negative: for i = -1 without a shift it is 2, whereas
        // -1 % 3 is -1 in C++ and would turn into a huge size_t.
        p.setBrush(Graph_Colours[size_t((i + 3 + shift) % 3)]);
        p.drawPath(tri);
    }
}

// Unlike in Triangle_Row, `shift` changes only which colour comes first; the blocks keep their
// places. They repeat every 17 pixels.
void Block_Row(QPainter &p, double y, int shift)
{
    p.setPen(QPen(Deep_Orange.darker(130), 1));
    const int step = Graph_Block_Width + Graph_Gap;
    for (int i = 0; i * step < Graph_Width; ++i) {
        p.setBrush(Graph_Colours[size_t((i + shift) % 3)]);
        // The half pixels put the centre of the one-pixel line on pixel centres at scale 1, where
        // it is sharp.
        p.drawRoundedRect(QRectF(i * step + 1.5, y + 0.5, Graph_Block_Width, Graph_Block_Height), 2, 2);
    }
}

// The two groups are placed separately because the help page uses only the bottom one, at another
// height.
void Paint_Graph_Rows(QPainter &p, double top_rows_y, double bottom_rows_y, bool with_top)
{
    if (with_top) {
        p.fillRect(QRectF(0, top_rows_y, Graph_Width, Graph_Top_Rows_Height), Graph_Row_Back);
        Triangle_Row(p, top_rows_y, true, 0);
        Block_Row(p, top_rows_y + Graph_Triangle_Height + Graph_Gap, 1);
        // With the group at 0, the rows start at 0, 20, 34 and 49 within its 58 pixels. The last
        // two are counted from the bottom, so a change of Graph_Top_Rows_Height moves them but not
        // the first two.
        Triangle_Row(p, top_rows_y + Graph_Top_Rows_Height - Graph_Triangle_Height - Graph_Gap * 2, false, 1);
        Block_Row(p, top_rows_y + Graph_Top_Rows_Height - Graph_Block_Height - 1, 2);
    }
    p.fillRect(QRectF(0, bottom_rows_y, Graph_Width, Graph_Height - Graph_Bottom_Rows_Top), Graph_Row_Back);
    Block_Row(p, bottom_rows_y + 2, 0);
    // With the group at 172 these triangles run from 183 to 199, past the picture's height of 194.
    // The image's edge cuts them off, and the help page sets a clip for the same purpose.
    Triangle_Row(p, bottom_rows_y + Graph_Block_Height + Graph_Gap - 1, false, 0);
}

void Graph(QPainter &p)
{
    Smooth(p);
    Paint_Graph_Rows(p, 0, Graph_Bottom_Rows_Top, true);
    // The opacity comes after the rows so that only the beads are faint. It is not reset here:
    // Paint_Artwork restores its caller's painter, and Draw_Flat discards its own.
    p.setOpacity(Graph_Motif_Opacity);
    Draw_Bead_Row(p, Graph_Motif, Graph_Motif_Beads, 0, 0.06);
}

// --- Footer --------------------------------------------------------------------------------
constexpr int Rights_Width = 796, Rights_Height = 17;
constexpr double Rights_Pixels = 10.5;
constexpr int Rights_Shown_Width = 788; // the window shows this much of the strip

void All_Rights(QPainter &p)
{
    Smooth(p);
    p.setPen(Light_Yellow);
    const QString rights = Artwork_Texts().Rights;
    p.setFont(Fitting_Font(rights, Rights_Pixels, Rights_Shown_Width));
    // Centred in the 788 pixels that are shown, not in the full 796, so the text has its middle at
    // 394. Its font is fitted to the same width, and none of it falls into the hidden end.
    p.drawText(QRectF(0, 0, Rights_Shown_Width, Rights_Height), Qt::AlignCenter, rights);
}

// --- Badge ---------------------------------------------------------------------------------
constexpr int Badge_Size = 70;

// All measures are shares of the shorter side, so the same drawing serves the separate picture of
// 70 pixels and the one of 56 on the help page.
void Paint_Badge(QPainter &p, const QRectF &r)
{
    const double s = Short_Side(r);
    const double line = s * 0.04;
    // A line is drawn half on each side of its path. Moving the body in by half the line keeps the
    // frame within `r`: for 70 the line is 2.8 and the body starts at 1.4.
    const QRectF body = r.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, Light_Blue);
    shade.setColorAt(1, Blue);
    p.setPen(QPen(Dark_Blue, line));
    p.setBrush(shade);
    p.drawRoundedRect(body, s * 0.18, s * 0.18);
    p.setPen(QPen(White, line * 0.8));
    p.setBrush(Qt::NoBrush);
    const double inset = s * 0.07;
    p.drawRoundedRect(body.adjusted(inset, inset, -inset, -inset), s * 0.13, s * 0.13);
    // Two rows of beads with the second shifted: a pattern to work out.
    Draw_Bead_Row(p, QRectF(body.left() + s * 0.14, body.top() + s * 0.16, s * 0.66, s * 0.2), 3, 0, 0.12);
    Draw_Bead_Row(p, QRectF(body.left() + s * 0.14, body.top() + s * 0.4, s * 0.66, s * 0.2), 3, 1, 0.12);
    p.setPen(White);
    const QString name = Artwork_Texts().Name;
    // Three insets are taken off so that the name stays clear of the inner white frame: for 70
    // that leaves 67.2 - 14.7 = 52.5.
    p.setFont(Fitting_Font(name, s * 0.15, body.width() - 3 * inset, true, Sans_Condensed));
    p.drawText(QRectF(body.left(), body.top() + s * 0.62, body.width(), s * 0.24), Qt::AlignCenter, name);
}

QImage Badge(qreal s)
{
    QImage image = Transparent(s, Badge_Size, Badge_Size);
    QPainter p(&image);
    Smooth(p);
    Paint_Badge(p, QRectF(0, 0, Badge_Size, Badge_Size));
    p.end();
    return std::move(image).convertToFormat(QImage::Format_ARGB32);
}

// --- Answer signs --------------------------------------------------------------------------
constexpr int Sign_Width = 46, Sign_Height = 38;
constexpr double Sign_Outline = 9.5, Sign_Stroke = 6;

// Draws the tick when `right` is true and the cross otherwise. The points leave room for half of
// the wide outline, 4.75, on every side of the 46 x 38 canvas.
QImage Answer_Sign(qreal s, bool right)
{
    QImage image = Transparent(s, Sign_Width, Sign_Height);
    QPainter p(&image);
    Smooth(p);
    QPainterPath path;
    if (right) {
        path.moveTo(8, 20);
        path.lineTo(18, 30);
        path.lineTo(38, 7);
    } else {
        path.moveTo(11, 7);
        path.lineTo(35, 31);
        // A new start, not a line: the cross is two separate strokes, and a lineTo here would join
        // their ends.
        path.moveTo(35, 7);
        path.lineTo(11, 31);
    }
    const QColor fill = right ? Yellow : Brown;
    p.setBrush(Qt::NoBrush);
    // The path is stroked twice, the wide dark pen first and the narrow coloured one over it. What
    // remains visible of the first is a rim of (9.5 - 6) / 2 = 1.75 on each side; in the other
    // order it would cover the colour.
    p.setPen(QPen(right ? Deep_Orange.darker(140) : Ink, Sign_Outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(fill, Sign_Stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.end();
    return std::move(image).convertToFormat(QImage::Format_ARGB32);
}

// --- Gradient strips -----------------------------------------------------------------------
constexpr int NoHide_Width = 793, NoHide_Height = 25; // under the white title of the uncovered strip
constexpr int Navig_Width = 794, Navig_Height = 16;   // under the white numbers of the strip cells

void Gradient(QPainter &p, int w, int h, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(0, 0, w, h), g);
    // A light top edge and a darker bottom edge make the strip read as a bar.
    p.fillRect(QRect(0, 0, w, 1), top.lighter(115));
    // The edge rows are painted over the gradient, so they must come after it. They are one layout
    // pixel high and therefore grow thicker with the density.
    p.fillRect(QRect(0, h - 1, w, 1), bottom.darker(120));
}

// --- Question mark -------------------------------------------------------------------------
constexpr int Question_Size = 36;

QImage Question_Mark(qreal s)
{
    QImage image = Transparent(s, Question_Size, Question_Size);
    QPainter p(&image);
    Smooth(p);
    Draw_Question_Badge(p, QRectF(0, 0, Question_Size, Question_Size), Yellow, Ink);
    p.end();
    return std::move(image).convertToFormat(QImage::Format_ARGB32);
}

// --- Splash --------------------------------------------------------------------------------
constexpr int Splash_Width = 800, Splash_Height = 150;
const QRectF Splash_Mark(28, 18, 112, 112);
const QRectF Splash_Name(170, 14, 600, 74);
constexpr double Splash_Name_Pixels = 64;
const QRectF Splash_Subtitle(172, 86, 600, 28);
constexpr double Splash_Subtitle_Pixels = 21;
const QRectF Splash_Beads(176, 118, 590, 20);
constexpr int Splash_Bead_Count = 24;

QImage Splash(qreal s)
{
    QImage image = Transparent(s, Splash_Width, Splash_Height);
    // This replaces the transparent background with the window's colour before anything is drawn,
    // so the soft edges of the mark and the lettering blend into that colour.
    image.fill(Window_Colour);
    QPainter p(&image);
    Smooth(p);
    Draw_Mark(p, Splash_Mark);
    Draw_Name(p, Splash_Name, Artwork_Texts().Name, Splash_Name_Pixels, Qt::AlignLeft);
    p.setPen(Ink);
    const QString subtitle = Artwork_Texts().Subtitle;
    p.setFont(Fitting_Font(subtitle, Splash_Subtitle_Pixels, Splash_Subtitle.width()));
    p.drawText(Splash_Subtitle, Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    Draw_Bead_Row(p, Splash_Beads, Splash_Bead_Count, 0, 0.1);
    // The painter must end first, since the conversion below takes over the image and needs to be
    // its only user to work in place.
    p.end();
    // In place: a copy would hold the picture twice while the window is built.
    return std::move(image).convertToFormat(QImage::Format_ARGB32);
}

// --- Help picture --------------------------------------------------------------------------
constexpr int Help_Width = 795, Help_Height_Px = 568;
const QColor Help_Back(0xFF, 0xF8, 0xE4);
constexpr int Help_Header_Height = 66;
const QPointF Help_Logo_At(16, 4);
const QRectF Help_Title(250, 0, 530, Help_Header_Height);
constexpr double Help_Title_Pixels = 38;
constexpr double Help_Body_Pixels = 14;
constexpr double Help_Step_Pixels = 14;
constexpr int Help_Left = 28, Help_Right = 28;
// A goal line may reach halfway into the right margin, as the Polish goal does.
constexpr int Help_Intro_Room = Help_Width - Help_Left - Help_Right / 2;
constexpr int Help_Intro_Top = 76, Help_Intro_Line = 21;
// Nine steps of 33 put the last one at 152 + 8 * 33 = 416, and with its icon of 27 it ends at 443,
// above the closing line at 452. A further step would run into that line.
constexpr int Help_Steps_Top = 152, Help_Step_Line = 33;
constexpr int Help_Step_Icon = 27;
constexpr int Help_Number_Width = 26;
// The lower parts are stacked by hand: the closing line takes 452 to 476, the band 482 to 546 and
// the footer 548 to 568, the picture's full height. Changing one means moving those below it.
constexpr int Help_Close_Top = 452, Help_Close_Height = 24;
constexpr double Help_Close_Pixels = 16;
constexpr int Help_Band_Top = 482, Help_Band_Height = 64;
constexpr int Help_Badge_Size = 56;
constexpr int Help_Footer_Top = 548, Help_Footer_Height = 20;
constexpr double Help_Footer_Pixels = 11;

// Names the pictures for Paint_Step_Icon. Gears is the first value and thus zero, so if
// Rules_Steps grew without a new entry in Help_Step_Icons, the added step would silently show
// gears.
enum class Step_Icon { Gears, Calendar, Play, Covered, Pick, Scored, Blocked, Lit_Bulb, Dark_Bulb };

// The picture beside each step of the rules, in the order of the steps' texts.
constexpr std::array<Step_Icon, Rules_Steps> Help_Step_Icons{
    Step_Icon::Gears,   Step_Icon::Calendar, Step_Icon::Play,     Step_Icon::Covered,   Step_Icon::Pick,
    Step_Icon::Scored,  Step_Icon::Blocked,  Step_Icon::Lit_Bulb, Step_Icon::Dark_Bulb,
};

const QColor Cell_Free(0xD7, 0xE1, 0xE1);    // a covered place that can be uncovered
const QColor Cell_Blocked(0xFC, 0xE9, 0x9A); // a covered place that is blocked
const QColor Cell_Frame(0xBB, 0xBB, 0xBB);

void Draw_Cell(QPainter &p, const QRectF &r, const QColor &fill)
{
    p.setPen(QPen(Cell_Frame, 1.2));
    p.setBrush(fill);
    // The inset of 1 leaves room for half the frame line, 0.6, so the cell stays within `r`.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.width() * 0.18, r.width() * 0.18);
}

// The icons repeat colours of the real buttons: gears on yellow and play on orange are the two
// modes of Warm_Play_Glyph, play on yellow is the released Start_Glyph, and the bulbs have the
// faces of Know_Glyph and NoKnow_Glyph. Those colours are written out again here, so a change to a
// button has to be made in both places.
void Paint_Step_Icon(QPainter &p, const QRectF &r, Step_Icon icon)
{
    switch (icon) {
    case Step_Icon::Gears:
        Draw_Tile(p, r, Yellow);
        Draw_Gears(p, Icon_Box(r, 0.9), Orange, Light_Yellow, Ink);
        break;
    case Step_Icon::Calendar:
        Draw_Calendar(p, r.adjusted(2, 0, -2, 0), 1, Red, Paper, Ink);
        break;
    case Step_Icon::Play:
        Draw_Tile(p, r, Yellow);
        Draw_Play(p, Icon_Box(r, Icon_Share), Green);
        break;
    case Step_Icon::Covered:
        Draw_Cell(p, r, Cell_Free);
        break;
    case Step_Icon::Pick: {
        Draw_Cell(p, r, Panel_Colour);
        Draw_Bead(p, r.center(), r.width() * 0.5, 0, Red, Ink, 1.2);
        break;
    }
    case Step_Icon::Scored:
        Draw_Tile(p, r, Orange);
        Draw_Play(p, Icon_Box(r, Icon_Share), Green);
        break;
    case Step_Icon::Blocked:
        Draw_Cell(p, r, Cell_Blocked);
        Draw_Blocked_Cross(p, r);
        break;
    case Step_Icon::Lit_Bulb:
        Draw_Tile(p, r, Bulb_Glow);
        Draw_Bulb(p, r, true);
        break;
    case Step_Icon::Dark_Bulb:
        Draw_Tile(p, r, Brown);
        Draw_Bulb(p, r, false);
        break;
    }
}

// A bold lead-in and its text on one line, both made smaller together when they would not
// fit `width`.
void Draw_Rich_Line(QPainter &p, const QPointF &at, const QString &bold, const QString &text, double pixels,
                    double width, const QColor &bold_colour)
{
    // `at` is the left end of the baseline, not a corner. The loop needs fonts sized in pixels:
    // QFont::pixelSize is -1 for a font sized in points, and then nothing would be made smaller.
    QFont b = Font(pixels, true), r = Font(pixels);
    while (r.pixelSize() > 1 &&
           QFontMetricsF(b).horizontalAdvance(bold) + QFontMetricsF(r).horizontalAdvance(text) > width) {
        // Both fonts lose one pixel per round, so they keep matching each other. The loop stops at
        // a size of 1 even if the line is still too wide, so it ends for any width.
        b.setPixelSize(b.pixelSize() - 1);
        r.setPixelSize(r.pixelSize() - 1);
    }
    p.setFont(b);
    p.setPen(bold_colour);
    p.drawText(at, bold);
    p.setFont(r);
    p.setPen(Ink);
    // The text starts where the lead-in's advance ends, and the gap between them is the space at
    // the end of the lead-in itself. An empty lead-in has no advance, so its text starts at the
    // left margin.
    p.drawText(at + QPointF(QFontMetricsF(b).horizontalAdvance(bold), 0), text);
}

// Draws the page from top to bottom on a background that is already filled. The places are fixed
// and do not depend on the length of the texts; a long text gets a smaller font instead.
void Help(QPainter &p)
{
    Smooth(p);

    // Header: the logo and "Zasady".
    p.fillRect(QRectF(0, 0, Help_Width, Help_Header_Height), Menu_Colour);
    // The logo is 59 high and starts at 4, so it ends at 63, exactly where the orange line under
    // the header begins.
    Paint_Logo(p, Help_Logo_At);
    p.setPen(Deep_Orange.darker(120));
    // Fetched once for the whole page, since each call looks up and builds all the texts again.
    const R_Artwork_Texts texts = Artwork_Texts();
    p.setFont(Fitting_Font(texts.Rules, Help_Title_Pixels, Help_Title.width(), true));
    p.drawText(Help_Title, Qt::AlignCenter, texts.Rules);
    p.fillRect(QRectF(0, Help_Header_Height - 3, Help_Width, 3), Orange);

    // Goal and task.
    for (size_t i = 0; i < texts.Intro.size(); ++i)
        Draw_Rich_Line(p, QPointF(Help_Left, Help_Intro_Top + Help_Intro_Line * (i + 0.7)),
                       texts.Intro[i].Bold, texts.Intro[i].Text, Help_Body_Pixels,
                       Help_Intro_Room, Deep_Orange.darker(130));

    // The nine steps, each with a small picture of the control it names.
    for (size_t i = 0; i < texts.Steps.size(); ++i) {
        // The number, the icon and the text of a step share this top and the height of 27, so
        // centring each of them vertically puts them on one line.
        const double top = Help_Steps_Top + Help_Step_Line * double(i);
        const QRectF number(Help_Left, top, Help_Number_Width, Help_Step_Icon);
        p.setPen(Qt::NoPen);
        p.setBrush(Bead_Colours[i % 3]);
        p.drawEllipse(number.center(), Help_Step_Icon * 0.42, Help_Step_Icon * 0.42);
        p.setPen(White);
        p.setFont(Font(Help_Step_Pixels, true));
        p.drawText(number, Qt::AlignCenter, QString::number(i + 1));
        const QRectF icon(Help_Left + Help_Number_Width + 10, top, Help_Step_Icon, Help_Step_Icon);
        // The text and its picture are found by the same index, so reordering the steps in
        // Artwork_Texts means reordering Help_Step_Icons too.
        Paint_Step_Icon(p, icon, Help_Step_Icons[i]);
        p.setPen(Ink);
        // The icon spans 64 to 91, so the text starts at 103 and has 664 pixels up to the right
        // margin. A longer translation is fitted to that width by its font.
        const QRectF line(icon.right() + 12, top, Help_Width - icon.right() - 12 - Help_Right, Help_Step_Icon);
        p.setFont(Fitting_Font(texts.Steps[i], Help_Step_Pixels, line.width()));
        p.drawText(line, Qt::AlignVCenter | Qt::AlignLeft, texts.Steps[i]);
    }

    // Closing line.
    p.setPen(Dark_Red);
    p.setFont(Fitting_Font(texts.Close, Help_Close_Pixels, Help_Width, true));
    p.drawText(QRectF(0, Help_Close_Top, Help_Width, Help_Close_Height), Qt::AlignCenter,
               texts.Close);

    // Decorative band with the badge.
    p.save();
    // The clip is set in page coordinates, before the painter is moved. It cuts off the triangles,
    // which would otherwise reach 5 pixels below the band.
    p.setClipRect(QRectF(0, Help_Band_Top, Help_Width, Help_Band_Height));
    p.fillRect(QRectF(0, Help_Band_Top, Help_Width, Help_Band_Height), Graph_Calm);
    // Moves the rows so that they end with the band: 482 - 172 + 64 - 22 = 352, which puts the
    // group's top of 172 at 524 and its end at 546.
    p.translate(0, Help_Band_Top - Graph_Bottom_Rows_Top + Help_Band_Height - (Graph_Height - Graph_Bottom_Rows_Top));
    Paint_Graph_Rows(p, 0, Graph_Bottom_Rows_Top, false);
    p.restore();
    p.save();
    // This time the painter is moved first, so the clip and the rows count from the top of the
    // band. The clip covers the same area of the page as before.
    p.translate(0, Help_Band_Top);
    p.setClipRect(QRectF(0, 0, Help_Width, Help_Band_Height));
    Block_Row(p, 2, 1);
    Triangle_Row(p, Graph_Block_Height + Graph_Gap - 1, true, 1);
    p.restore();
    const double badge_top = Help_Band_Top + (Help_Band_Height - Help_Badge_Size) / 2.0;
    // Drawn after the rows, so it lies on top of them. It is 8 shorter than the band, which leaves
    // 4 above and below.
    Paint_Badge(p, QRectF((Help_Width - Help_Badge_Size) / 2.0, badge_top, Help_Badge_Size, Help_Badge_Size));

    // Footer.
    p.fillRect(QRectF(0, Help_Footer_Top, Help_Width, Help_Footer_Height), Result_Colour);
    p.setPen(Light_Yellow);
    p.setFont(Fitting_Font(texts.Rules_Footer, Help_Footer_Pixels, Help_Width));
    p.drawText(QRectF(0, Help_Footer_Top, Help_Width, Help_Footer_Height), Qt::AlignCenter,
               texts.Rules_Footer);
}

// A text of the pictures in the language of the translators installed; the Polish itself
// where there are none, as when tools/make_artwork draws the shipped files.
QString Artwork_Text(const char *polish)
{
    // QCoreApplication::translate gives back the source text when it finds no translation. The
    // context must be the same word as in the QT_TRANSLATE_NOOP marks below, which let the
    // translation tools collect the texts; otherwise the lookup would miss them.
    return QCoreApplication::translate("Artwork", polish);
}

} // namespace

// Looks the texts up afresh at each call and keeps nothing, so a picture drawn after a change of
// translators has the new words without anything being reset.
R_Artwork_Texts Artwork_Texts()
{
    // The values are matched to the fields by position alone. Two texts swapped here would still
    // compile and end up in each other's pictures. The name and the question sign bypass
    // translation, so pictures with no other text are the same in every language.
    return {
        QStringLiteral("Rytmownik"),
        Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "ROZGRZEWKA")),
        Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "ROZGRYWKA")),
        Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Zasady")),
        QStringLiteral("?"),
        Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "gra o szlaczkach dla dzieci")),
        // The program's own rights line: no third-party names (they are credited in art/CREDITS.md).
        Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "© Autorzy programu Rytmownik · wolne oprogramowanie · gra o szlaczkach dla dzieci")),
        {{
            {Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Cel gry: ")),
             Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "odkryć, jak zbudowany jest szlaczek, czyli jakie obrazki i w jakiej kolejności się w nim powtarzają."))},
            {Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Zadanie: ")),
             Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "odpowiedzieć na pytania, jaki obrazek stoi na wskazanym miejscu szlaczka."))},
            {QString(), Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Im mniej miejsc odkryjesz, tym lepszy wynik!"))},
        }},
        {
            Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Zacznij od ROZGRZEWKI: w niej pytania widać od razu.")),
            Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Wybierz poziom gry od 1 do 7: owoce, warzywa, zwierzęta albo postacie.")),
            Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Naciśnij przycisk Start, aby rozpocząć grę.")),
            Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Klikaj zakryte miejsca szlaczka, aby je odkryć. Suwakiem przesuwasz szlaczek.")),
            Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Odpowiadaj, klikając w górnym pasku odkryty obrazek, który stoi na miejscu z pytania.")),
            Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Gdy już umiesz, przejdź do ROZGRYWKI: wtedy liczy się Twój wynik.")),
            Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Uważaj na zablokowane miejsca: odkrycie miejsca może zablokować jego sąsiadów.")),
            Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Gdy znasz już regułę szlaczka, naciśnij zapaloną żarówkę i odpowiadaj na pytania.")),
            Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Druga żarówka pozwala wrócić do odkrywania, ale wtedy wynik nie zostanie zapisany.")),
        },
        Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Kliknij, aby zamknąć")),
        Artwork_Text(QT_TRANSLATE_NOOP("Artwork", "Rytmownik · gra o szlaczkach dla dzieci · wolne oprogramowanie")),
    };
}

namespace {

using Artwork_Painter = std::function<QImage(qreal scale)>;

// A glyph strip: four images of `Width` x `Height` layout pixels side by side (and spare
// columns after them), each drawn by `Paint` in its tile, keyed on the colour the button
// stands on.
struct R_Glyph_Strip {
    int Width;
    int Height;
    // Given in layout pixels; Strip scales and rounds them separately from the cell's width.
    int Spare_Columns;
    // Used only when a strip image is keyed. Paint_Glyph does not need it, as it blends straight
    // onto what is already there.
    QColor Backdrop;
    // Gets a painter that Strip or Paint_Glyph has already passed to Smooth, so the glyphs do not
    // do so themselves.
    Glyph_Painter Paint;
};

// A picture of one colour behind what `Paint` draws on it, in layout pixels.
struct R_Flat_Picture {
    int Width;
    int Height;
    QColor Back;
    // Gets a painter without that preparation, so a drawing that needs smooth edges calls Smooth
    // first, as Logo, Graph, All_Rights and Help do.
    std::function<void(QPainter &)> Paint;
};

// The strips by their file names, in the order of the contact sheet.
const std::vector<std::pair<QString, R_Glyph_Strip>> &Glyph_Strips()
{
    // Built at the first call, which C++ makes safe between threads, and constant afterwards.
    // Artwork_Painters and the callers of Find hold pointers and references to its entries, so it
    // must not be changed later. It stores no words: the glyphs fetch them when they paint.
    static const auto strips = [] {
        std::vector<std::pair<QString, R_Glyph_Strip>> made;
        // the menu bar
        made.emplace_back(QStringLiteral("glyph_start.png"),
                          R_Glyph_Strip{Start_Cell, Menu_Glyph_Height, 0, Menu_Colour, Start_Glyph});
        made.emplace_back(QStringLiteral("glyph_know.png"),
                          R_Glyph_Strip{Bulb_Cell, Menu_Glyph_Height, 0, Menu_Colour, Know_Glyph});
        made.emplace_back(QStringLiteral("glyph_noknow.png"),
                          R_Glyph_Strip{Bulb_Cell, Menu_Glyph_Height, 0, Menu_Colour, NoKnow_Glyph});
        made.emplace_back(QStringLiteral("glyph_warm_play.png"),
                          R_Glyph_Strip{Warm_Cell, Menu_Glyph_Height, Warm_Spare, Menu_Colour, Warm_Play_Glyph});
        // Each lambda holds its own copy of `level`, since the loop variable is gone by the time
        // the glyph is painted. The names count from 0, so glyph_level_0.png shows the number 1.
        for (int level = 0; level < Level_Buttons; ++level)
            made.emplace_back(QStringLiteral("glyph_level_%1.png").arg(level),
                              R_Glyph_Strip{Level_Cell, Menu_Glyph_Height, 0, Menu_Colour,
                                            [level](QPainter &p, const QRectF &t, State s) { Level_Glyph(p, t, s, level); }});
        // on the band at the bottom
        made.emplace_back(QStringLiteral("glyph_help.png"), R_Glyph_Strip{Help_Cell, Help_Height, 0, Graph_Calm, Help_Glyph});
        made.emplace_back(QStringLiteral("glyph_sound.png"), R_Glyph_Strip{Sound_Cell, Sound_Cell, 0, Graph_Calm, Sound_Glyph});
        return made;
    }();
    return strips;
}

// The pictures of one colour behind their drawing, by their file names.
const std::vector<std::pair<QString, R_Flat_Picture>> &Flat_Pictures()
{
    // Lives until the program ends and never changes, like the table of strips, as the painters
    // below keep pointers into it.
    static const auto pictures = [] {
        std::vector<std::pair<QString, R_Flat_Picture>> made;
        made.emplace_back(QStringLiteral("logo.png"), R_Flat_Picture{Logo_Width, Logo_Height, Menu_Colour, Logo});
        made.emplace_back(QStringLiteral("help.png"), R_Flat_Picture{Help_Width, Help_Height_Px, Help_Back, Help});
        made.emplace_back(QStringLiteral("graph.png"), R_Flat_Picture{Graph_Width, Graph_Height, Graph_Calm, Graph});
        made.emplace_back(QStringLiteral("all_rights.png"),
                          R_Flat_Picture{Rights_Width, Rights_Height, Result_Colour, All_Rights});
        made.emplace_back(QStringLiteral("nohide_gradient.png"),
                          R_Flat_Picture{NoHide_Width, NoHide_Height, Orange, [](QPainter &p) {
                                             Gradient(p, NoHide_Width, NoHide_Height, Orange, Deep_Orange);
                                         }});
        made.emplace_back(QStringLiteral("navig_gradient.png"),
                          R_Flat_Picture{Navig_Width, Navig_Height, Blue, [](QPainter &p) {
                                             Gradient(p, Navig_Width, Navig_Height, Blue, Dark_Blue);
                                         }});
        return made;
    }();
    return pictures;
}

// Searches the table from the front and gives a pointer to the entry's second part, or null for an
// unknown name. The pointer stays good only as long as the table does, which is the whole run for
// the static ones here.
template <typename Table>
const typename Table::value_type::second_type *Find(const Table &table, const QString &alias)
{
    // Bound by reference on purpose: with a copy, the address returned would be that of a local
    // already gone.
    for (const auto &[name, item] : table)
        if (name == alias)
            return &item;
    return nullptr;
}

QImage Draw_Strip(const R_Glyph_Strip &strip, qreal scale)
{
    return Strip(scale, strip.Width, strip.Height, strip.Spare_Columns, strip.Backdrop, strip.Paint);
}

// Fills and paints in the same way as Paint_Artwork, but into a new image of the given density.
QImage Draw_Flat(const R_Flat_Picture &picture, qreal scale)
{
    QImage image = Opaque(scale, picture.Width, picture.Height, picture.Back);
    QPainter p(&image);
    picture.Paint(p);
    return image;
}

// Every picture by its file name, in the order of the contact sheet.
const std::vector<std::pair<QString, Artwork_Painter>> &Artwork_Painters()
{
    // Joins both tables and the pictures with functions of their own into one list of name and
    // drawing function. Draw_Artwork looks names up in it, and Artwork_Aliases gives them in this
    // order.
    static const auto painters = [] {
        std::vector<std::pair<QString, Artwork_Painter>> made;
        const auto flat = [&made](const char *alias) {
            // The name must be in Flat_Pictures: the result is not tested here, and it is used
            // when the picture is drawn.
            const R_Flat_Picture *picture = Find(Flat_Pictures(), QLatin1String(alias));
            made.emplace_back(QLatin1String(alias), [picture](qreal s) { return Draw_Flat(*picture, s); });
        };
        for (int size : Program_Icon_Sizes)
            made.emplace_back(QStringLiteral("icon_%1.png").arg(size), [size](qreal s) { return Icon(s, size); });
        flat("logo.png");
        // The alias is copied, while the strip is captured by reference to its entry in the static
        // table, which outlives the lambda. It is written as `&strip = strip` because C++17 does
        // not let a lambda capture a structured binding directly.
        for (const auto &[alias, strip] : Glyph_Strips())
            made.emplace_back(alias, [&strip = strip](qreal s) { return Draw_Strip(strip, s); });
        flat("help.png");
        flat("graph.png");
        flat("all_rights.png");
        // Badge already takes just the scale and returns an image, so it needs no lambda. Splash
        // and Question_Mark below are the same.
        made.emplace_back(QStringLiteral("projekt.png"), Badge);
        made.emplace_back(QStringLiteral("answer_true.png"), [](qreal s) { return Answer_Sign(s, true); });
        made.emplace_back(QStringLiteral("answer_false.png"), [](qreal s) { return Answer_Sign(s, false); });
        flat("nohide_gradient.png");
        flat("navig_gradient.png");
        made.emplace_back(QStringLiteral("splash.png"), Splash);
        made.emplace_back(QStringLiteral("question_mark.png"), Question_Mark);
        return made;
    }();
    return painters;
}

} // namespace

bool Artwork_Holds_Text(const QString &alias)
{
    // The pictures that draw a text of the table that a language changes.
    static const QStringList with_text{
        QStringLiteral("glyph_warm_play.png"), QStringLiteral("glyph_help.png"), QStringLiteral("help.png"),
        QStringLiteral("all_rights.png"), QStringLiteral("splash.png"),
    };
    return with_text.contains(alias);
}

QStringList Artwork_Aliases()
{
    QStringList aliases;
    for (const auto &[alias, painter] : Artwork_Painters())
        aliases.push_back(alias);
    return aliases;
}

// An unknown name gives a null image. Nothing is kept, so each call draws the picture again.
QImage Draw_Artwork(const QString &alias, qreal scale)
{
    const Artwork_Painter *painter = Find(Artwork_Painters(), alias);
    return painter ? (*painter)(scale) : QImage();
}

// Draws straight onto the caller's painter at its own density, without an image in between. For a
// name outside Flat_Pictures it returns false and leaves the painter untouched, so the caller can
// fall back on an image.
bool Paint_Artwork(QPainter &p, const QString &alias)
{
    const R_Flat_Picture *picture = Find(Flat_Pictures(), alias);
    if (!picture)
        return false;
    // The drawings leave their pen, font and hints behind, and Graph its opacity too; the restore
    // keeps these from the caller's later painting.
    p.save();
    p.fillRect(QRect(0, 0, picture->Width, picture->Height), picture->Back);
    picture->Paint(p);
    p.restore();
    return true;
}

bool Is_Flat_Picture(const QString &alias)
{
    return Find(Flat_Pictures(), alias) != nullptr;
}

// The size of one state's image in layout pixels, without the other states or spare columns: 55 x
// 56 for glyph_start.png. An unknown name gives a default QSize, which is not valid.
QSize Glyph_Size(const QString &alias)
{
    const R_Glyph_Strip *strip = Find(Glyph_Strips(), alias);
    return strip ? QSize(strip->Width, strip->Height) : QSize();
}

bool Paint_Glyph(QPainter &p, const QString &alias, int state)
{
    const R_Glyph_Strip *strip = Find(Glyph_Strips(), alias);
    // The number is checked before it is cast to State, so the glyphs get only real states. As in
    // Paint_Artwork, a refusal leaves the painter as it was.
    if (!strip || state < 0 || state >= State_Count)
        return false;
    p.save();
    Smooth(p);
    // Paints the same tile as Strip but does no keying: soft edges blend with what the caller has
    // painted already, and no magenta is involved. The image's corner is at the painter's origin,
    // so the caller moves the painter to the button first.
    strip->Paint(p, Glyph_Tile(strip->Width, strip->Height, State(state)), State(state));
    p.restore();
    return true;
}

} // namespace rytm
