// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/accessibility.h"

#include "assets/pictogram_names.h"
#include "game/uGame.h"
#include "view/keyboard.h"
#include "view/pictogram_cache.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QScrollBar>

#include <algorithm>
#include <array>

namespace rytm {

namespace {

// Names of the controls that say the same all game long; a control without a
// description here is described by its hint.
struct R_Control_Name {
    const char *Object;
    const char *Name;
};
constexpr std::array<R_Control_Name, 28> Control_Names = {{
    // menu bar
    {"i_Logo", "Rytmownik"},
    {"tb_Start", QT_TRANSLATE_NOOP("Screen_Reader", "Rozpocznij grę")},
    {"tb_Know", QT_TRANSLATE_NOOP("Screen_Reader", "Wiem")},
    {"tb_NoKnow", QT_TRANSLATE_NOOP("Screen_Reader", "Nie wiem")},
    {"tb_Warm_Play", QT_TRANSLATE_NOOP("Screen_Reader", "Rozgrywka")},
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
    {"i_AllRights",
     QT_TRANSLATE_NOOP("Screen_Reader", "© Autorzy programu Rytmownik, wolne oprogramowanie, gra o szlaczkach dla dzieci")},
    {"_Help", QT_TRANSLATE_NOOP("Screen_Reader", "Zasady gry")},
}};

// The cell texts, by what the cell shows.
constexpr std::array<const char *, 5> Cell_Formats = {
    QT_TRANSLATE_NOOP("Screen_Reader", "miejsce %1, %2"),               // Picture
    QT_TRANSLATE_NOOP("Screen_Reader", "miejsce %1, zakryte"),          // Covered
    QT_TRANSLATE_NOOP("Screen_Reader", "miejsce %1, zablokowane"),      // Blocked
    QT_TRANSLATE_NOOP("Screen_Reader", "miejsce %1, pytanie"),          // Question
    QT_TRANSLATE_NOOP("Screen_Reader", "miejsce %1, bieżące pytanie"),  // Current_Question
};

bool Uncovering_Allowed(int state)
{
    return state == Game_State::Warm_Up || state == Game_State::Uncovering;
}

bool Answering_Allowed(int state)
{
    return state == Game_State::Warm_Up || state == Game_State::Answering;
}

// The mode and level buttons refuse clicks while a game runs.
bool Choice_Open(int state)
{
    return state == Game_State::None || state == Game_State::Over;
}

template <typename Array, typename Item>
int Position(const Array &array, const Item *item)
{
    const auto found = std::find(array.begin(), array.end(), item);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

// The interface of the window's own control types. What it tells is asked from the
// window each time, so it always matches the records; once the window is being
// destroyed it tells only what the control itself knows.
class Game_Control : public QAccessibleWidget {
public:
    explicit Game_Control(QWidget *control) : QAccessibleWidget(control) {}

    QAccessible::Role role() const override
    {
        const QWidget *w = widget();
        if (const auto *button = qobject_cast<const T_Picture_Button *>(w))
            return button->Mode() == Button_Mode::Radio ? QAccessible::RadioButton : QAccessible::Button;
        if (Pressable())
            return QAccessible::Button;
        if (qobject_cast<const T_Label *>(w))
            return QAccessible::StaticText;
        return QAccessible::Graphic;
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
                return label->text().trimmed();
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget()))
                return button->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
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

QAccessibleInterface *Game_Control_Factory(const QString &, QObject *object)
{
    if (qobject_cast<T_Image *>(object) || qobject_cast<T_Label *>(object)
        || qobject_cast<T_Picture_Button *>(object))
        return new Game_Control(static_cast<QWidget *>(object));
    // The rules overlay is a panel that takes a click.
    if (auto *panel = qobject_cast<T_Panel *>(object); panel && panel->objectName() == QLatin1String("_Help"))
        return new Game_Control(panel);
    return nullptr;
}

void Tell_Name_Changed(QWidget *control)
{
    QAccessibleEvent changed(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace

QString Cell_Text(int number, Cell_Shows shows, const QString &picture)
{
    const QString format = QCoreApplication::translate("Screen_Reader", Cell_Formats[static_cast<std::size_t>(shows)]);
    if (shows == Cell_Shows::Picture)
        return format.arg(number).arg(picture);
    return format.arg(number);
}

QString Question_Text(const QString &caption, bool answered)
{
    QString number = caption;
    number.remove(QLatin1Char(',')).remove(QLatin1Char('?'));
    number = number.trimmed();
    if (answered)
        return QCoreApplication::translate("Screen_Reader", "pytanie o miejsce %1: odpowiedź dobra").arg(number);
    return QCoreApplication::translate("Screen_Reader", "pytanie: który obrazek stoi na miejscu %1?").arg(number);
}

QString Unnamed_Pictogram()
{
    return QCoreApplication::translate("Screen_Reader", "obrazek");
}

QString Keyboard_Help_Text()
{
    return QCoreApplication::translate(
        "Screen_Reader",
        "Gra z klawiatury: strzałki przesuwają ramkę po przyciskach i miejscach, "
        "Tab przechodzi do następnej części okna, spacja lub Enter działa jak "
        "kliknięcie, Esc zamyka zasady, F1 je otwiera.");
}

QString Rules_Text()
{
    // The words of the rules picture.
    return QCoreApplication::translate(
        "Screen_Reader",
        "Cel gry: odkryć, jak zbudowany jest szlaczek, czyli jakie obrazki i w jakiej "
        "kolejności się w nim powtarzają. Zadanie: odpowiedzieć na pytania, jaki obrazek "
        "stoi na wskazanym miejscu szlaczka. Im mniej miejsc odkryjesz, tym lepszy wynik! "
        "1. Zacznij od ROZGRZEWKI: w niej pytania widać od razu. "
        "2. Wybierz poziom gry od 1 do 7: owoce, warzywa, zwierzęta albo postacie. "
        "3. Naciśnij przycisk Start, aby rozpocząć grę. "
        "4. Klikaj zakryte miejsca szlaczka, aby je odkryć. Suwakiem przesuwasz szlaczek. "
        "5. Odpowiadaj, klikając w górnym pasku odkryty obrazek, który stoi na miejscu z pytania. "
        "6. Gdy już umiesz, przejdź do ROZGRYWKI: wtedy liczy się Twój wynik. "
        "7. Uważaj na zablokowane miejsca: odkrycie miejsca może zablokować jego sąsiadów. "
        "8. Gdy znasz już regułę szlaczka, naciśnij zapaloną żarówkę i odpowiadaj na pytania. "
        "9. Druga żarówka pozwala wrócić do odkrywania, ale wtedy wynik nie zostanie zapisany. "
        "Kliknij, aby zamknąć. ")
        + Keyboard_Help_Text();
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
    for (const R_Control_Name &row : Control_Names)
        if (auto *control = findChild<QWidget *>(QLatin1String(row.Object)))
            control->setAccessibleName(QCoreApplication::translate("Screen_Reader", row.Name));
    // The rules are a picture: their text goes with the overlay for a screen reader.
    i_Help->setAccessibleName(_Help->accessibleName());
    _Help->setAccessibleDescription(Rules_Text());
    i_Help->setAccessibleDescription(Rules_Text());
    tb_Help->setAccessibleDescription(Keyboard_Help_Text());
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
        // Before the first game the window starts at place -1; its cells are numbered
        // as the labels under them read.
        const int number = p >= 0 ? p + 1 : k + 1;
        const bool visible = p >= T_Border_Visb.Lo && p <= T_Border_Visb.Hi && T_Border_Visb[p];
        if (visible) {
            const int id = p >= 0 && p < Place_Count ? T_Border_Pict[static_cast<std::size_t>(p)] : Not_Set;
            return Cell_Text(number, Cell_Shows::Picture, Pictogram_Name(std::max(id, 0)));
        }
        if (std::find(Game.Answer.begin(), Game.Answer.end(), p) == Game.Answer.end()) {
            const bool blocked = p >= T_Border_Used.Lo && p <= T_Border_Used.Hi && T_Border_Used[p];
            return Cell_Text(number, blocked ? Cell_Shows::Blocked : Cell_Shows::Covered);
        }
        const bool current = Game.No_Answer >= 0 && Game.No_Answer < Question_Slots
                             && Game.Answer[static_cast<std::size_t>(Game.No_Answer)] == p;
        return Cell_Text(number, current ? Cell_Shows::Current_Question : Cell_Shows::Question);
    }
    if (const int t = Position(Strip_Cell, control); t >= 0) {
        if (!T_Border_Visb[t])
            return Cell_Text(t + 1, Cell_Shows::Covered);
        return Cell_Text(t + 1, Cell_Shows::Picture, Pictogram_Name(std::max(T_Border_Pict[static_cast<std::size_t>(t)], 0)));
    }
    if (const int q = Position(Question_Label, control); q >= 0) {
        const QString caption = Question_Label[static_cast<std::size_t>(q)]->text();
        if (caption.isEmpty())
            return QCoreApplication::translate("Screen_Reader", "brak pytania");
        return Question_Text(caption, Game.Answer[static_cast<std::size_t>(q)] == No_Question);
    }
    if (control == l_A_Answer) {
        const QString said = l_A_Answer->text().trimmed();
        return said.isEmpty() || said == QLatin1String("?") ? QCoreApplication::translate("Screen_Reader", "brak odpowiedzi") : said.toLower();
    }
    if (control == l_IStatist)
        return QCoreApplication::translate("Screen_Reader", "liczba odkrytych miejsc: %1").arg(l_IStatist->text().trimmed());
    if (const int r = Position(Result_Value, control); r >= 0) {
        const QString value = Result_Value[static_cast<std::size_t>(r)]->text().trimmed();
        return QCoreApplication::translate("Screen_Reader", "najlepszy wynik na poziomie %1: %2")
            .arg(r + 1)
            .arg(value == QLatin1String("?") ? QCoreApplication::translate("Screen_Reader", "brak") : value);
    }
    return {};
}

void T_Form::Accessible_State(const QWidget *control, QAccessible::State &state) const
{
    if (Keys && Keys->Mark_Shown() && Keys->Marked() == control)
        state.focused = true;
    // A control whose click would be refused now is told as unavailable.
    if (const int k = Position(Border_Cell, control); k >= 0) {
        const int p = Game.Offset + k;
        state.focusable = true;
        if (!Uncovering_Allowed(Game.State) || p < 0 || p >= Place_Count || T_Border_Used[p])
            state.disabled = true;
        const bool current = Game.No_Answer >= 0 && Game.No_Answer < Question_Slots
                             && Game.Answer[static_cast<std::size_t>(Game.No_Answer)] == p;
        state.selected = current && !T_Border_Visb[p];
    } else if (const int t = Position(Strip_Cell, control); t >= 0) {
        state.focusable = true;
        if (!Answering_Allowed(Game.State) || !T_Border_Visb[t])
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
    if (!QAccessible::isActive())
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
    if (!QAccessible::isActive())
        return;
    Told_Names.back() = Accessible_Name(l_A_Answer);
    Tell_Name_Changed(l_A_Answer);
}

} // namespace rytm
