// SPDX-License-Identifier: GPL-3.0-or-later
// Playing from the keyboard alone, and what a screen reader is told, through the real
// window and Qt's accessibility interfaces.
#include "game/uGame.h"
#include "patterns/level_tables.h"
#include "view/accessibility.h"
#include "view/keyboard.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace rytm;
using rytm::testing::Window_Test;

namespace {

QString name_of(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

QAccessible::State state_of(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->state();
}

std::string text(const QString &s)
{
    return s.toStdString();
}

// The window over the small test store, with a border of pictogram 1 everywhere
// and the records of a warm-up game set by hand.
class Told_Names : public Window_Test {
protected:
    void SetUp() override
    {
        Window_Test::SetUp();
        T_Form &f = *Form;
        f.Game.State = Game_State::Warm_Up;
        f.Game.Offset = 0;
        f.T_Border_Pict.fill(1);
    }
};

} // namespace

// A cell is told by its place number and by what it shows.
TEST(Cell_Text, Number_And_What_It_Shows)
{
    struct Case {
        int Number;
        Place_Shows Shows;
        const char *Picture;
        const char *Want;
    };
    const Case cases[] = {
        {12, Place_Shows::Picture, "jabłko", "miejsce 12, jabłko"},
        {13, Place_Shows::Covered, "", "miejsce 13, zakryte"},
        {14, Place_Shows::Blocked, "", "miejsce 14, zablokowane"},
        {40, Place_Shows::Question, "", "miejsce 40, pytanie"},
        {41, Place_Shows::Current_Question, "", "miejsce 41, bieżące pytanie"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(text(Cell_Text(c.Number, c.Shows, QString::fromUtf8(c.Picture))), c.Want);
    EXPECT_EQ(text(Question_Text(QStringLiteral("40?"), false)), "pytanie, który obrazek stoi na miejscu 40");
    EXPECT_EQ(text(Question_Text(QStringLiteral("7,"), true)), "pytanie o miejsce 7, odpowiedź dobra");
}

// Each border cell tells its place, what it shows, and whether a click on it is taken;
// an uncovered place is a picture, never told as unavailable.
TEST_F(Told_Names, Border_Cells_In_Each_State)
{
    T_Form &f = *Form;
    f.T_Border_Pict[2] = 0;          // "zero"
    f.T_Border_Pict[8] = rytm::testing::Broken_Id; // a name, but no picture
    f.T_Border_Pict[9] = rytm::testing::Missing_Id; // no record at all
    for (int p : {2, 8, 9})
        f.T_Border_Visb[p] = f.T_Border_Used[p] = true;
    f.T_Border_Used[4] = true; // blocked by a neighbour
    f.Game.Answer = {5, 6, No_Question, No_Question, No_Question};
    f.Game.No_Answer = 1;
    f.T_Border_Used[5] = f.T_Border_Used[6] = true;

    struct Case {
        int Cell;
        const char *Name;
        bool Refused;
        bool Current;
    };
    const Case cases[] = {
        {2, "miejsce 3, zero", false, false},
        {3, "miejsce 4, zakryte", false, false},
        {4, "miejsce 5, zablokowane", true, false},
        {5, "miejsce 6, pytanie", true, false},
        {6, "miejsce 7, bieżące pytanie", true, true},
        {8, "miejsce 9, broken", false, false},
        {9, "miejsce 10, obrazek", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Cell);
        QWidget *cell = f.Border_Cell[static_cast<std::size_t>(c.Cell)];
        EXPECT_EQ(text(name_of(cell)), c.Name);
        EXPECT_EQ(state_of(cell).disabled, c.Refused);
        EXPECT_EQ(state_of(cell).selected, c.Current);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(cell)->role(), QAccessible::Button);
    }

    // Scrolled by ten places, the first cell shows place 11; answering only refuses it.
    f.sc_Navig->setValue(10);
    EXPECT_EQ(text(name_of(f.i_00)), "miejsce 11, zakryte");
    EXPECT_FALSE(state_of(f.i_00).disabled);
    f.Game.State = Game_State::Answering;
    EXPECT_TRUE(state_of(f.i_00).disabled);
}

// A strip cell tells its picture once uncovered, and takes a click while answering is allowed.
TEST_F(Told_Names, Strip_Cells_And_Labels)
{
    T_Form &f = *Form;
    f.T_Border_Visb[0] = true;
    EXPECT_EQ(text(name_of(f.i_NH_00)), "miejsce 1, one");
    EXPECT_FALSE(state_of(f.i_NH_00).disabled);
    EXPECT_EQ(text(name_of(f.i_NH_01)), "miejsce 2, zakryte");
    EXPECT_TRUE(state_of(f.i_NH_01).disabled);
    f.Game.State = Game_State::Uncovering;
    EXPECT_FALSE(state_of(f.i_NH_00).disabled) << "a picture is not greyed";
    EXPECT_FALSE(Strip_Place_State(f, 0).Clickable);

    f.l_IStatist->setText(QStringLiteral("7"));
    EXPECT_EQ(text(name_of(f.l_IStatist)), "odkryto 7 miejsc");
    EXPECT_EQ(text(name_of(f.l_A_Answer)), "brak odpowiedzi");
    f.l_A_Answer->setText(QStringLiteral("ŹLE "));
    EXPECT_EQ(text(name_of(f.l_A_Answer)), "źle");

    f.Game.Answer = {39, No_Question, No_Question, No_Question, No_Question};
    f.Game.No_Answer = 0;
    f.l_IQuest_0->setText(QStringLiteral("40?"));
    EXPECT_EQ(text(name_of(f.l_IQuest_0)), "pytanie, który obrazek stoi na miejscu 40");
    EXPECT_TRUE(state_of(f.l_IQuest_0).selected);
    f.Game.Answer[0] = No_Question;
    EXPECT_EQ(text(name_of(f.l_IQuest_0)), "pytanie o miejsce 40, odpowiedź dobra");
    EXPECT_TRUE(state_of(f.l_IQuest_0).disabled);

    // Controls whose name does not change carry a Polish one; hints describe them.
    EXPECT_EQ(text(name_of(f.tb_Start)), "Rozpocznij grę");
    EXPECT_EQ(text(name_of(f.tb_Level_2)), "Poziom 3");
    EXPECT_EQ(text(QAccessible::queryAccessibleInterface(f.tb_Level_2)->text(QAccessible::Description)),
              "3. poziom gry piktogramy przedstawiają warzywa");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.tb_Level_2)->role(), QAccessible::RadioButton);
    EXPECT_TRUE(state_of(f.tb_Level_0).checked);
    EXPECT_EQ(text(name_of(f.tb_Help)), "Zasady gry");
    EXPECT_EQ(text(name_of(f.l_I_7)), "najlepszy wynik na poziomie 1, jeszcze brak");
    f.l_I_D->setText(QStringLiteral("20"));
    EXPECT_EQ(text(name_of(f.l_I_D)), "najlepszy wynik na poziomie 7, 20 miejsc");
}

// Names come from the store: when its files or its folder change, the new names are told.
TEST_F(Told_Names, Pictogram_Names_Follow_The_Store)
{
    T_Form &f = *Form;
    f.T_Border_Visb[0] = true;
    EXPECT_EQ(text(name_of(f.i_00)), "miejsce 1, one");

    const std::vector<Store_Entry> renamed{{0, rytm::testing::Solid_Png(Qt::red), QStringLiteral("czosnek")},
                                           {1, rytm::testing::Solid_Png(Qt::blue), QStringLiteral("jabłko")}};
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    Write_Store(other.path() + QStringLiteral("/Base/"), Build_Store(renamed));
    f.Base_B = other.path() + QStringLiteral("/Base/");
    EXPECT_EQ(text(name_of(f.i_00)), "miejsce 1, jabłko");

    // The same folder rewritten: the next drawing looks at the files again.
    const std::vector<Store_Entry> again{{0, rytm::testing::Solid_Png(Qt::red), QStringLiteral("czosnek")},
                                         {1, rytm::testing::Solid_Png(Qt::blue), QStringLiteral("gruszka")}};
    Write_Store(f.Base_B, Build_Store(again));
    f.Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
    EXPECT_EQ(text(name_of(f.i_00)), "miejsce 1, gruszka");
}

namespace {

// A child who plays with the keys alone; it reads the records only to know where
// to go next, as a child reads the screen.
class Key_Player {
public:
    explicit Key_Player(T_Form &form) : F(form), K(*form.Keyboard()) {}

    void Key(Qt::Key key) { QTest::keyClick(&F, key); }
    void Press() { Key(Qt::Key_Space); }
    void To_Zone(Key_Zone zone)
    {
        for (int i = 0; i < 2 * Key_Zone_Count && K.Zone() != zone; ++i)
            Key(Qt::Key_Tab);
        ASSERT_EQ(K.Zone(), zone);
    }
    void To_Index(int index)
    {
        Key(Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            Key(Qt::Key_Right);
        ASSERT_EQ(K.Index(), index);
    }
    void Press_Control(QWidget *control)
    {
        for (int z = 0; z < Key_Zone_Count; ++z) {
            const int at = static_cast<int>(K.Controls(static_cast<Key_Zone>(z)).indexOf(control));
            if (at < 0)
                continue;
            To_Zone(static_cast<Key_Zone>(z));
            To_Index(at);
            ASSERT_EQ(K.Marked(), control);
            Press();
            return;
        }
        FAIL() << "no key reaches " << control->objectName().toStdString();
    }
    // Goes to the place in the border window, scrolling with the arrows, and uncovers it.
    void Uncover(int place)
    {
        To_Zone(Key_Zone::Border);
        Key(Qt::Key_Home);
        while (F.Game.Offset > place)
            Key(Qt::Key_Left);
        while (F.Game.Offset + K.Index() < place)
            Key(Qt::Key_Right);
        ASSERT_EQ(F.Game.Offset + K.Index(), place);
        Press();
    }
    void Answer_With(int strip_place)
    {
        To_Zone(Key_Zone::Strip);
        To_Index(strip_place);
        Press();
    }

    int Pict(int place) const { return F.T_Border_Pict[static_cast<std::size_t>(place)]; }
    int Strip_Showing(int id) const
    {
        for (int t = 0; t < Strip_Cells; ++t)
            if (F.T_Border_Visb[t] && Pict(t) == id)
                return t;
        return -1;
    }
    int Strip_Free(int id) const
    {
        for (int t = 0; t < Strip_Cells; ++t)
            if (!F.T_Border_Used[t] && Pict(t) == id)
                return t;
        return -1;
    }
    // Answers every question, uncovering what the strip lacks; false when stuck.
    bool Answer_All()
    {
        for (int step = 0; step < 200; ++step) {
            if (F.Game.State != Game_State::Warm_Up && F.Game.State != Game_State::Answering)
                return true;
            const int wanted = Pict(F.Game.Answer[static_cast<std::size_t>(F.Game.No_Answer)]);
            if (const int t = Strip_Showing(wanted); t >= 0) {
                Answer_With(t);
                continue;
            }
            const int free = Strip_Free(wanted);
            if (free < 0)
                return false;
            const bool answering_only = F.Game.State == Game_State::Answering;
            if (answering_only)
                Press_Control(F.tb_NoKnow);
            Uncover(free);
            if (answering_only)
                Press_Control(F.tb_Know);
        }
        return false;
    }

private:
    T_Form &F;
    Keyboard_Play &K;
};

// The window as the program opens it (the rules up), over a store of every group.
class Keyboard_Game : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sounds.isValid());
        form = std::make_unique<T_Form>();
        form->Base_B = rytm::testing::Group_Store();
        form->Base_S = sounds.path() + QLatin1Char('/');
        form->Random.Set_Seed_Source([this] { return ++seed; });
        keys = std::make_unique<Key_Player>(*form);
    }

    void run_show()
    {
        for (int tick = 0; tick < 100 && form->Game.State == Game_State::End_Show; ++tick)
            form->t_End_GameTimer();
    }

    QTemporaryDir sounds;
    std::uint32_t seed = 11;
    std::unique_ptr<T_Form> form;
    std::unique_ptr<Key_Player> keys;
};

} // namespace

TEST_F(Keyboard_Game, A_Warm_Up_Game_Won_From_The_Keyboard_Alone)
{
    T_Form &f = *form;
    Keyboard_Play &k = *f.Keyboard();
    ASSERT_FALSE(f._Help->isHidden());
    keys->Key(Qt::Key_Escape);
    ASSERT_TRUE(f._Help->isHidden());
    EXPECT_TRUE(k.Mark_Shown());
    EXPECT_EQ(k.Marked(), f.tb_Start);

    keys->Press();
    ASSERT_EQ(f.Game.State, Game_State::Warm_Up);
    // Choosing a question brings its place back into the border window.
    const int asked = f.Game.Answer[0];
    keys->To_Zone(Key_Zone::Border);
    keys->Key(Qt::Key_PageDown);
    keys->Key(Qt::Key_PageDown);
    ASSERT_EQ(f.sc_Navig->value(), 2 * Window_Cells);
    keys->Press_Control(f.l_IQuest_0);
    EXPECT_EQ(f.Game.No_Answer, 0);
    EXPECT_EQ(f.sc_Navig->value(), std::clamp(asked - 7, 0, Last_Offset));
    ASSERT_TRUE(keys->Answer_All()) << "stuck";
    ASSERT_EQ(f.Game.State, Game_State::End_Show);
    EXPECT_EQ(f.G_Level.Result_Level[0], f.Game.Count_NoHide) << "a spotless game keeps its score";
    run_show();
    EXPECT_EQ(f.Game.State, Game_State::Over);
}

TEST_F(Keyboard_Game, A_Scored_Game_Won_From_The_Keyboard_Alone)
{
    T_Form &f = *form;
    keys->Key(Qt::Key_Return); // the rules go
    keys->Press_Control(f.tb_Warm_Play);
    keys->Press_Control(f.tb_Level_1);
    ASSERT_EQ(f.G_Level.S_Level, Mode_Scored + 1);
    keys->Press_Control(f.tb_Start);
    ASSERT_EQ(f.Game.State, Game_State::Uncovering);

    // One strip place of every picture of the border, then "I know".
    for (int id : std::set<int>(f.T_Border_Pict.begin(), f.T_Border_Pict.end()))
        if (keys->Strip_Showing(id) < 0 && keys->Strip_Free(id) >= 0)
            keys->Uncover(keys->Strip_Free(id));
    keys->Press_Control(f.tb_Know);
    ASSERT_EQ(f.Game.State, Game_State::Answering);
    ASSERT_TRUE(keys->Answer_All()) << "stuck";
    ASSERT_EQ(f.Game.State, Game_State::End_Show);
    if (f.No_Error) {
        EXPECT_EQ(f.l_I_8->text(), QString::number(f.Game.Count_NoHide));
    }
    run_show();
    EXPECT_EQ(f.Game.State, Game_State::Over);
}

// A key does what a click does, and is refused where a click is refused.
TEST_F(Keyboard_Game, Refused_Clicks_Are_Refused_From_The_Keyboard)
{
    T_Form &f = *form;
    Keyboard_Play &k = *f.Keyboard();
    keys->Key(Qt::Key_Escape);
    keys->Press_Control(f.tb_Level_3);
    EXPECT_EQ(f.G_Level.B_Level, 3) << "no game: the level is chosen";
    keys->Press_Control(f.tb_Start);
    ASSERT_EQ(f.Game.State, Game_State::Warm_Up);

    keys->Press_Control(f.tb_Level_5);
    EXPECT_EQ(f.G_Level.B_Level, 3) << "a game runs: the level stays";
    EXPECT_TRUE(f.tb_Level_5->isEnabled()) << "and the button is usable again once the mark moves on";
    EXPECT_FALSE(f.tb_Level_5->Down());
    keys->Press_Control(f.tb_Warm_Play);
    EXPECT_EQ(f.G_Level.T_Level, Mode_Warm_Up);
    keys->Press_Control(f.tb_Know);
    EXPECT_EQ(f.Game.State, Game_State::Warm_Up) << "the bulb is off in the warm-up";

    // Assistive technology's press goes the same way.
    QAccessibleActionInterface *press = QAccessible::queryAccessibleInterface(f.tb_Level_6)->actionInterface();
    ASSERT_NE(press, nullptr);
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f.G_Level.B_Level, 3);
    int column = 0;
    while (f.T_Border_Used[f.Game.Offset + column])
        ++column;
    QWidget *cell = f.Border_Cell[static_cast<std::size_t>(column)];
    QAccessible::queryAccessibleInterface(cell)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(f.T_Border_Visb[f.Game.Offset + column]) << "a press on a free cell uncovers it";

    // Under the rules the keys only put the rules away.
    f._Help_Click(nullptr);
    const int shown = f.Game.Count_NoHide;
    keys->Key(Qt::Key_Right);
    keys->Key(Qt::Key_Space);
    EXPECT_TRUE(f._Help->isHidden());
    EXPECT_EQ(f.Game.Count_NoHide, shown);
    EXPECT_TRUE(k.Mark_Shown());
}

// The mark shows after a key, lies over the marked control and never in a cell's
// drawing; a mouse click takes it away and the cells look as before.
TEST_F(Keyboard_Game, The_Mark_Is_A_Layer_Of_Its_Own)
{
    T_Form &f = *form;
    Keyboard_Play &k = *f.Keyboard();
    f._Help_Click(nullptr);
    keys->Key(Qt::Key_Space);
    f.Refresh_Controls();
    ASSERT_EQ(f.Game.State, Game_State::None) << "the first key only shows the mark";
    ASSERT_TRUE(k.Mark_Shown());
    EXPECT_FALSE(k.Mark()->isHidden());
    keys->Press();
    ASSERT_EQ(f.Game.State, Game_State::Warm_Up);

    std::vector<QImage> before;
    for (T_Image *cell : f.Border_Cell)
        before.push_back(cell->Bitmap().copy());
    keys->To_Zone(Key_Zone::Border);
    for (int column = 0; column < Window_Cells; ++column) {
        keys->To_Index(column);
        const QRect cell(f.Border_Cell[static_cast<std::size_t>(column)]->mapTo(f.p_Game, QPoint()),
                         f.Border_Cell[static_cast<std::size_t>(column)]->size());
        EXPECT_TRUE(k.Mark()->geometry().contains(cell)) << column;
    }
    for (int column = 0; column < Window_Cells; ++column)
        EXPECT_EQ(f.Border_Cell[static_cast<std::size_t>(column)]->Bitmap(), before[static_cast<std::size_t>(column)])
            << column;

    // At the right end the border moves under the mark; Page Down moves it a window on.
    keys->Key(Qt::Key_Right);
    EXPECT_EQ(f.sc_Navig->value(), 1);
    EXPECT_EQ(k.Index(), Window_Cells - 1);
    keys->Key(Qt::Key_PageDown);
    EXPECT_EQ(f.sc_Navig->value(), 1 + Window_Cells);
    // Up goes to the strip cell nearest above: i_NH_01 lies nearer above i_00 than i_NH_00.
    keys->To_Index(0);
    keys->Key(Qt::Key_Up);
    EXPECT_EQ(k.Zone(), Key_Zone::Strip);
    EXPECT_EQ(k.Marked(), f.i_NH_01);

    QTest::mouseClick(f.p_Quest, Qt::LeftButton);
    EXPECT_FALSE(k.Mark_Shown());
    EXPECT_TRUE(k.Mark()->isHidden());
}

// The marked control is the one assistive technology is told has the focus.
TEST_F(Keyboard_Game, The_Mark_Is_The_Focus)
{
    T_Form &f = *form;
    Keyboard_Play &k = *f.Keyboard();
    keys->Key(Qt::Key_Escape);
    EXPECT_TRUE(state_of(f.tb_Start).focused);
    keys->Key(Qt::Key_Right);
    EXPECT_EQ(k.Marked(), f.tb_Know);
    EXPECT_FALSE(state_of(f.tb_Start).focused);
    EXPECT_TRUE(state_of(f.tb_Know).focused);
    QTest::mouseClick(f.p_Quest, Qt::LeftButton);
    EXPECT_FALSE(state_of(f.tb_Know).focused) << "the mouse took the mark away";
}

// The rules are a picture: while the keyboard is in use they get a line naming its keys,
// which a mouse user never sees.
TEST_F(Keyboard_Game, The_Rules_Name_The_Keys)
{
    T_Form &f = *form;
    QWidget *line = f.Keyboard()->Help_Line();
    ASSERT_FALSE(f._Help->isHidden());
    EXPECT_TRUE(line->isHidden()) << "no key used yet";
    keys->Key(Qt::Key_Down);
    EXPECT_FALSE(line->isHidden());
    EXPECT_FALSE(f._Help->isHidden()) << "an arrow leaves the rules up";
    keys->Key(Qt::Key_Escape);
    EXPECT_TRUE(f._Help->isHidden());
    keys->Key(Qt::Key_F1);
    EXPECT_FALSE(f._Help->isHidden());
    EXPECT_FALSE(line->isHidden());
    // Through the window, so that the control under the pointer takes the click.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, Qt::NoModifier, line->mapTo(&f, line->rect().center()));
    EXPECT_TRUE(f._Help->isHidden()) << "a click on the line closes the rules as on the picture";
    EXPECT_TRUE(line->isHidden());
    f._Help_Click(nullptr);
    EXPECT_TRUE(line->isHidden()) << "rules opened by the mouse";
}

namespace {

// Sends a key press as the system does, auto-repeated or not.
bool Send_Key(QWidget &to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeat);
    QApplication::sendEvent(&to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), repeat);
    QApplication::sendEvent(&to, &release);
    return press.isAccepted();
}

} // namespace

// Each key moves the mark or the border window by its own step, stops at the ends,
// and leaves combinations with Ctrl or Alt to others; only the moves repeat when held.
TEST_F(Keyboard_Game, The_Keys_Table)
{
    struct Case {
        Key_Zone Zone;
        int Index;
        int Scroll;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        bool Repeat;
        Key_Zone Want_Zone;
        int Want_Index;
        int Want_Scroll;
    };
    constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
    const Case cases[] = {
        // arrows in the border window: the mark moves, at the ends the border moves under it
        {Key_Zone::Border, 5, 0, Qt::Key_Right, None, false, Key_Zone::Border, 6, 0},
        {Key_Zone::Border, 5, 0, Qt::Key_Right, None, true, Key_Zone::Border, 6, 0},
        {Key_Zone::Border, 15, 0, Qt::Key_Right, None, false, Key_Zone::Border, 15, 1},
        {Key_Zone::Border, 15, Last_Offset, Qt::Key_Right, None, false, Key_Zone::Border, 15, Last_Offset},
        {Key_Zone::Border, 0, 5, Qt::Key_Left, None, true, Key_Zone::Border, 0, 4},
        {Key_Zone::Border, 0, 0, Qt::Key_Left, None, false, Key_Zone::Border, 0, 0},
        {Key_Zone::Border, 7, 3, Qt::Key_Home, None, false, Key_Zone::Border, 0, 3},
        {Key_Zone::Border, 7, 3, Qt::Key_End, None, false, Key_Zone::Border, 15, 3},
        // a page is a border window
        {Key_Zone::Border, 4, 0, Qt::Key_PageDown, None, false, Key_Zone::Border, 4, Window_Cells},
        {Key_Zone::Border, 4, 170, Qt::Key_PageDown, None, true, Key_Zone::Border, 4, Last_Offset},
        {Key_Zone::Border, 4, 20, Qt::Key_PageUp, None, false, Key_Zone::Border, 4, 20 - Window_Cells},
        {Key_Zone::Border, 4, 10, Qt::Key_PageUp, None, false, Key_Zone::Border, 4, 0},
        {Key_Zone::Menu, 2, 30, Qt::Key_PageUp, None, false, Key_Zone::Menu, 2, 30},
        // the ends of a row and of the window
        {Key_Zone::Menu, 0, 0, Qt::Key_Left, None, false, Key_Zone::Menu, 0, 0},
        {Key_Zone::Menu, 10, 0, Qt::Key_Right, None, false, Key_Zone::Menu, 10, 0},
        {Key_Zone::Menu, 0, 0, Qt::Key_Up, None, false, Key_Zone::Menu, 0, 0},
        {Key_Zone::Bottom, 1, 0, Qt::Key_Down, None, false, Key_Zone::Bottom, 1, 0},
        {Key_Zone::Bottom, 1, 0, Qt::Key_Tab, None, false, Key_Zone::Menu, 0, 0},
        {Key_Zone::Menu, 0, 0, Qt::Key_Backtab, Qt::ShiftModifier, false, Key_Zone::Bottom, 1, 0},
        // combinations are not game keys
        {Key_Zone::Border, 5, 0, Qt::Key_Right, Qt::ControlModifier, false, Key_Zone::Border, 5, 0},
        {Key_Zone::Border, 5, 0, Qt::Key_PageDown, Qt::AltModifier, false, Key_Zone::Border, 5, 0},
        {Key_Zone::Menu, 3, 0, Qt::Key_Tab, Qt::ControlModifier, false, Key_Zone::Menu, 3, 0},
    };
    T_Form &f = *form;
    Keyboard_Play &k = *f.Keyboard();
    keys->Key(Qt::Key_Escape);
    keys->Press();
    ASSERT_EQ(f.Game.State, Game_State::Warm_Up);
    for (const Case &c : cases) {
        const std::string row = std::to_string(static_cast<int>(c.Zone)) + "/" + std::to_string(c.Index) + "/"
                                + std::to_string(c.Scroll) + " key " + std::to_string(c.Key);
        keys->To_Zone(c.Zone);
        keys->To_Index(c.Index);
        f.sc_Navig->setValue(c.Scroll);
        const bool game_key = !(c.Modifiers & (Qt::ControlModifier | Qt::AltModifier));
        EXPECT_EQ(Send_Key(f, c.Key, c.Modifiers, c.Repeat), game_key) << row;
        EXPECT_EQ(k.Zone(), c.Want_Zone) << row;
        EXPECT_EQ(k.Index(), c.Want_Index) << row;
        EXPECT_EQ(f.sc_Navig->value(), c.Want_Scroll) << row;
        EXPECT_EQ(f.Game.State, Game_State::Warm_Up) << row;
    }
}

// A held Space or Enter presses once, as a button clicks once however long it is held:
// the game starts and is not abandoned by the repeats. F1 held opens the rules once.
TEST_F(Keyboard_Game, A_Held_Key_Presses_Once)
{
    T_Form &f = *form;
    std::vector<int> sounds;
    QObject::connect(&f, &T_Form::Sound_Requested, [&sounds](int id) { sounds.push_back(id); });
    keys->Key(Qt::Key_Escape);
    ASSERT_EQ(f.Keyboard()->Marked(), f.tb_Start);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        sounds.clear();
        const int before = f.Game.State;
        Send_Key(f, key);
        for (int repeat = 0; repeat < 20; ++repeat)
            Send_Key(f, key, Qt::NoModifier, true);
        EXPECT_NE(f.Game.State, before) << key;
        EXPECT_EQ(sounds.size(), 1u) << key;
    }
    Send_Key(f, Qt::Key_F1);
    for (int repeat = 0; repeat < 5; ++repeat)
        Send_Key(f, Qt::Key_F1, Qt::NoModifier, true);
    EXPECT_FALSE(f._Help->isHidden());
}

namespace {

// One key event as the window system hands it to the window: its own time in ms, and
// the toolkit's flag of a repeat.
struct Delivered {
    QEvent::Type Type;
    std::uint64_t At;
    bool Flagged;
};

// A Space held 2 s under X11's own repeat (660 ms, then 25 a second), as a window logged
// it: the toolkit flags each pair of release and press, but misses one pair, which comes
// as a real release and a real press 1 ms apart.
std::vector<Delivered> Held_Two_Seconds()
{
    std::vector<Delivered> held{{QEvent::KeyPress, 1000, false}};
    for (std::uint64_t at = 1660; at < 3000; at += 40) {
        const bool missed = at == 2300;
        held.push_back({QEvent::KeyRelease, at, !missed});
        held.push_back({QEvent::KeyPress, at + (missed ? 1 : 0), !missed});
    }
    held.push_back({QEvent::KeyRelease, 3005, false});
    return held;
}

// The same hold on Wayland, where the toolkit makes the repeats itself: every pair
// flagged, and dated by the press it repeats.
std::vector<Delivered> Held_Two_Seconds_On_Wayland()
{
    std::vector<Delivered> held{{QEvent::KeyPress, 1000, false}};
    for (std::uint64_t at = 1660; at < 3000; at += 40) {
        held.push_back({QEvent::KeyRelease, 1000, true});
        held.push_back({QEvent::KeyPress, 1000, true});
    }
    held.push_back({QEvent::KeyRelease, 3005, false});
    return held;
}

void Deliver(QWindow *window, Qt::Key key, const std::vector<Delivered> &events)
{
    for (const Delivered &e : events) {
        QKeyEvent event(e.Type, key, Qt::NoModifier, QString(), e.Flagged);
        event.setTimestamp(e.At);
        QApplication::sendEvent(window, &event);
    }
}

} // namespace

// A key held down acts once, as the window system really delivers it: a press that comes
// at once after the same key's release is a repeat, whatever the toolkit's flag says.
TEST_F(Keyboard_Game, A_Held_Key_Acts_Once_As_Delivered)
{
    struct Case {
        const char *What;
        bool Rules_Up; // the rules shown when the key goes down
        Qt::Key Key;
        std::vector<Delivered> (*Hold)();
        int Want_State;
        bool Want_Rules;
        std::size_t Want_Sounds;
    };
    const Case cases[] = {
        {"Space on Start", false, Qt::Key_Space, Held_Two_Seconds, Game_State::Warm_Up, false, 1},
        {"Enter on Start", false, Qt::Key_Enter, Held_Two_Seconds, Game_State::Warm_Up, false, 1},
        {"Space on the rules", true, Qt::Key_Space, Held_Two_Seconds, Game_State::None, false, 0},
        {"F1 opens the rules", false, Qt::Key_F1, Held_Two_Seconds, Game_State::None, true, 0},
        {"Space on Start on Wayland", false, Qt::Key_Space, Held_Two_Seconds_On_Wayland, Game_State::Warm_Up, false,
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        SetUp(); // a window of its own for each case
        T_Form &f = *form;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        keys->Key(Qt::Key_Escape);
        ASSERT_EQ(f.Keyboard()->Marked(), f.tb_Start);
        if (c.Rules_Up)
            keys->Key(Qt::Key_F1);
        std::vector<int> heard;
        QObject::connect(&f, &T_Form::Sound_Requested, [&heard](int id) { heard.push_back(id); });
        Deliver(f.windowHandle(), c.Key, c.Hold());
        EXPECT_EQ(f.Game.State, c.Want_State);
        EXPECT_EQ(!f._Help->isHidden(), c.Want_Rules);
        EXPECT_EQ(heard.size(), c.Want_Sounds);
    }
}

namespace {

// Every interface under `root`, depth first.
void Walk(QAccessibleInterface *root, std::vector<QAccessibleInterface *> &found)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        found.push_back(child);
        Walk(child, found);
    }
}

// What is wrong with one object of the tree as a screen reader meets it, or "".
std::string Fault_Of(QAccessibleInterface *object, const T_Form &form)
{
    static const QRegularExpression english(
        QStringLiteral("\\b(Parameters|Base|Scroll|Left|Right|game|over|Page|Position|Line|Bim)\\b"));
    static const QRegularExpression raw_list(QStringLiteral("^\\s*\\d+(\\s+\\d+){2,}"));
    static const QRegularExpression markup(QStringLiteral("[<>]"));
    const QString name = object->text(QAccessible::Name);
    const QString description = object->text(QAccessible::Description);
    auto *widget = qobject_cast<QWidget *>(object->object());
    if (!widget)
        return "an object that is not a control";
    if (!widget->isVisibleTo(const_cast<T_Form *>(&form)) || object->state().invisible)
        return "hidden";
    const bool container = object->role() == QAccessible::Client && object->childCount() > 0;
    if (name.trimmed().isEmpty() && !container)
        return "no name";
    for (const QString &said : {name, description}) {
        if (english.match(said).hasMatch())
            return "English: " + said.toStdString();
        if (markup.match(said).hasMatch())
            return "markup: " + said.toStdString();
        if (raw_list.match(said).hasMatch())
            return "a raw list: " + said.toStdString();
        if (said.contains(QLatin1Char(':')))
            return "a colon read aloud: " + said.toStdString();
    }
    const bool marked = form.Keyboard()->Focused() == widget;
    if (object->state().focused != marked)
        return marked ? "the marked control (or the rules) not focused" : "focused without the mark";
    return "";
}

} // namespace

// The tree a screen reader walks is the screen: every object shown and named in Polish
// (or a container that says nothing), no markup, no raw lists, the focus only where the
// mark is, and each border cell numbered as the label under it, in every state.
TEST_F(Keyboard_Game, The_Tree_Is_The_Screen)
{
    T_Form &f = *form;
    f.show(); // what is hidden is told by the window being shown
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto check = [&f](const char *when) {
        SCOPED_TRACE(when);
        std::vector<QAccessibleInterface *> tree;
        Walk(QAccessible::queryAccessibleInterface(&f), tree);
        EXPECT_GT(tree.size(), 60u);
        for (QAccessibleInterface *object : tree) {
            const std::string fault = Fault_Of(object, f);
            EXPECT_EQ(fault, "") << object->object()->objectName().toStdString() << " '"
                                 << text(object->text(QAccessible::Name)) << "'";
        }
        for (int k = 0; k < Window_Cells; ++k) {
            const QString number = f.Place_Label[static_cast<std::size_t>(k)]->text();
            EXPECT_TRUE(name_of(f.Border_Cell[static_cast<std::size_t>(k)])
                            .startsWith(QStringLiteral("miejsce ") + number + QLatin1Char(',')))
                << "cell " << k << " is '" << text(name_of(f.Border_Cell[static_cast<std::size_t>(k)]))
                << "' over " << text(number);
        }
    };
    check("the rules up");
    keys->Key(Qt::Key_Escape);
    check("before the first game");
    keys->Press_Control(f.tb_Level_2); // three questions
    keys->Press_Control(f.tb_Start);
    ASSERT_EQ(f.Game.State, Game_State::Warm_Up);
    keys->To_Zone(Key_Zone::Border);
    keys->Key(Qt::Key_PageDown);
    check("a warm-up game");
    keys->Press_Control(f.tb_Start);
    keys->Press_Control(f.tb_Warm_Play);
    keys->Press_Control(f.tb_Start);
    ASSERT_EQ(f.Game.State, Game_State::Uncovering);
    check("a scored game");
}

// A screen reader is given each control where it is drawn, in the screen's device
// pixels: its logical place times the screen's ratio (2 on a 200 % desktop), at the game's
// zoom of 1 and 2 alike, and a point of the screen finds the cell drawn under it.
TEST_F(Keyboard_Game, Controls_Stand_Where_They_Are_Drawn)
{
    T_Form &f = *form;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    keys->Key(Qt::Key_Escape);
    const qreal ratio = f.devicePixelRatio();
    const QPoint origin = f.screen()->geometry().topLeft();
    const auto device = [&](const QPoint &logical) { return origin + (logical - origin) * ratio; };
    const std::vector<QWidget *> controls = {
        &f, f.Border_Cell[0], f.Border_Cell[Window_Cells - 1], f.Strip_Cell[Strip_Cells - 1], f.sc_Navig, f.tb_Start,
    };
    for (const qreal zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        const rytm::testing::Zoom_Guard at(zoom, &f);
        for (QWidget *control : controls) {
            ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString();
            const QRect logical(control->mapToGlobal(QPoint(0, 0)), control->size());
            EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->rect(),
                      QRect(device(logical.topLeft()), logical.size() * ratio))
                << control->objectName().toStdString();
        }
        QWidget *cell = f.Border_Cell[5];
        const QPoint centre = device(cell->mapToGlobal(cell->rect().center()));
        QAccessibleInterface *found = QAccessible::queryAccessibleInterface(&f);
        while (QAccessibleInterface *inner = found->childAt(centre.x(), centre.y()))
            found = inner;
        EXPECT_EQ(found->object(), cell) << found->object()->objectName().toStdString() << " at " << centre.x() << "," << centre.y();
    }
}

// What happens is told without the mark moving, by a notification shown again with its
// text once the handler has returned: the start, an uncovering, a judged answer, a
// chosen question, a page of the border and its ends, the mode.
TEST_F(Keyboard_Game, What_Happens_Is_Announced)
{
    T_Form &f = *form;
    auto *announcer = f.findChild<QWidget *>(QStringLiteral("Announcer"));
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    // It shows for each text, and is hidden again right after: it is drawn nowhere, so
    // it must not stay among the controls the screen shows. From Qt 6.8 the text is an
    // announcement instead, and the announcer never shows.
    constexpr int Shown_Per_Text = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? 0 : 1;
    struct Show_Counter : QObject {
        int Shown = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            Shown += event->type() == QEvent::ShowToParent ? 1 : 0;
            return false;
        }
    } shows;
    announcer->installEventFilter(&shows);
    auto told = [&f] {
        QApplication::processEvents();
        return text(f.Announced());
    };
    keys->Key(Qt::Key_Escape);
    keys->Press_Control(f.tb_Level_1);
    keys->Press_Control(f.tb_Start);
    EXPECT_EQ(told(), "nowa gra, rozgrzewka, poziom 2");
    EXPECT_EQ(shows.Shown, Shown_Per_Text);
    QApplication::processEvents();
    EXPECT_TRUE(announcer->isHidden()) << "the announcer stays shown with no place on the screen";
    EXPECT_EQ(text(name_of(f.tb_Start)), "Zakończ grę");

    keys->To_Zone(Key_Zone::Border);
    keys->Key(Qt::Key_Home);
    keys->Key(Qt::Key_Left);
    EXPECT_EQ(told(), "początek szlaczka");
    keys->Key(Qt::Key_PageDown);
    EXPECT_EQ(told(), "miejsca od 17 do 32");
    int column = 0;
    while (f.T_Border_Used[f.Game.Offset + column])
        ++column;
    keys->To_Index(column);
    keys->Press();
    const int place = f.Game.Offset + column;
    EXPECT_EQ(told(), text(Cell_Text(place + 1, Place_Shows::Picture, f.Pictogram_Name(f.T_Border_Pict[static_cast<std::size_t>(place)]))));

    keys->Press_Control(f.l_IQuest_0);
    EXPECT_EQ(told(), "pytanie, który obrazek stoi na miejscu " + std::to_string(f.Game.Answer[0] + 1));
    // A wrong answer if the strip shows one, then the right one.
    const int wanted = f.T_Border_Pict[static_cast<std::size_t>(f.Game.Answer[0])];
    for (int t = 0; t < Strip_Cells; ++t)
        if (f.T_Border_Visb[t] && f.T_Border_Pict[static_cast<std::size_t>(t)] != wanted) {
            keys->Answer_With(t);
            EXPECT_EQ(told(), "źle");
            break;
        }
    if (const int right = keys->Strip_Showing(wanted); right >= 0) {
        keys->Answer_With(right);
        const std::string said = told();
        EXPECT_TRUE(said.rfind("dobrze", 0) == 0) << said;
    }

    keys->Press_Control(f.tb_Start);
    EXPECT_EQ(told(), "gra przerwana");
    EXPECT_EQ(text(name_of(f.tb_Start)), "Rozpocznij grę");
    EXPECT_EQ(text(name_of(f.tb_Warm_Play)), "Rozgrzewka");
    keys->Press_Control(f.tb_Warm_Play);
    EXPECT_EQ(told(), "rozgrywka");
    EXPECT_EQ(text(name_of(f.tb_Warm_Play)), "Rozgrywka");
}

// A screen reader sets the scroll bar's value under the same rule as the keys and the
// mouse: not before a game, nor while the rules are up.
TEST_F(Keyboard_Game, Screen_Reader_Scrolls_Only_When_The_Mouse_Could)
{
    T_Form &f = *form;
    QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(f.sc_Navig)->valueInterface();
    ASSERT_NE(value, nullptr);
    const auto set = [&](int to) {
        f.Refresh_Controls();
        value->setCurrentValue(to);
        return f.sc_Navig->value();
    };
    keys->Key(Qt::Key_Escape);
    EXPECT_EQ(set(20), 0) << "the bar moved before a game";
    keys->Press_Control(f.tb_Start);
    ASSERT_EQ(f.Game.State, Game_State::Warm_Up);
    EXPECT_EQ(set(20), 20) << "a running game scrolls";
    EXPECT_EQ(f.Game.Offset, 20);

    keys->Key(Qt::Key_F1); // the rules come up over the game
    ASSERT_FALSE(f._Help->isHidden());
    EXPECT_EQ(set(40), 20) << "the bar moved under the rules";
    keys->Key(Qt::Key_Escape);
    EXPECT_EQ(set(40), 40);
}
