// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/language_choice.h"

#include "app/zoom.h"
#include "game/uGame.h"
#include "view/keyboard.h"

#include <QCoreApplication>
#include <QPainter>

namespace rytm {

namespace {

// The look of the choice (0xAARRGGBB, the drawing surface's order): the page's paper and
// its dark red ink, the chosen language filled in the page's orange.
constexpr QRgb Choice_Paper = 0xFFFFF8E4;
constexpr QRgb Choice_Hover = 0xFFFFE9B8;
constexpr QRgb Choice_Edge = 0xFFE06A12;
constexpr QRgb Choice_Ink = 0xFF8E1F1F;
constexpr QRgb Choice_Chosen = 0xFFE06A12;
constexpr QRgb Choice_Chosen_Ink = 0xFFFFFFFF;
// The keyboard's mark, in the colours of the mark over the board.
constexpr QRgb Choice_Mark_Outer = 0xFF14288C;
constexpr QRgb Choice_Mark_Inner = 0xFFFFFFFF;
constexpr qreal Choice_Edge_Width = 2;
constexpr qreal Choice_Mark_Width = 3;
constexpr qreal Choice_Radius = 10;
constexpr int Choice_Font_Height = 14;

struct R_Language_Name {
    Language Which;
    const char *Own_Name; // never translated: each language names itself
};
// Build_Language_Choice takes Which as both the button's column and its slot in Language_Button,
// so the order of these rows decides only the order in which the buttons are created.
constexpr std::array<R_Language_Name, Language_Count> Language_Names = {{
    {Language::Polish, "Polski"},
    {Language::Ukrainian, "Українська"},
    {Language::English, "English"},
}};

// QT_TRANSLATE_NOOP only marks the text for the translators and leaves it in Polish. The lookup
// happens in the hint's callback in Build_Language_Choice, each time the hint is said.
constexpr const char *Choice_Hint = QT_TRANSLATE_NOOP("Window", "Język gry");

} // namespace

QString Language_Own_Name(Language language)
{
    for (const R_Language_Name &row : Language_Names)
        if (row.Which == language)
            return QString::fromUtf8(row.Own_Name);
    return {};
}

// With three languages the buttons span 110 * 2 + 104 = 324 by 36 pixels from (456, 496). The
// margin of 4 on each side makes that 332 by 44 from (452, 492).
QRect Language_Choice_Box()
{
    return QRect(Language_Button_Left, Language_Button_Top,
                 Language_Button_Pitch * (Language_Count - 1) + Language_Button_Width, Language_Button_Height)
        .adjusted(-Language_Choice_Margin, -Language_Choice_Margin, Language_Choice_Margin, Language_Choice_Margin);
}

T_Language_Button::T_Language_Button(Language language, QWidget *parent)
    : T_Picture_Button(parent), Speaks(language)
{
    setObjectName(QStringLiteral("tb_Language_") + Language_Code(language));
    setText(Language_Own_Name(language));
    setFont(Design_Font(Face::Verdana, Choice_Font_Height, true));
    setCursor(Qt::PointingHandCursor);
    Set_Mode(Button_Mode::Radio);
    // Its hover look follows the mouse.
    setAttribute(Qt::WA_Hover);
}

void T_Language_Button::Set_Marked(bool marked)
{
    if (Has_Mark == marked)
        return;
    Has_Mark = marked;
    update();
}

void T_Language_Button::paintEvent(QPaintEvent *)
{
    // In layout pixels, at the game's zoom.
    QPainter p(this);
    const QSizeF scale = Layout_Scale(*this);
    p.scale(scale.width(), scale.height());
    const QRectF layout(QPointF(0, 0), QSizeF(Layout_Rect(*this).size()));
    p.setRenderHint(QPainter::Antialiasing);
    const bool chosen = isChecked();
    // A pen is centred on its path, so the box is drawn in by half the edge's width. The 2-pixel
    // line then falls wholly inside the button instead of being cut at its border.
    const qreal half = Choice_Edge_Width / 2;
    const QRectF box = layout.adjusted(half, half, -half, -half);
    p.setPen(QPen(QColor::fromRgba(Choice_Edge), Choice_Edge_Width));
    // The chosen fill is tested first, so the language in force keeps its orange under the mouse
    // and only the others show the hover colour.
    p.setBrush(QColor::fromRgba(chosen ? Choice_Chosen : underMouse() || isDown() ? Choice_Hover : Choice_Paper));
    p.drawRoundedRect(box, Choice_Radius, Choice_Radius);
    if (Has_Mark) {
        const qreal m = Choice_Mark_Width / 2;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor::fromRgba(Choice_Mark_Outer), Choice_Mark_Width));
        p.drawRoundedRect(layout.adjusted(m, m, -m, -m), Choice_Radius, Choice_Radius);
        p.setPen(QPen(QColor::fromRgba(Choice_Mark_Inner), 1));
        // The outer ring covers the first 3 pixels from the border. An inset of 3.5 puts the
        // 1-pixel inner ring between 3 and 4, directly against it.
        const qreal inner = Choice_Mark_Width + 0.5;
        p.drawRoundedRect(layout.adjusted(inner, inner, -inner, -inner), Choice_Radius - m, Choice_Radius - m);
    }
    p.setPen(QColor::fromRgba(chosen ? Choice_Chosen_Ink : Choice_Ink));
    p.drawText(layout, Qt::AlignCenter, text());
}

// Needs _Help, so it runs after Build_Layout. i_Help already fills that panel by then, and a newer
// child lies above an older one, so the buttons show over the rules picture.
void T_Form::Build_Language_Choice()
{
    for (const R_Language_Name &row : Language_Names) {
        const auto k = static_cast<std::size_t>(row.Which);
        auto *button = new T_Language_Button(row.Which, _Help);
        Place(button, QRect(Language_Button_Left + Language_Button_Pitch * static_cast<int>(k), Language_Button_Top,
                            Language_Button_Width, Language_Button_Height));
        button->Set_Down(row.Which == Current_Language());
        Set_Translated_Hint(button, [] { return QCoreApplication::translate("Window", Choice_Hint); });
        connect(button, &T_Picture_Button::Clicked, this, &T_Form::tb_Language_Click);
        Language_Button[k] = button;
    }
}

void T_Form::tb_Language_Click(T_Picture_Button *button)
{
    if (auto *choice = qobject_cast<T_Language_Button *>(button))
        Set_Language(choice->Which());
}

// Switch is tried only for a language other than the one in force, and when it returns false no
// text or picture is touched.
void T_Form::Set_Language(Language language)
{
    if (language != Current_Language() && Language_Scope::Switch(language)) {
        for (R_Kept_Text &kept : Kept_Texts)
            Say_Again(kept);
        Show_Pictures_Again();
        Name_Controls();
        // The hints the control state owns follow at once, not with the next event.
        Refresh_Controls();
    }
    // A choice that could not be made shows the language still in force.
    for (T_Language_Button *button : Language_Button)
        button->Set_Down(button->Which() == Current_Language());
}

void T_Form::Set_Translated_Text(QLabel *label, Text_Source text)
{
    Keep_Text(label, false, std::move(text));
}

void T_Form::Set_Translated_Hint(QWidget *control, Text_Source hint)
{
    Keep_Text(control, true, std::move(hint));
}

// There is at most one record for a control's text and one for its hint. Setting either again
// replaces the source in that record, so a language change says the newest text only.
void T_Form::Keep_Text(QWidget *control, bool hint, Text_Source source)
{
    R_Kept_Text *kept = nullptr;
    for (R_Kept_Text &k : Kept_Texts)
        if (k.Control == control && k.Hint == hint)
            kept = &k;
    if (!kept)
        kept = &Kept_Texts.emplace_back(R_Kept_Text{control, hint, {}, {}});
    kept->Source = std::move(source);
    kept->Shown = QString();
    // Passing true skips the comparison with Shown. Shown was just emptied, so a control that
    // already has a text would otherwise keep it.
    Say_Again(*kept, true);
}

// Replaces a text only while the control still shows what was last put there. A count set up as
// "0" and since changed to "7" with setText keeps its "7" through a language change; one still at
// "0" is said again.
void T_Form::Say_Again(R_Kept_Text &kept, bool first)
{
    QWidget *control = kept.Control;
    if (!control)
        return;
    auto *label = kept.Hint ? nullptr : qobject_cast<QLabel *>(control);
    const QString now = kept.Hint ? control->toolTip() : label ? label->text() : QString();
    // A text the game has changed since, by other means, is the game's to keep.
    if (!first && now != kept.Shown)
        return;
    kept.Shown = kept.Source();
    if (kept.Hint)
        control->setToolTip(kept.Shown);
    else if (label)
        label->setText(kept.Shown);
}

} // namespace rytm
