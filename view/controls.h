// SPDX-License-Identifier: GPL-3.0-or-later
// The control types of the main window: panels with a bevel, labels with a tag and
// a persistent drawing layer, image cells that own a bitmap, and flat picture
// buttons that show a four-state glyph strip.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <future>

class QButtonGroup;
class QPainter;
class QRadioButton;

namespace rytm {

// Colours of the layout are written 0xBBGGRR, as the design gives them.
constexpr QRgb Bgr_To_Rgb(int bgr)
{
    return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
QColor From_BGR(int bgr);

// Shift state of mouse handlers: a set of these flags.
namespace Shift {
constexpr int Shift_Key = 1;
constexpr int Alt_Key = 2;
constexpr int Ctrl_Key = 4;
constexpr int Left = 8;
constexpr int Right = 16;
constexpr int Middle = 32;
constexpr int Double = 64;
} // namespace Shift
int Shift_State(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, bool double_click = false);

// The two font faces of the design and what stands in for them here.
enum class Face { Verdana, Courier_New };
// A font of the design: the size is the character height in pixels.
QFont Design_Font(Face face, int pixel_height, bool bold = false);
// Maps the design's faces to the installed ones; call once before fonts are made.
void Install_Font_Substitutes();

enum class Bevel { None, Raised, Lowered };

// A panel: a solid colour (or the parent's, when it has none) and a 1-pixel bevel.
class T_Panel : public QWidget {
    Q_OBJECT
public:
    explicit T_Panel(QWidget *parent = nullptr);
    void Set_Colour(const QColor &colour);
    QColor Colour() const { return Fill; }
    void Set_Bevel(Bevel bevel);
    Bevel Outer_Bevel() const { return Edge; }
    int Tag = 0;

Q_SIGNALS:
    void Clicked(T_Panel *panel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QColor Fill;
    bool Pressed = false;
    Bevel Edge = Bevel::None;
};

// A label with a tag, a background that is either transparent or a solid colour,
// and a drawing layer (the canvas) painted over the text. What is drawn on the
// canvas stays until drawn over, so a repaint by the window system keeps it.
class T_Label : public QLabel {
    Q_OBJECT
public:
    explicit T_Label(QWidget *parent = nullptr);
    int Tag = 0;

    void Set_Colour(const QColor &colour); // background colour; shown only when opaque
    QColor Colour() const { return Back; }
    void Set_Transparent(bool transparent);
    bool Transparent() const { return See_Through; }
    void Set_Font_Colour(const QColor &colour);
    QColor Font_Colour() const;
    void Set_Bold(bool bold);

    // The canvas: pen width and the outline of a rectangle with the corners
    // (x1, y1) and (x2, y2), right and bottom exclusive, pen centred on the outline,
    // no fill. The pens are opaque.
    int Pen_Width = 1;
    void Canvas_Rectangle(int x1, int y1, int x2, int y2, const QColor &pen);
    // What the canvas holds, as a picture of the label's size at its density, clear where
    // nothing is drawn; a null picture while nothing is.
    QImage Canvas() const;
    // How many outlines the canvas keeps: one for each place drawn at.
    qsizetype Canvas_Outlines() const { return Outlines.size(); }

Q_SIGNALS:
    void Clicked(T_Label *label);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // One outline drawn on the canvas. The canvas keeps its outlines rather than a picture
    // of them: a few outlines in all, where a picture would take the label's whole size.
    struct Canvas_Outline {
        QRect Outline;
        int Width;
        QColor Pen;
    };
    void Draw_Canvas(QPainter &painter) const;

    QColor Back;
    bool See_Through = true;
    bool Pressed = false;
    QList<Canvas_Outline> Outlines;
};

// An image control. It shows its picture unscaled from the top-left corner; the
// board draws into Bitmap(), a picture of the control's own size at the screen's
// density (device pixels per logical pixel), or through Draw().
class T_Image : public QWidget {
    Q_OBJECT
public:
    explicit T_Image(QWidget *parent = nullptr);
    int Tag = 0;

    void Set_Picture(const QImage &picture);
    // A picture still being decoded elsewhere: it is taken when first drawn or asked for.
    void Set_Picture(std::shared_future<QImage> picture);
    // One of the window's pictures by its name ("help.png"): decoded on another thread now
    // when `aside`, else read when first shown or asked for; read again at the new density
    // when the window comes to another scale. A large one is let go while the control is
    // hidden and read again when it is shown.
    void Set_Artwork(const QString &alias, bool aside = false);
    const QImage &Picture() const;
    // One of the window's pictures is let go, and read again when next drawn.
    void Let_Go_Of_Picture();
    // The picture to draw into, made of the control's size at the window's density
    // (white) when missing or of another size or density.
    QImage &Bitmap();
    // Draws into Bitmap() in logical pixels, and draws the same again at the new density
    // when the window comes to a screen of another scale. The drawing covers the cell.
    using Drawing = std::function<void(QPainter &)>;
    void Draw(Drawing drawing);

Q_SIGNALS:
    void Clicked(T_Image *image);
    void Mouse_Moved(T_Image *image, int shift, int x, int y);
    void Mouse_Left(T_Image *image);
    void Mouse_Pressed(T_Image *image, Qt::MouseButton button, int shift, int x, int y);
    void Mouse_Released(T_Image *image, Qt::MouseButton button, int shift, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Takes the picture decoded elsewhere, or reads the one not read yet.
    void Take_Picture() const;
    // Whether the picture is painted from its shapes at each paint, not kept (Paints_Afresh).
    bool Painted_Afresh() const;

    mutable QImage Shown;
    mutable std::shared_future<QImage> Pending;
    QString Artwork;
    mutable bool Unread = false; // Shown not read yet, or let go while hidden; Artwork names it
    Drawing Last_Drawing;
    bool Pressed = false;
};

enum class Button_Mode {
    Push,     // pressed only while held
    Latching, // flips between released and pressed on each click
    Radio,    // one of a group: a click presses it, the others are released
};

// How many glyph strips picture buttons have keyed (made their key colour transparent)
// since the start: a paint that keys one again does work it had done already.
std::uint64_t Strip_Keyings();

// A flat button showing a glyph strip of four equal images: released, disabled,
// being pressed, latched pressed. The colour of the strip's bottom-left pixel is
// transparent. A button without a strip shows its caption.
class T_Picture_Button : public QAbstractButton {
    Q_OBJECT
public:
    explicit T_Picture_Button(QWidget *parent = nullptr);
    int Tag = 0;

    void Set_Glyph(const QImage &strip);
    // A strip of the window's pictures by its name, read when first shown or measured, and
    // again at the new density when the window comes to another scale.
    void Set_Glyph_Artwork(const QString &alias);
    const QImage &Glyph() const;
    void Set_Mode(Button_Mode mode);
    Button_Mode Mode() const { return Kind; }
    // Latched pressed (latching and radio buttons).
    bool Down() const { return isChecked(); }
    void Set_Down(bool down) { setChecked(down); }
    // Which of the four images the button shows now: 0 released, 1 disabled,
    // 2 being pressed, 3 latched pressed.
    int Glyph_Index() const;
    // Drops the edge the button shows under the mouse, as when the mouse leaves it.
    void Clear_Hover();

    QSize sizeHint() const override;

Q_SIGNALS:
    void Clicked(T_Picture_Button *button);
    void Mouse_Moved(T_Picture_Button *button, int shift, int x, int y);
    void Mouse_Left(T_Picture_Button *button);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    // The glyph strip with its key colour (its bottom-left pixel's) made transparent.
    static QImage Key_Colour_Clear(const QImage &strip);
    // Reads the strip named by Artwork when it has not been read yet.
    void Take_Glyph() const;
    // Whether the glyph is painted from its shapes at each paint, no strip kept (Paints_Afresh).
    bool Painted_Afresh() const;

    mutable QImage Strip;
    mutable bool Unread = false; // Artwork names a strip not read yet
    QString Artwork;
    bool Hovered = false;
    Button_Mode Kind = Button_Mode::Push;
};

// A group box of radio items laid out in columns; the item index is the choice.
class T_Radio_Group : public QGroupBox {
    Q_OBJECT
public:
    T_Radio_Group(const QString &caption, const QStringList &items, int columns,
                  QWidget *parent = nullptr);
    int Item_Index() const;
    void Set_Item_Index(int index);
    int Item_Count() const { return static_cast<int>(Items.size()); }
    QString Item(int index) const;

private:
    QButtonGroup *Group;
    QList<QRadioButton *> Items;
};

} // namespace rytm
