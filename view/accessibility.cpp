// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/accessibility.h"

#include "app/zoom.h"
#include "assets/artwork_draw.h"
#include "assets/pictogram_names.h"
#include "game/place_state.h"
#include "game/uGame.h"
#include "view/keyboard.h"
#include "view/pictogram_cache.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>

namespace rytm {

namespace {

// Names of the controls that say the same all game long; a control without a
// description here is described by its hint.
struct R_Control_Name {
    const char *Object;
    const char *Name;
};
constexpr std::array<R_Control_Name, 26> Control_Names = {{
    // menu bar
    // the program's name, as a voice of each language reads it
    {"i_Logo", QT_TRANSLATE_NOOP("Screen_Reader", "Rytmownik")},
    {"tb_Know", QT_TRANSLATE_NOOP("Screen_Reader", "Wiem")},
    {"tb_NoKnow", QT_TRANSLATE_NOOP("Screen_Reader", "Nie wiem")},
    {"tb_Level_0", QT_TRANSLATE_NOOP("Screen_Reader", "Poziom 1")},
    {"tb_Level_1", QT_TRANSLATE_NOOP("Screen_Reader", "Poziom 2")},
    {"tb_Level_2", QT_TRANSLATE_NOOP("Screen_Reader", "Poziom 3")},
    {"tb_Level_3", QT_TRANSLATE_NOOP("Screen_Reader", "Poziom 4")},
    {"tb_Level_4", QT_TRANSLATE_NOOP("Screen_Reader", "Poziom 5")},
    {"tb_Level_5", QT_TRANSLATE_NOOP("Screen_Reader", "Poziom 6")},
    {"tb_Level_6", QT_TRANSLATE_NOOP("Screen_Reader", "Poziom 7")},
    // the board
    {"p_NoHide", QT_TRANSLATE_NOOP("Screen_Reader", "Miejsca odkryte")},
    {"p_Navig_1", QT_TRANSLATE_NOOP("Screen_Reader", "Numery miejsc odkrytych")},
    {"sc_Navig", QT_TRANSLATE_NOOP("Screen_Reader", "Przewijanie szlaczka")},
    {"p_Images", QT_TRANSLATE_NOOP("Screen_Reader", "Szlaczek")},
    {"p_Navig_2", QT_TRANSLATE_NOOP("Screen_Reader", "Numery miejsc szlaczka")},
    // description, question, answer
    {"p_Description", QT_TRANSLATE_NOOP("Screen_Reader", "Opis")},
    {"p_Quest", QT_TRANSLATE_NOOP("Screen_Reader", "Pytanie")},
    {"i_Answer_T", QT_TRANSLATE_NOOP("Screen_Reader", "dobrze")},
    {"i_Answer_F", QT_TRANSLATE_NOOP("Screen_Reader", "źle")},
    // a name of its own keeps the label from telling each caption; each judgement is told
    {"l_A_Answer", QT_TRANSLATE_NOOP("Screen_Reader", "odpowiedź")},
    // bottom: sound switch, rules, badge, best results
    {"tb_Sound", QT_TRANSLATE_NOOP("Screen_Reader", "Wycisz dźwięki")},
    {"tb_Help", QT_TRANSLATE_NOOP("Screen_Reader", "Zasady gry")},
    {"i_Projekt", QT_TRANSLATE_NOOP("Screen_Reader", "Odznaka projektu")},
    {"p_INResult", QT_TRANSLATE_NOOP("Screen_Reader", "Twoje najlepsze wyniki")},
    {"i_AllRights", QT_TRANSLATE_NOOP("Screen_Reader", "Autorzy programu Rytmownik, wolne oprogramowanie, gra o szlaczkach dla dzieci")},
    {"_Help", QT_TRANSLATE_NOOP("Screen_Reader", "Zasady gry")},
}};

// Pictures and panels that only decorate: a screen reader does not meet them.
constexpr std::array<const char *, 9> Decorations = {
    "i_Help", // the rules overlay that holds it tells the rules
    "i_Graph", "i_NoHide", "i_Navig_1", "p_Line", "Focus_Mark", "l_Sequence", "l_First_0", "l_Last_0",
};

// Names and announcements that follow the game, without punctuation a screen reader
// would read aloud.
namespace Said {
constexpr const char *Start_Game = QT_TRANSLATE_NOOP("Screen_Reader", "Rozpocznij grę");
constexpr const char *End_Game = QT_TRANSLATE_NOOP("Screen_Reader", "Zakończ grę");
constexpr const char *Warm_Up = QT_TRANSLATE_NOOP("Screen_Reader", "Rozgrzewka");
constexpr const char *Scored = QT_TRANSLATE_NOOP("Screen_Reader", "Rozgrywka");
// Counts of places say the number before the noun, in the noun's plural form (%n).
constexpr const char *Count = QT_TRANSLATE_N_NOOP("Screen_Reader", "odkryto %n miejsc");
constexpr const char *Best = QT_TRANSLATE_N_NOOP("Screen_Reader", "najlepszy wynik na poziomie %1, %n miejsc");
constexpr const char *No_Best = QT_TRANSLATE_NOOP("Screen_Reader", "najlepszy wynik na poziomie %1, jeszcze brak");
constexpr const char *No_Answer = QT_TRANSLATE_NOOP("Screen_Reader", "brak odpowiedzi");
constexpr const char *Question = QT_TRANSLATE_NOOP("Screen_Reader", "pytanie, który obrazek stoi na miejscu %1");
constexpr const char *Answered = QT_TRANSLATE_NOOP("Screen_Reader", "pytanie o miejsce %1, odpowiedź dobra");
constexpr const char *Started = QT_TRANSLATE_NOOP("Screen_Reader", "nowa gra, %1, poziom %2");
constexpr const char *Abandoned = QT_TRANSLATE_NOOP("Screen_Reader", "gra przerwana");
constexpr const char *Won = QT_TRANSLATE_N_NOOP("Screen_Reader", "dobrze, wszystkie odpowiedzi dobre, koniec gry, odkryto %n miejsc");
constexpr const char *Won_Spoilt = QT_TRANSLATE_N_NOOP("Screen_Reader", "dobrze, koniec gry, odkryto %n miejsc, wynik nie będzie zapisany");
constexpr const char *Window = QT_TRANSLATE_NOOP("Screen_Reader", "miejsca od %1 do %2");
constexpr const char *Border_Start = QT_TRANSLATE_NOOP("Screen_Reader", "początek szlaczka");
constexpr const char *Border_End = QT_TRANSLATE_NOOP("Screen_Reader", "koniec szlaczka");
} // namespace Said

QString Text_Of(const char *utf8)
{
    return QCoreApplication::translate("Screen_Reader", utf8);
}

// A text with a count of places, in the plural form the count takes.
QString Count_Of(const char *utf8, int count)
{
    return QCoreApplication::translate("Screen_Reader", utf8, nullptr, count);
}

// The cell texts, by what the cell shows.
constexpr std::array<const char *, 5> Cell_Formats = {
    QT_TRANSLATE_NOOP("Screen_Reader", "miejsce %1, %2"),               // Picture
    QT_TRANSLATE_NOOP("Screen_Reader", "miejsce %1, zakryte"),          // Covered
    QT_TRANSLATE_NOOP("Screen_Reader", "miejsce %1, zablokowane"),      // Blocked
    QT_TRANSLATE_NOOP("Screen_Reader", "miejsce %1, pytanie"),          // Question
    QT_TRANSLATE_NOOP("Screen_Reader", "miejsce %1, bieżące pytanie"),  // Current_Question
};

bool Is_Decoration(const QWidget *w)
{
    const QString name = w->objectName();
    return std::any_of(Decorations.begin(), Decorations.end(),
                       [&name](const char *decoration) { return name == QLatin1String(decoration); });
}

// A label without text shows nothing to tell.
bool Empty_Label(const QWidget *w)
{
    const auto *label = qobject_cast<const T_Label *>(w);
    return label && w->accessibleName().isEmpty() && label->text().trimmed().isEmpty();
}

bool Shown_Part(const QWidget *w)
{
    return !w->isHidden() && !Is_Decoration(w) && !Empty_Label(w);
}

// A panel without a name whose own controls are all hidden, decorations or empty labels
// shows nothing to tell either. Only its own controls are looked at: the tree is asked
// for often, and a look through every level would make each answer slow.
bool Empty_Panel(const QWidget *w)
{
    if (!qobject_cast<const T_Panel *>(w) || !w->accessibleName().isEmpty())
        return false;
    const QList<QWidget *> inside = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::none_of(inside.begin(), inside.end(), Shown_Part);
}

bool In_Tree(const QWidget *w)
{
    return Shown_Part(w) && !Empty_Panel(w);
}

// A text as it is said: colons, which a screen reader reads aloud, become pauses.
QString Spoken(QString text)
{
    text.replace(QStringLiteral(" :"), QStringLiteral(":")).replace(QLatin1Char(':'), QLatin1Char(','));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(',')))
        text = text.chopped(1).trimmed();
    return text;
}

// A hint as plain words: the markup and the lines that hold no letter left out.
QString Plain_Hint(const QString &hint)
{
    QString plain = Qt::mightBeRichText(hint) ? QTextDocumentFragment::fromHtml(hint).toPlainText() : hint;
    plain.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QStringList words;
    for (const QString &line : plain.split(QLatin1Char('\n'))) {
        if (std::any_of(line.begin(), line.end(), [](QChar c) { return c.isLetter(); }))
            words.push_back(line.trimmed());
    }
    return Spoken(words.join(QLatin1Char(' ')));
}

template <typename Array, typename Item>
int Position(const Array &array, const Item *item)
{
    const auto found = std::find(array.begin(), array.end(), item);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

// The toolkit's bridge to the screen reader hands rectangles and points on as they are,
// in the window's logical pixels, while a screen reader works in the screen's own. On a
// desktop of its own scale (a 200 % laptop) the two differ, so every
// control of the window gives its place in device pixels, where it is drawn; the search
// for the control at a point of the screen compares with these places.
class Device_Pixel_Interface : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QRect rect() const override
    {
        const QRect logical = QAccessibleWidget::rect();
        const QWindow *window = Window();
        if (!window || !logical.isValid())
            return logical;
        return Device_Rect(*window, logical);
    }

private:
    // The place is taken from the window's own screen, not from a screen found at the
    // point, so a window larger than its screen still maps.
    const QWindow *Window() const { return widget()->window()->windowHandle(); }
};

// The interface of the window's own control types. What it tells is asked from the
// window each time, so it always matches the records; once the window is being
// destroyed it tells only what the control itself knows.
class Game_Control_Interface : public Device_Pixel_Interface {
public:
    explicit Game_Control_Interface(QWidget *control) : Device_Pixel_Interface(control) {}

    QAccessible::Role role() const override
    {
        const QWidget *w = widget();
        if (const auto *button = qobject_cast<const T_Picture_Button *>(w))
            return button->Mode() == Button_Mode::Radio ? QAccessible::RadioButton : QAccessible::Button;
        if (Pressable())
            return QAccessible::Button;
        if (qobject_cast<const T_Label *>(w))
            return QAccessible::StaticText;
        if (qobject_cast<const T_Image *>(w))
            return QAccessible::Graphic;
        // The window and its panels hold the controls and say nothing themselves.
        return w->isWindow() ? QAccessible::Window : QAccessible::Client;
    }

    // Only what the screen shows: hidden controls, decorations and empty labels are
    // left out, so the tree holds what a child sees and nothing more.
    int childCount() const override { return static_cast<int>(Shown_Children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = Shown_Children();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(Shown_Children().indexOf(static_cast<QWidget *>(child->object())));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (const T_Form *form = Form()) {
                const QString name = form->Accessible_Name(widget());
                if (!name.isNull())
                    return name;
            }
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                return Spoken(label->text());
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget()))
                return button->text();
        }
        if (t == QAccessible::Description) {
            // A cell or a question is one of a row: the row says once what it is for.
            if (One_Of_A_Row())
                return {};
            if (!widget()->accessibleDescription().isEmpty())
                return Spoken(widget()->accessibleDescription());
            return Plain_Hint(widget()->toolTip());
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false; // only the control under the mark has the focus
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget())) {
            s.checkable = button->isCheckable();
            s.checked = button->isChecked();
        }
        if (const T_Form *form = Form())
            form->Accessible_State(widget(), s);
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (Pressable() || qobject_cast<const QAbstractButton *>(widget()))
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        T_Form *form = Form();
        if (action == pressAction() && form && form->Keyboard())
            form->Keyboard()->Activate(widget());
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    T_Form *Form() const { return qobject_cast<T_Form *>(widget()->window()); }

    QList<QWidget *> Shown_Children() const
    {
        QList<QWidget *> shown;
        for (QObject *object : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(object);
            if (w && !w->isWindow() && In_Tree(w))
                shown.push_back(w);
        }
        return shown;
    }

    bool One_Of_A_Row() const
    {
        const T_Form *form = Form();
        const QWidget *w = widget();
        return form
               && (Position(form->Border_Cell, w) >= 0 || Position(form->Strip_Cell, w) >= 0
                   || Position(form->Question_Label, w) >= 0);
    }

    // Cells and question labels take clicks.
    bool Pressable() const
    {
        const T_Form *form = Form();
        if (!form)
            return false;
        const QWidget *w = widget();
        return Position(form->Border_Cell, w) >= 0 || Position(form->Strip_Cell, w) >= 0
               || Position(form->Question_Label, w) >= 0 || w == form->_Help;
    }
};

// The announcer: a widget of the notification role that is shown again with each new
// text (before Qt 6.8, which announces it, see Say_Announcement). Screen readers speak a
// notification when it shows; a changed name of a control that has no focus they do not
// all speak.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Announcer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1); // paints nothing: no background, no paint handler
        hide();
    }
    QString Text;
};

class Announcer_Control : public Device_Pixel_Interface {
public:
    explicit Announcer_Control(Announcer *announcer) : Device_Pixel_Interface(announcer, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer *>(widget())->Text;
        return {};
    }
};

// The border's scroll bar: its value, range and step, as the toolkit's own scroll bar
// tells them, at its place on the screen.
class Scroll_Bar_Control : public Device_Pixel_Interface, public QAccessibleValueInterface {
public:
    explicit Scroll_Bar_Control(QScrollBar *bar) : Device_Pixel_Interface(bar, QAccessible::ScrollBar) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return Device_Pixel_Interface::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(Bar()->value());
        return Device_Pixel_Interface::text(t);
    }

    QVariant currentValue() const override { return Bar()->value(); }
    void setCurrentValue(const QVariant &value) override
    {
        if (auto *form = qobject_cast<T_Form *>(Bar()->window()))
            form->Scroll_To(value.toInt());
    }
    QVariant maximumValue() const override { return Bar()->maximum(); }
    QVariant minimumValue() const override { return Bar()->minimum(); }
    QVariant minimumStepSize() const override { return Bar()->singleStep(); }

private:
    QScrollBar *Bar() const { return static_cast<QScrollBar *>(widget()); }
};

QAccessibleInterface *Game_Control_Factory(const QString &, QObject *object)
{
    if (qobject_cast<T_Image *>(object) || qobject_cast<T_Label *>(object)
        || qobject_cast<T_Picture_Button *>(object) || qobject_cast<T_Panel *>(object)
        || qobject_cast<T_Form *>(object))
        return new Game_Control_Interface(static_cast<QWidget *>(object));
    if (object && object->objectName() == QLatin1String("Announcer"))
        return new Announcer_Control(static_cast<Announcer *>(object));
    if (auto *bar = qobject_cast<QScrollBar *>(object); bar && qobject_cast<T_Form *>(bar->window()))
        return new Scroll_Bar_Control(bar);
    return nullptr;
}

void Tell_Name_Changed(QWidget *control)
{
    QAccessibleEvent changed(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace

QString Cell_Text(int number, Place_Shows shows, const QString &picture)
{
    const QString format = QCoreApplication::translate("Screen_Reader", Cell_Formats[static_cast<std::size_t>(shows)]);
    if (shows == Place_Shows::Picture)
        return format.arg(number).arg(picture);
    return format.arg(number);
}

QString Question_Text(const QString &caption, bool answered)
{
    QString number = caption;
    number.remove(QLatin1Char(',')).remove(QLatin1Char('?'));
    number = number.trimmed();
    return Text_Of(answered ? Said::Answered : Said::Question).arg(number);
}

QString Unnamed_Pictogram()
{
    return QCoreApplication::translate("Screen_Reader", "obrazek");
}

QString Rules_Text()
{
    // The words of the rules picture, as it draws them, then the keys.
    const R_Artwork_Texts texts = Artwork_Texts();
    QStringList said;
    for (const R_Rules_Line &line : texts.Intro)
        said << (line.Bold + line.Text).trimmed();
    for (std::size_t i = 0; i < texts.Steps.size(); ++i)
        said << QStringLiteral("%1. %2").arg(i + 1).arg(texts.Steps[i]);
    said << texts.Close + QLatin1Char('.') << Keyboard_Help_Text();
    return said.join(QLatin1Char(' '));
}

QString Uncovered_Count_Text(int uncovered)
{
    return Count_Of(Said::Count, uncovered);
}

QString Best_Result_Text(int level, int best)
{
    return best == No_Result ? Text_Of(Said::No_Best).arg(level) : Count_Of(Said::Best, best).arg(level);
}

QString Won_Text(bool spotless, int uncovered)
{
    return Count_Of(spotless ? Said::Won : Said::Won_Spoilt, uncovered);
}

void Install_Accessible_Controls()
{
    static const bool installed = [] {
        QAccessible::installFactory(Game_Control_Factory);
        return true;
    }();
    (void)installed;
}

void T_Form::Install_Accessibility()
{
    Name_Controls();
    Announcer_Widget = new Announcer(this);
}

void T_Form::Name_Controls()
{
    for (const R_Control_Name &row : Control_Names)
        if (auto *control = findChild<QWidget *>(QLatin1String(row.Object)))
            control->setAccessibleName(QCoreApplication::translate("Screen_Reader", row.Name));
    // The rules are a picture: their text goes with the overlay for a screen reader.
    i_Help->setAccessibleName(_Help->accessibleName());
    _Help->setAccessibleDescription(Rules_Text());
    tb_Help->setAccessibleDescription(Keyboard_Help_Text());
    // The strip says once what its cells are for; each cell says only its place.
    p_NoHide->setAccessibleDescription(i_NH_00->toolTip());
    if (!QAccessible::isActive())
        return;
    // A new language: every name and description a screen reader holds is told again.
    std::size_t i = 0;
    for (T_Image *cell : Border_Cell)
        Told_Names[i++] = Accessible_Name(cell);
    for (T_Image *cell : Strip_Cell)
        Told_Names[i++] = Accessible_Name(cell);
    for (T_Label *label : Question_Label)
        Told_Names[i++] = Accessible_Name(label);
    Told_Names[i] = Accessible_Name(l_A_Answer);
    for (QWidget *control : findChildren<QWidget *>()) {
        if (!In_Tree(control))
            continue;
        Tell_Name_Changed(control);
        QAccessibleEvent described(control, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

QString T_Form::Pictogram_Name(int id) const
{
    const QString name = Pikto_Cache->Name(Base_B, id).trimmed();
    return name.isEmpty() ? Unnamed_Pictogram() : Pictogram_Name_In_Language(id, name);
}

QString T_Form::Accessible_Name(const QWidget *control) const
{
    if (const int k = Position(Border_Cell, control); k >= 0) {
        const int p = Game.Offset + k;
        // A cell is numbered as the label under it reads: before the first game the
        // window stands at place -1 while the labels read 1 to 16.
        const int number = Place_Label[static_cast<std::size_t>(k)]->text().toInt();
        const Place_Shows shows = Border_Place_State(*this, p).Shows;
        const int id = p >= 0 && p < Place_Count ? T_Border_Pict[static_cast<std::size_t>(p)] : Not_Set;
        return Cell_Text(number, shows, shows == Place_Shows::Picture ? Pictogram_Name(std::max(id, 0)) : QString());
    }
    if (const int t = Position(Strip_Cell, control); t >= 0) {
        const Place_Shows shows = Strip_Place_State(*this, t).Shows;
        const int id = T_Border_Pict[static_cast<std::size_t>(t)];
        return Cell_Text(t + 1, shows, shows == Place_Shows::Picture ? Pictogram_Name(std::max(id, 0)) : QString());
    }
    if (const int q = Position(Question_Label, control); q >= 0) {
        const QString caption = Question_Label[static_cast<std::size_t>(q)]->text();
        if (caption.isEmpty())
            return QCoreApplication::translate("Screen_Reader", "brak pytania");
        return Question_Text(caption, Game.Answer[static_cast<std::size_t>(q)] == No_Question);
    }
    if (control == l_A_Answer) {
        const QString said = l_A_Answer->text().trimmed();
        return said.isEmpty() || said == QLatin1String("?") ? Text_Of(Said::No_Answer) : said.toLower();
    }
    // The count and the best results are told as the labels show them.
    if (control == l_IStatist)
        return Uncovered_Count_Text(l_IStatist->text().trimmed().toInt());
    if (const int r = Position(Result_Value, control); r >= 0) {
        bool number = false;
        const int best = Result_Value[static_cast<std::size_t>(r)]->text().trimmed().toInt(&number);
        return Best_Result_Text(r + 1, number ? best : No_Result);
    }
    // Start ends a running game; the mode button shows the mode chosen.
    if (control == tb_Start)
        return Text_Of(tb_Start->Down() ? Said::End_Game : Said::Start_Game);
    if (control == tb_Warm_Play)
        return Text_Of(tb_Warm_Play->Down() ? Said::Scored : Said::Warm_Up);
    return {};
}

void T_Form::Accessible_State(const QWidget *control, QAccessible::State &state) const
{
    if (Keys && Keys->Focused() == control)
        state.focused = true;
    // A control whose click would be refused now is told as unavailable.
    if (const int k = Position(Border_Cell, control); k >= 0) {
        const R_Place_State place = Border_Place_State(*this, Game.Offset + k);
        state.focusable = true;
        // An uncovered place is a picture, not a refused button.
        if (!place.Clickable && place.Shows != Place_Shows::Picture)
            state.disabled = true;
        state.selected = place.Shows == Place_Shows::Current_Question;
    } else if (const int t = Position(Strip_Cell, control); t >= 0) {
        state.focusable = true;
        const R_Place_State place = Strip_Place_State(*this, t);
        if (!place.Clickable && place.Shows != Place_Shows::Picture)
            state.disabled = true;
    } else if (const int q = Position(Question_Label, control); q >= 0) {
        state.focusable = true;
        const bool open = Game.Answer[static_cast<std::size_t>(q)] != No_Question;
        if (!open)
            state.disabled = true;
        state.selected = open && q == Game.No_Answer;
    } else if (control == tb_Warm_Play || Position(Level_Button, control) >= 0) {
        state.focusable = true;
        if (!Choice_Open(Game.State))
            state.disabled = true;
    } else if (qobject_cast<const T_Picture_Button *>(control)) {
        state.focusable = true;
    }
}

void T_Form::Announce_Changes(int region)
{
    // The end show redraws every cell twice a second: a flood of names that tells
    // nothing new would hold up a screen reader's other news.
    if (!QAccessible::isActive() || Game.State == Game_State::End_Show)
        return;
    auto tell = [this](std::size_t i, QWidget *control) {
        QString now = Accessible_Name(control);
        if (now != Told_Names[i]) {
            Told_Names[i] = std::move(now);
            Tell_Name_Changed(control);
        }
    };
    // Only the row just drawn can have changed its cells.
    std::size_t i = 0;
    for (T_Image *cell : Border_Cell) {
        if (region == Region_Border)
            tell(i, cell);
        ++i;
    }
    for (T_Image *cell : Strip_Cell) {
        if (region == Region_Strip || region == Region_Show)
            tell(i, cell);
        ++i;
    }
    for (T_Label *label : Question_Label)
        tell(i++, label);
    tell(i, l_A_Answer);
}

void T_Form::Announce_Answer()
{
    Announce(Told::Answer);
    if (!QAccessible::isActive())
        return;
    Told_Names.back() = Accessible_Name(l_A_Answer);
    Tell_Name_Changed(l_A_Answer);
}

void T_Form::Announce(Told what, int place)
{
    QString text;
    switch (what) {
    case Told::Uncovered:
        text = Cell_Text(place + 1, Place_Shows::Picture,
                         Pictogram_Name(std::max(T_Border_Pict[static_cast<std::size_t>(place)], 0)));
        break;
    case Told::Answer:
        if (Game.State == Game_State::End_Show)
            text = Won_Text(No_Error, Game.Count_NoHide);
        else
            text = Accessible_Name(l_A_Answer);
        break;
    case Told::Question:
        text = Question_Text(QString::number(place + 1), false);
        break;
    case Told::Started:
        text = Text_Of(Said::Started)
                   .arg(Text_Of(G_Level.T_Level == Mode_Scored ? Said::Scored : Said::Warm_Up).toLower())
                   .arg(G_Level.B_Level + 1);
        break;
    case Told::Abandoned:
        text = Text_Of(Said::Abandoned);
        break;
    case Told::Unanswerable:
        text = l_Unanswerable->text();
        break;
    case Told::Window:
        text = Text_Of(Said::Window).arg(Game.Offset + 1).arg(Game.Offset + Window_Cells);
        break;
    case Told::Border_Start:
        text = Text_Of(Said::Border_Start);
        break;
    case Told::Border_End:
        text = Text_Of(Said::Border_End);
        break;
    case Told::Marked:
        if (Keys && Keys->Marked())
            text = QAccessible::queryAccessibleInterface(Keys->Marked())->text(QAccessible::Name);
        break;
    case Told::Mode:
        text = Accessible_Name(tb_Warm_Play).toLower();
        break;
    }
    if (text.isEmpty())
        return;
    // What one handler tells is said together once it has returned, so that a later
    // word does not cut off an earlier one.
    if (Pending_Announcement.isEmpty())
        QMetaObject::invokeMethod(this, [this] { Say_Announcement(); }, Qt::QueuedConnection);
    else
        Pending_Announcement += QStringLiteral(". ");
    Pending_Announcement += text;
}

void T_Form::Say_Announcement()
{
    auto *announcer = static_cast<Announcer *>(Announcer_Widget);
    announcer->Text = std::exchange(Pending_Announcement, QString());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 hands the words to the screen reader as an announcement, which it speaks as
    // it comes. A notification shown and hidden at once is not spoken by the screen
    // readers of its time: Orca 47 drops the showing for the hiding queued behind it.
    if (QAccessible::isActive()) {
        QAccessibleAnnouncementEvent said(this, announcer->Text); // from the window, which shows
        QAccessible::updateAccessibility(&said);
    }
#else
    // Shown again with its new text: that is what a screen reader speaks.
    announcer->hide();
    announcer->show();
    // Told as it showed; it is drawn nowhere, so it leaves what the screen holds again
    // once that has been said (its text stays for a screen reader that asks after it).
    QMetaObject::invokeMethod(announcer, [announcer] { announcer->hide(); }, Qt::QueuedConnection);
#endif
}

QString T_Form::Announced() const
{
    return static_cast<const Announcer *>(Announcer_Widget)->Text;
}

} // namespace rytm
