// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/keyboard.h"

#include "app/zoom.h"
#include "game/uGame.h"
#include "view/language_choice.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace rytm {

namespace {

// The frame of the mark: a dark outline with a white line inside, so that it shows
// on the light panels and on every pictogram; it lies a few pixels outside the control.
constexpr QRgb Mark_Outer = qRgb(20, 40, 140);
constexpr QRgb Mark_Inner = qRgb(255, 255, 255);
constexpr int Mark_Width = 3;
constexpr int Mark_Gap = 3;
constexpr qreal Mark_Radius = 6.0;

// The line of keys lies over the rules picture's closing line, in its colours.
constexpr QRect Keys_Line_Box(0, 446, 795, 32);
constexpr QRgb Keys_Line_Paper = qRgb(255, 248, 228);
constexpr QRgb Keys_Line_Ink = qRgb(142, 31, 31);
constexpr int Keys_Line_Font_Height = 13;

class Focus_Frame : public QWidget {
public:
    explicit Focus_Frame(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Focus_Mark"));
        // Clicks go through to the control below, as if the mark were not there.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // In layout pixels, at the game's zoom.
        QPainter p(this);
        const qreal zoom = Zoom_Owner::Zoom();
        p.scale(zoom, zoom);
        const QRectF box(0, 0, width() / zoom, height() / zoom);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        const qreal half = Mark_Width / 2.0;
        p.setPen(QPen(QColor(Mark_Outer), Mark_Width));
        p.drawRoundedRect(box.adjusted(half, half, -half, -half), Mark_Radius, Mark_Radius);
        p.setPen(QPen(QColor(Mark_Inner), 1));
        const qreal inner = Mark_Width + 0.5;
        p.drawRoundedRect(box.adjusted(inner, inner, -inner, -inner), Mark_Radius - half, Mark_Radius - half);
    }
};

bool Is_Navigation(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

bool Is_Press(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

// Keys that act once per press, as a button clicks once however long it is held:
// their repeats are swallowed (Held_Keys tells them). Only the moves of the mark repeat;
// F11 held would turn full screen on and off 25 times a second.
bool Acts_Once(int key)
{
    return Is_Press(key) || key == Qt::Key_Escape || key == Qt::Key_F1 || key == Qt::Key_F11;
}

// Combinations with Ctrl or Alt are not game keys.
bool Game_Key(const QKeyEvent &event)
{
    return !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

int Centre_X(const QWidget *control, const QWidget *form)
{
    return control->mapTo(form, QPoint(control->width() / 2, 0)).x();
}

} // namespace

QString Keyboard_Help_Text()
{
    return QCoreApplication::translate("Window", "Klawiatura: strzałki i Tab przesuwają ramkę, spacja lub Enter klika, "
                                                 "Esc zamyka zasady, F1 je otwiera, F11 włącza i wyłącza pełny ekran.");
}

Keyboard_Play::Keyboard_Play(T_Form &form)
    : QObject(&form), Form(form), Frame(new Focus_Frame(form.p_Game)), Keys_Line(nullptr)
{
    auto *line = new T_Label(form._Help);
    line->setObjectName(QStringLiteral("Keys_Line"));
    Place(line, Keys_Line_Box);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    line->setFont(Design_Font(Face::Verdana, Keys_Line_Font_Height, true));
    line->Set_Transparent(false);
    line->Set_Colour(QColor(Keys_Line_Paper));
    line->Set_Font_Colour(QColor(Keys_Line_Ink));
    form.Set_Translated_Text(line, Keyboard_Help_Text);
    line->setAttribute(Qt::WA_TransparentForMouseEvents); // a click still closes the rules
    line->hide();
    Keys_Line = line;

    // Keys reach whichever control of the window has the focus, or the window itself.
    qApp->installEventFilter(this);
}

QList<QWidget *> Keyboard_Play::Controls(Key_Zone zone) const
{
    QList<QWidget *> list;
    switch (zone) {
    case Key_Zone::Menu:
        list = {Form.tb_Start, Form.tb_Know, Form.tb_NoKnow, Form.tb_Warm_Play};
        for (T_Picture_Button *b : Form.Level_Button)
            list.push_back(b);
        break;
    case Key_Zone::Strip:
        for (T_Image *cell : Form.Strip_Cell)
            list.push_back(cell);
        break;
    case Key_Zone::Border:
        for (T_Image *cell : Form.Border_Cell)
            list.push_back(cell);
        break;
    case Key_Zone::Questions:
        for (T_Label *label : Form.Question_Label)
            if (label->isVisibleTo(&Form) && !label->text().isEmpty())
                list.push_back(label);
        break;
    case Key_Zone::Bottom:
        list = {Form.tb_Sound, Form.tb_Help};
        break;
    }
    return list;
}

QWidget *Keyboard_Play::Marked() const
{
    const QList<QWidget *> list = Controls(Current);
    if (list.isEmpty())
        return nullptr;
    return list[std::clamp(Index(), 0, static_cast<int>(list.size()) - 1)];
}

bool Keyboard_Play::Activate(QWidget *control)
{
    // The mouse cannot click a control that is hidden or disabled (the whole game
    // panel is disabled under the rules).
    if (!control || !control->isVisibleTo(&Form) || !control->isEnabled())
        return false;
    if (auto *button = qobject_cast<T_Picture_Button *>(control)) {
        // The mode and level buttons decide when the pointer comes over them whether
        // they take a click; a key press comes over them the same way.
        const bool hover_rule = button == Form.tb_Warm_Play
                                || std::find(Form.Level_Button.begin(), Form.Level_Button.end(), button)
                                       != Form.Level_Button.end();
        const QRect layout = Layout_Rect(*button);
        if (hover_rule)
            Q_EMIT button->Mouse_Moved(button, 0, layout.width() / 2, layout.height() / 2);
        const bool taken = button->isEnabled();
        if (taken)
            button->click();
        if (hover_rule && !button->underMouse())
            Q_EMIT button->Mouse_Left(button);
        return taken;
    }
    if (auto *image = qobject_cast<T_Image *>(control))
        Q_EMIT image->Clicked(image);
    else if (auto *label = qobject_cast<T_Label *>(control))
        Q_EMIT label->Clicked(label);
    else if (auto *panel = qobject_cast<T_Panel *>(control))
        Q_EMIT panel->Clicked(panel);
    else
        return false;
    return true;
}

bool Keyboard_Play::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride
        && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::Wheel)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != &Form)
        return false;
    if (type == QEvent::KeyRelease)
        return Key_Released(static_cast<const QKeyEvent &>(*event));
    // A shortcut's key (F11) is asked of the window before the shortcut acts: a repeat is
    // kept from the shortcut, and its press then swallowed as any repeat is.
    if (type == QEvent::ShortcutOverride) {
        if (!Repeat(static_cast<const QKeyEvent &>(*event)))
            return false;
        event->accept();
        return true;
    }
    // An error box keeps the game from the child until it is closed, keys included.
    if (const QMessageBox *box = Form.Error_Box(); type == QEvent::KeyPress && box && box->isVisible())
        return true;
    if (type == QEvent::KeyPress)
        return Key(static_cast<const QKeyEvent &>(*event));
    Hide_Mark(); // the mouse is in use: the mark goes until the next key
    return false;
}

bool Keyboard_Play::Repeat(const QKeyEvent &event) const
{
    const int key = event.key();
    return Game_Key(event) && Acts_Once(key) && !Held.Press(key, event.timestamp(), event.isAutoRepeat());
}

bool Keyboard_Play::Key_Released(const QKeyEvent &event)
{
    const int key = event.key();
    if (!Game_Key(event) || !Acts_Once(key))
        return false;
    Held.Release(key, event.timestamp());
    // The game took the press: no control takes the release for the end of a click.
    return true;
}

bool Keyboard_Play::Key(const QKeyEvent &event)
{
    if (!Game_Key(event))
        return false;
    const int key = event.key();
    if (Repeat(event))
        return true; // a held key has already done its press
    const bool press = Is_Press(key);
    if (!Form._Help->isHidden()) {
        // Under the rules the mark moves over the language choice; a press chooses the
        // marked language, or closes the rules when it is the one in force already, as
        // Esc and F1 do.
        T_Language_Button *marked = Shown && On_Choice ? Marked_Language() : nullptr;
        if (press && marked && marked->Which() != Current_Language()) {
            Activate(marked);
            Place_Mark();
            return true;
        }
        if (press || key == Qt::Key_Escape || key == Qt::Key_F1) {
            On_Choice = false;
            Q_EMIT Form._Help->Clicked(Form._Help);
            if (Form._Help->isHidden())
                Show_Mark();
            return true;
        }
        if (!Is_Navigation(key))
            return false;
        // The first key under the rules puts the mark on the language in force.
        if (Shown && On_Choice)
            Move_Language(key);
        else
            Language_At = static_cast<int>(Current_Language());
        On_Choice = true;
        Shown = true; // the keyboard is in use: the rules name its keys
        Place_Mark();
        Tell_Focus();
        return true;
    }
    if (key == Qt::Key_F1) {
        Shown = true;
        On_Choice = false;
        Activate(Form.tb_Help);
        Place_Mark();
        return true;
    }
    if (!press && !Is_Navigation(key))
        return false;
    if (!Marked())
        Current = Key_Zone::Menu; // the marked question went away with the question line
    if (!Shown) {
        // The first key only shows where the mark stands.
        Show_Mark();
        return true;
    }
    switch (key) {
    case Qt::Key_Left:
        Move_Within(-1);
        break;
    case Qt::Key_Right:
        Move_Within(1);
        break;
    case Qt::Key_Up:
        Move_Zone(-1, true);
        break;
    case Qt::Key_Down:
        Move_Zone(1, true);
        break;
    case Qt::Key_Tab:
        Move_Zone(1, false);
        break;
    case Qt::Key_Backtab:
        Move_Zone(-1, false);
        break;
    case Qt::Key_Home:
        Go_To(Current, 0);
        break;
    case Qt::Key_End:
        Go_To(Current, static_cast<int>(Controls(Current).size()) - 1);
        break;
    case Qt::Key_PageUp:
        if (Current == Key_Zone::Border)
            Scroll_Border(-Window_Cells);
        break;
    case Qt::Key_PageDown:
        if (Current == Key_Zone::Border)
            Scroll_Border(Window_Cells);
        break;
    default: // Space or Enter
        Activate(Marked());
        Place_Mark();
        break;
    }
    return true;
}

void Keyboard_Play::Move_Within(int step)
{
    const int count = static_cast<int>(Controls(Current).size());
    const int next = Index() + step;
    if (Current == Key_Zone::Border && (next < 0 || next >= count)) {
        // At either end of the border window the border moves under the mark.
        Scroll_Border(step);
        return;
    }
    Go_To(Current, std::clamp(next, 0, count - 1));
}

void Keyboard_Play::Move_Zone(int step, bool keep_column)
{
    const QWidget *from = Marked();
    int zone = static_cast<int>(Current);
    for (int tried = 1; tried < Key_Zone_Count; ++tried) {
        zone += step;
        if (keep_column && (zone < 0 || zone >= Key_Zone_Count))
            return; // arrows stop at the top and the bottom of the window
        zone = (zone + Key_Zone_Count) % Key_Zone_Count;
        const QList<QWidget *> list = Controls(static_cast<Key_Zone>(zone));
        if (list.isEmpty())
            continue;
        int index = At[static_cast<std::size_t>(zone)];
        if (keep_column && from) {
            // Up and down go to the control nearest below or above the marked one.
            const int x = Centre_X(from, &Form);
            int best = std::numeric_limits<int>::max();
            for (int i = 0; i < list.size(); ++i)
                if (const int d = std::abs(Centre_X(list[i], &Form) - x); d < best) {
                    best = d;
                    index = i;
                }
        }
        Go_To(static_cast<Key_Zone>(zone), index);
        return;
    }
}

void Keyboard_Play::Go_To(Key_Zone zone, int index)
{
    const int count = static_cast<int>(Controls(zone).size());
    Current = zone;
    At[static_cast<std::size_t>(zone)] = std::clamp(index, 0, std::max(count - 1, 0));
    Place_Mark();
    Tell_Focus();
}

void Keyboard_Play::Scroll_Border(int places)
{
    const QScrollBar *bar = Form.sc_Navig;
    const int before = bar->value();
    if (!Form.Scroll_To(before + places))
        return;
    // The mark stays on its cell while the border moves under it: what it shows now, or
    // that the border ends here, is told.
    if (bar->value() == before)
        Form.Announce(places < 0 ? Told::Border_Start : Told::Border_End);
    else
        Form.Announce(std::abs(places) == 1 ? Told::Marked : Told::Window);
}

void Keyboard_Play::Show_Mark()
{
    Shown = true;
    Place_Mark();
    Tell_Focus();
}

void Keyboard_Play::Hide_Mark()
{
    if (!Shown)
        return;
    Shown = false;
    On_Choice = false;
    Frame->hide();
    Keys_Line->hide();
    for (T_Language_Button *button : Form.Language_Button)
        button->Set_Marked(false);
}

void Keyboard_Play::Place_Mark()
{
    const bool rules = !Form._Help->isHidden();
    Keys_Line->setVisible(Shown && rules);
    for (T_Language_Button *button : Form.Language_Button)
        button->Set_Marked(Shown && rules && On_Choice && button == Marked_Language());
    QWidget *control = Marked();
    if (!Shown || !control || rules) {
        Frame->hide();
        return;
    }
    const QRect box(control->mapTo(Form.p_Game, QPoint(0, 0)), control->size());
    const int margin = Zoomed(Mark_Gap + Mark_Width, Zoom_Owner::Zoom());
    Frame->setGeometry(box.adjusted(-margin, -margin, margin, margin));
    Frame->raise();
    Frame->show();
}

T_Language_Button *Keyboard_Play::Marked_Language() const
{
    return Form.Language_Button[static_cast<std::size_t>(Language_At)];
}

void Keyboard_Play::Move_Language(int key)
{
    const int count = static_cast<int>(Form.Language_Button.size());
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Backtab:
        Language_At = (Language_At + count - 1) % count;
        break;
    case Qt::Key_Home:
        Language_At = 0;
        break;
    case Qt::Key_End:
        Language_At = count - 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Tab:
        Language_At = (Language_At + 1) % count;
        break;
    default: // Page Up and Down have nothing to page here
        break;
    }
}

QWidget *Keyboard_Play::Focused() const
{
    if (!Form._Help->isHidden())
        return Shown && On_Choice ? static_cast<QWidget *>(Marked_Language()) : Form._Help;
    return Shown ? Marked() : nullptr;
}

void Keyboard_Play::Tell_Focus()
{
    QWidget *control = Focused();
    // Nothing is told of a window not yet on the screen (the rules, shown as it is made):
    // a screen reader would take it for the active window before the window system says
    // so, and then not say the window's title as it comes up (Orca 47 does not). The
    // window tells the focus when it is activated.
    if (!control || !control->isVisible() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace rytm
