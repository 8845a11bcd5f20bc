// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/controls.h"

#include "app/density.h"
#include "app/zoom.h"
#include "assets/artwork.h"
#include "assets/artwork_draw.h"
#include "view/touch.h"

#include <QButtonGroup>
#include <QEnterEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <array>
#include <atomic>
#include <utility>

namespace rytm {

namespace {

// System colours of the bevels and of flat buttons.
constexpr QRgb Bevel_Light = qRgb(255, 255, 255);
constexpr QRgb Bevel_Shadow = qRgb(160, 160, 160);
constexpr QRgb Caption_Button_Face = qRgb(240, 240, 240);
constexpr int Glyph_States = 4;
// A picture of the window's at least this large is let go while its control is hidden
// and read again when shown; a smaller one costs less to keep than to read again.
constexpr qsizetype Hidden_Picture_Drop_Bytes = 256 * 1024;

std::atomic<std::uint64_t> Keyings{0};

const char *Face_Name(Face face)
{
    return face == Face::Verdana ? "Verdana" : "Courier New";
}

// The width of a bevel: one layout pixel, whole logical pixels at any zoom.
int Bevel_Width(const QWidget &control)
{
    return std::max(1, qRound(Layout_Scale(control).height()));
}

// A bevel of `width` logical pixels along the edges of `r`: the light edges first, the
// shadowed ones over their corners, as lines drawn one after the other would lie.
void Draw_Bevel(QPainter &painter, const QRect &r, Bevel bevel, int width)
{
    if (bevel == Bevel::None)
        return;
    const QColor top_left(bevel == Bevel::Raised ? Bevel_Light : Bevel_Shadow);
    const QColor bottom_right(bevel == Bevel::Raised ? Bevel_Shadow : Bevel_Light);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), top_left);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), top_left);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), bottom_right);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), bottom_right);
}

// A painter on `control` that draws in its layout pixels.
void Scale_To_Layout(QPainter &painter, const QWidget &control)
{
    const QSizeF scale = Layout_Scale(control);
    if (scale != QSizeF(1, 1))
        painter.scale(scale.width(), scale.height());
}

// The control's own rectangle in layout pixels.
QRect Layout_Box(const QWidget &control)
{
    return {QPoint(0, 0), Layout_Rect(control).size()};
}

// A point of a mouse event in the control's layout pixels.
QPoint Layout_Point(const QWidget &control, const QMouseEvent &event)
{
    return To_Layout(control, event.position()).toPoint();
}

} // namespace

QColor From_BGR(int bgr)
{
    return QColor(Bgr_To_Rgb(bgr));
}

int Shift_State(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, bool double_click)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= Shift::Shift_Key;
    if (modifiers & Qt::AltModifier)
        shift |= Shift::Alt_Key;
    if (modifiers & Qt::ControlModifier)
        shift |= Shift::Ctrl_Key;
    if (buttons & Qt::LeftButton)
        shift |= Shift::Left;
    if (buttons & Qt::RightButton)
        shift |= Shift::Right;
    if (buttons & Qt::MiddleButton)
        shift |= Shift::Middle;
    if (double_click)
        shift |= Shift::Double;
    return shift;
}

void Install_Font_Substitutes()
{
    // Pictures with words are drawn on worker threads while windows are built, and the
    // toolkit does not lock its table of stand-ins: it is written once, before the first
    // such drawing, and later calls only read it.
    constexpr std::array<std::pair<const char *, const char *>, 2> Stand_Ins = {{
        {"Verdana", "DejaVu Sans"},
        {"Courier New", "Liberation Mono"},
    }};
    for (const auto &[face, stand_in] : Stand_Ins)
        if (!QFont::substitutes(QLatin1String(face)).contains(QLatin1String(stand_in), Qt::CaseInsensitive))
            QFont::insertSubstitution(QLatin1String(face), QLatin1String(stand_in));
}

QFont Design_Font(Face face, int pixel_height, bool bold)
{
    QFont font(QString::fromLatin1(Face_Name(face)));
    font.setPixelSize(pixel_height);
    font.setBold(bold);
    return font;
}

std::uint64_t Strip_Keyings()
{
    return Keyings.load(std::memory_order_relaxed);
}

// ---- T_Panel

T_Panel::T_Panel(QWidget *parent) : QWidget(parent) {}

void T_Panel::Set_Colour(const QColor &colour)
{
    if (Fill == colour)
        return;
    Fill = colour;
    // A panel filled with a solid colour hides all that lies below it, and saying so lets
    // the toolkit leave that unpainted: the game under the rules page at the start is
    // neither drawn nor are its pictures read until the page is put away.
    setAttribute(Qt::WA_OpaquePaintEvent, Fill.isValid() && Fill.alpha() == 255);
    update();
}

void T_Panel::Set_Bevel(Bevel bevel)
{
    if (Edge == bevel)
        return;
    Edge = bevel;
    update();
}

void T_Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (Fill.isValid())
        painter.fillRect(rect(), Fill);
    Draw_Bevel(painter, rect(), Edge, Bevel_Width(*this));
}

void T_Panel::mousePressEvent(QMouseEvent *event)
{
    Pressed = event->button() == Qt::LeftButton;
}

void T_Panel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = Pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    Pressed = false;
    if (click)
        Q_EMIT Clicked(this);
}

void T_Panel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: the first has made the click already.
    event->accept();
}

// ---- T_Label

T_Label::T_Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
}

void T_Label::Set_Colour(const QColor &colour)
{
    if (Back == colour)
        return;
    Back = colour;
    if (!See_Through)
        update();
}

void T_Label::Set_Transparent(bool transparent)
{
    if (See_Through == transparent)
        return;
    See_Through = transparent;
    update();
}

void T_Label::Set_Font_Colour(const QColor &colour)
{
    if (Font_Colour() == colour)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

QColor T_Label::Font_Colour() const
{
    return palette().color(QPalette::WindowText);
}

void T_Label::Set_Bold(bool bold)
{
    if (font().bold() == bold)
        return;
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void T_Label::Canvas_Rectangle(int x1, int y1, int x2, int y2, const QColor &pen)
{
    // The outline runs through the last pixel inside the exclusive corner, x2 - 1 and
    // y2 - 1. QPainter strokes an integer rectangle at x + width, so the width is the
    // span less one.
    const Canvas_Outline drawn{QRect(x1, y1, x2 - 1 - x1, y2 - 1 - y1), Pen_Width, pen};
    // An opaque outline drawn again over the same one, with the same pen width, covers
    // every pixel of it: the earlier one is gone for good, and the list stays as short as
    // the number of places drawn at.
    Outlines.removeIf([&drawn](const Canvas_Outline &kept) {
        return kept.Outline == drawn.Outline && kept.Width == drawn.Width;
    });
    Outlines.append(drawn);
    update();
}

void T_Label::Draw_Canvas(QPainter &painter) const
{
    painter.setBrush(Qt::NoBrush);
    for (const Canvas_Outline &o : Outlines) {
        painter.setPen(QPen(o.Pen, o.Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(o.Outline);
    }
}

QImage T_Label::Canvas() const
{
    if (Outlines.isEmpty())
        return {};
    const qreal density = devicePixelRatio();
    QImage canvas(Device_Size(size(), density), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(density);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    Scale_To_Layout(painter, *this);
    Draw_Canvas(painter);
    return canvas;
}

void T_Label::paintEvent(QPaintEvent *event)
{
    if (!See_Through && Back.isValid()) {
        QPainter painter(this);
        painter.fillRect(rect(), Back);
    }
    if (Layout_Scale(*this) == QSizeF(1, 1)) {
        QLabel::paintEvent(event);
    } else if (!text().isEmpty()) {
        // The text as the label itself sets it, in its layout pixels and its layout font
        // drawn larger or smaller: the words stay where they are in the layout and keep
        // their shapes, which a font of a rounded size would not.
        QPainter painter(this);
        Scale_To_Layout(painter, *this);
        QStyleOption option;
        option.initFrom(this);
        const int flags = QStyle::visualAlignment(layoutDirection(), alignment())
                          | (wordWrap() ? Qt::TextWordWrap : 0)
                          | (layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        style()->drawItemText(&painter, Layout_Box(*this), flags, option.palette, isEnabled(), text(),
                              foregroundRole());
    }
    if (!Outlines.isEmpty()) {
        QPainter painter(this);
        Scale_To_Layout(painter, *this);
        Draw_Canvas(painter);
    }
}

void T_Label::mousePressEvent(QMouseEvent *event)
{
    Pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void T_Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = Pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    Pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Q_EMIT Clicked(this);
}

void T_Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept(); // one click per double click
}

// ---- T_Image

T_Image::T_Image(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void T_Image::Set_Picture(const QImage &picture)
{
    Pending = {};
    Shown = picture;
    Artwork.clear();
    Unread = false;
    update();
}

void T_Image::Set_Picture(std::shared_future<QImage> picture)
{
    Shown = QImage();
    Pending = std::move(picture);
    Artwork.clear();
    Unread = false;
    update();
}

void T_Image::Set_Artwork(const QString &alias, bool aside)
{
    if (aside && !(Is_Flat_Picture(alias) && Paints_Afresh(Picture_Density(*this)))) {
        Set_Picture(Read_Artwork_Later(alias, Picture_Density(*this)));
    } else {
        // Read when first shown: the game's panel, hidden behind the splash at the start,
        // reads its pictures once the splash has gone and given back its own.
        Set_Picture(QImage());
        Unread = true;
    }
    Artwork = alias;
}

bool T_Image::Painted_Afresh() const
{
    return !Artwork.isEmpty() && Is_Flat_Picture(Artwork) && Paints_Afresh(Picture_Density(*this));
}

void T_Image::Take_Picture() const
{
    if (Unread && !Painted_Afresh()) {
        Shown = Read_Artwork(Artwork, Picture_Density(*this));
        Unread = false;
    }
    if (!Pending.valid())
        return;
    Shown = Pending.get();
    Pending = {};
}

const QImage &T_Image::Picture() const
{
    Take_Picture();
    return Shown;
}

QImage &T_Image::Bitmap()
{
    Take_Picture();
    const qreal density = devicePixelRatio();
    if (Shown.size() != Device_Size(size(), density) || !Same_Density(Shown.devicePixelRatio(), density)
        || Shown.format() != QImage::Format_ARGB32_Premultiplied) {
        QImage made(Device_Size(size(), density), QImage::Format_ARGB32_Premultiplied);
        made.setDevicePixelRatio(density);
        made.fill(Qt::white);
        if (!Shown.isNull()) {
            QPainter copy(&made);
            copy.drawImage(0, 0, Shown);
        }
        Shown = made;
    }
    return Shown;
}

void T_Image::Draw(Drawing drawing)
{
    Last_Drawing = std::move(drawing);
    QPainter painter(&Bitmap());
    Scale_To_Layout(painter, *this);
    Last_Drawing(painter);
}

void T_Image::Let_Go_Of_Picture()
{
    // One still being read is not waited for here.
    if (Artwork.isEmpty() || Pending.valid())
        return;
    Shown = QImage();
    Unread = true;
}

void T_Image::hideEvent(QHideEvent *event)
{
    // A large picture of the window's is kept only while shown (the rules page put away,
    // the splash faded): it is read again when next shown.
    if (Shown.sizeInBytes() >= Hidden_Picture_Drop_Bytes)
        Let_Go_Of_Picture();
    QWidget::hideEvent(event);
}

void T_Image::paintEvent(QPaintEvent *)
{
    if (Painted_Afresh() && !Pending.valid()) {
        // Painted from its shapes where it is shown, and kept nowhere.
        Shown = QImage();
        Unread = true;
        QPainter painter(this);
        Scale_To_Layout(painter, *this);
        Paint_Artwork(painter, Artwork);
        return;
    }
    Take_Picture();
    // The window came to another zoom or density since the picture was made.
    if (!Artwork.isEmpty() && !Same_Density(Shown.devicePixelRatio(), Picture_Density(*this)))
        Shown = Read_Artwork(Artwork, Picture_Density(*this));
    const qreal density = devicePixelRatio();
    const QSize device = Device_Size(size(), density);
    if (Last_Drawing && (Shown.size() != device || !Same_Density(Shown.devicePixelRatio(), density))) {
        QPainter again(&Bitmap());
        Scale_To_Layout(again, *this);
        Last_Drawing(again);
    }
    if (Shown.isNull())
        return;
    QPainter painter(this);
    if (Shown.size() == device && Same_Density(Shown.devicePixelRatio(), density)) {
        // Drawn for this control: pixel for pixel onto its device pixels.
        painter.drawImage(rect(), Shown);
    } else {
        // A picture of the layout, from the top-left corner, at its own size in layout pixels.
        Scale_To_Layout(painter, *this);
        painter.drawImage(0, 0, Shown);
    }
    // A large picture of one colour behind its drawing (the rules page, the band) is read
    // again for each paint rather than kept, as it is painted from its shapes where no
    // shipped file serves.
    if (Is_Flat_Picture(Artwork) && Shown.sizeInBytes() >= Hidden_Picture_Drop_Bytes)
        Let_Go_Of_Picture();
}

void T_Image::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Pressed = true;
    const QPoint at = Layout_Point(*this, *event);
    Q_EMIT Mouse_Pressed(this, event->button(), Shift_State(event->modifiers(), event->buttons()), at.x(),
                         at.y());
}

void T_Image::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A mouse-down handler hears the second press with its double-click flag; the release
    // after it is no click, so a double click on a place uncovers or answers once.
    const QPoint at = Layout_Point(*this, *event);
    Q_EMIT Mouse_Pressed(this, event->button(), Shift_State(event->modifiers(), event->buttons(), true), at.x(),
                         at.y());
    event->accept();
}

void T_Image::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = Layout_Point(*this, *event);
    const bool click = Pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        Pressed = false;
    Q_EMIT Mouse_Released(this, event->button(), Shift_State(event->modifiers(), event->buttons()),
                          at.x(), at.y());
    if (click)
        Q_EMIT Clicked(this);
}

void T_Image::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = Layout_Point(*this, *event);
    Q_EMIT Mouse_Moved(this, Shift_State(event->modifiers(), event->buttons()), at.x(), at.y());
}

void T_Image::leaveEvent(QEvent *)
{
    Q_EMIT Mouse_Left(this);
}

// ---- T_Picture_Button

T_Picture_Button::T_Picture_Button(QWidget *parent) : QAbstractButton(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT Clicked(this); });
}

void T_Picture_Button::Set_Glyph(const QImage &strip)
{
    Artwork.clear();
    Unread = false;
    Strip = Key_Colour_Clear(strip);
    update();
}

void T_Picture_Button::Set_Glyph_Artwork(const QString &alias)
{
    // Read when first shown or measured, as an image control's picture is.
    Strip = QImage();
    Artwork = alias;
    Unread = true;
    update();
}

bool T_Picture_Button::Painted_Afresh() const
{
    return !Artwork.isEmpty() && Paints_Afresh(Picture_Density(*this)) && !Glyph_Size(Artwork).isEmpty();
}

void T_Picture_Button::Take_Glyph() const
{
    if (!Unread || Painted_Afresh())
        return;
    Strip = Key_Colour_Clear(Read_Artwork(Artwork, Picture_Density(*this)));
    Unread = false;
}

const QImage &T_Picture_Button::Glyph() const
{
    Take_Glyph();
    return Strip;
}

QImage T_Picture_Button::Key_Colour_Clear(const QImage &strip)
{
    if (strip.isNull())
        return {};
    Keyings.fetch_add(1, std::memory_order_relaxed);
    QImage glyph = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb clear = glyph.pixel(0, glyph.height() - 1);
    for (int y = 0; y < glyph.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(glyph.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x)
            if (line[x] == clear)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return glyph;
}

void T_Picture_Button::Set_Mode(Button_Mode mode)
{
    Kind = mode;
    setCheckable(mode != Button_Mode::Push);
    // Siblings in radio mode form one group: clicking the pressed one keeps it pressed.
    setAutoExclusive(mode == Button_Mode::Radio);
}

int T_Picture_Button::Glyph_Index() const
{
    if (!isEnabled())
        return 1;
    if (isChecked())
        return 3;
    if (isDown())
        return 2;
    return 0;
}

QSize T_Picture_Button::sizeHint() const
{
    if (Painted_Afresh())
        return Glyph_Size(Artwork);
    Take_Glyph();
    if (Strip.isNull())
        return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(8, 8);
    // In logical pixels: a strip drawn for a denser screen says so by its ratio.
    const QSizeF strip = Strip.deviceIndependentSize();
    return QSizeF(strip.width() / Glyph_States, strip.height()).toSize();
}

void T_Picture_Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect box = Layout_Box(*this);
    if (Painted_Afresh()) {
        // The image of the state painted from its shapes, in the middle, and no strip kept.
        Strip = QImage();
        Unread = true;
        const QSize glyph = Glyph_Size(Artwork);
        painter.save();
        Scale_To_Layout(painter, *this);
        painter.translate((box.width() - glyph.width()) / 2, (box.height() - glyph.height()) / 2);
        Paint_Glyph(painter, Artwork, Glyph_Index());
        painter.restore();
        if (Hovered && isEnabled())
            Draw_Bevel(painter, rect(), isDown() ? Bevel::Lowered : Bevel::Raised, Bevel_Width(*this));
        return;
    }
    // The window came to another zoom or density since the strip was made.
    if (!Artwork.isEmpty() && !Same_Density(Strip.devicePixelRatio(), Picture_Density(*this)))
        Unread = true;
    Take_Glyph();
    if (Strip.isNull()) {
        painter.fillRect(rect(), QColor(Caption_Button_Face));
        Draw_Bevel(painter, rect(), isDown() || isChecked() ? Bevel::Lowered : Bevel::Raised, Bevel_Width(*this));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter, text());
        return;
    }
    // The source in the strip's own pixels, the place in the button's layout ones.
    const int w = Strip.width() / Glyph_States;
    const int h = Strip.height();
    const QRect source(Glyph_Index() * w, 0, w, h);
    const QSize glyph = sizeHint();
    const QPoint at((box.width() - glyph.width()) / 2, (box.height() - glyph.height()) / 2);
    painter.save();
    Scale_To_Layout(painter, *this);
    painter.drawImage(at, Strip, source);
    painter.restore();
    // A flat button shows its edge only under the mouse.
    if (Hovered && isEnabled())
        Draw_Bevel(painter, rect(), isDown() ? Bevel::Lowered : Bevel::Raised, Bevel_Width(*this));
}

bool T_Picture_Button::event(QEvent *event)
{
    // A finger that lifts off the glass has left the button: no leave comes after a tap,
    // and a button refused under the finger must not stay refused once it is gone. A
    // disabled button takes its release here too.
    const bool lifted = event->type() == QEvent::MouseButtonRelease
                        && From_Touch(static_cast<const QMouseEvent &>(*event));
    const bool taken = QAbstractButton::event(event);
    if (lifted) {
        Clear_Hover();
        Q_EMIT Mouse_Left(this);
    }
    return taken;
}

void T_Picture_Button::mousePressEvent(QMouseEvent *event)
{
    // A press tells where the pointer is, as a move would: a tap on a touch screen comes
    // without a move first, and the move handlers decide whether the button takes it.
    const QPoint at = Layout_Point(*this, *event);
    Q_EMIT Mouse_Moved(this, Shift_State(event->modifiers(), event->buttons()), at.x(), at.y());
    if (!isEnabled()) {
        event->accept(); // taken, and refused: not passed on to the panel below
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void T_Picture_Button::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Where the pointer is, as for a press; no press, so the release after it clicks no
    // second time (a latching switch would flip back).
    const QPoint at = Layout_Point(*this, *event);
    Q_EMIT Mouse_Moved(this, Shift_State(event->modifiers(), event->buttons()), at.x(), at.y());
    event->accept();
}

void T_Picture_Button::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractButton::mouseMoveEvent(event);
    const QPoint at = Layout_Point(*this, *event);
    Q_EMIT Mouse_Moved(this, Shift_State(event->modifiers(), event->buttons()), at.x(), at.y());
}

void T_Picture_Button::enterEvent(QEnterEvent *event)
{
    Hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void T_Picture_Button::Clear_Hover()
{
    if (!Hovered)
        return;
    Hovered = false;
    update();
}

void T_Picture_Button::leaveEvent(QEvent *event)
{
    Hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
    Q_EMIT Mouse_Left(this);
}

// ---- T_Radio_Group

T_Radio_Group::T_Radio_Group(const QString &caption, const QStringList &items, int columns,
                             QWidget *parent)
    : QGroupBox(caption, parent), Group(new QButtonGroup(this))
{
    auto *grid = new QGridLayout(this);
    const int count = static_cast<int>(items.size());
    const int per_column = columns > 0 ? (count + columns - 1) / columns : count;
    for (int i = 0; i < count; ++i) {
        auto *item = new QRadioButton(items[i], this);
        Group->addButton(item, i);
        Items.push_back(item);
        // Items fill the first column from top to bottom, then the next.
        grid->addWidget(item, i % per_column, i / per_column);
    }
    Set_Item_Index(0);
}

int T_Radio_Group::Item_Index() const
{
    return Group->checkedId();
}

void T_Radio_Group::Set_Item_Index(int index)
{
    if (index >= 0 && index < Item_Count())
        Items[index]->setChecked(true);
}

QString T_Radio_Group::Item(int index) const
{
    return index >= 0 && index < Item_Count() ? Items[index]->text() : QString();
}

} // namespace rytm
