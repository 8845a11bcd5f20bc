// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QScrollBar>

using namespace rytm;
using namespace rytm::testing;

namespace {

void Start_Game_Like(T_Form &f)
{
    f.Game.State = Game_State::Uncovering;
}

} // namespace

// The numbers under the border window read the places shown, coloured from white at
// place 1 to pure green at place 192; the edge labels take the colour of their neighbour.
TEST_F(Window_Test, PlaceNumbersAndColours)
{
    T_Form &f = *Form;
    Start_Game_Like(f);
    struct Colour_Case {
        int Place_Number;
        QColor Colour;
    };
    const Colour_Case cases[] = {
        {1, {255, 255, 255}},   {2, {254, 255, 254}},   {3, {252, 255, 252}}, {16, {235, 255, 235}},
        {17, {234, 255, 234}},  {100, {123, 255, 123}}, {177, {20, 255, 20}}, {192, {0, 255, 0}},
    };
    for (const Colour_Case &c : cases) {
        SCOPED_TRACE(c.Place_Number);
        const int place = c.Place_Number - 1;
        const int position = std::min(place, Last_Offset);
        f.sc_Navig->setValue(position);
        f.sc_NavigChange(); // as the start does when the position is already set
        T_Label *label = f.Get_Label(QStringLiteral("Pasek adresów"), place - position);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::number(c.Place_Number));
        EXPECT_EQ(label->Colour(), c.Colour);
        EXPECT_FALSE(label->Transparent());
    }

    f.sc_Navig->setValue(0);
    EXPECT_EQ(f.Game.Offset, 0);
    EXPECT_EQ(f.l_Navig_00->text(), QStringLiteral("1"));
    EXPECT_EQ(f.l_Navig_15->text(), QStringLiteral("16"));
    EXPECT_EQ(f.l_First_1->Colour(), QColor(255, 255, 255));
    EXPECT_EQ(f.l_Last_1->Colour(), QColor(235, 255, 235));
    f.sc_Navig->setValue(Last_Offset);
    EXPECT_EQ(f.Game.Offset, Last_Offset);
    EXPECT_EQ(f.l_Navig_00->text(), QStringLiteral("177"));
    EXPECT_EQ(f.l_Navig_15->text(), QStringLiteral("192"));
    EXPECT_EQ(f.l_First_1->Colour(), QColor(20, 255, 20));
    EXPECT_EQ(f.l_Last_1->Colour(), QColor(0, 255, 0));
}

// The position stays within 0..176, moves by 4 and 16, and runs the change handler
// only when it really changes; with no game the handler changes nothing.
TEST_F(Window_Test, ScrollBarPositions)
{
    T_Form &f = *Form;
    EXPECT_EQ(f.sc_Navig->minimum(), 0);
    EXPECT_EQ(f.sc_Navig->maximum(), Last_Offset);

    // No game: the numbers keep their layout captions and colours.
    f.sc_Navig->setValue(40);
    EXPECT_EQ(f.Game.Offset, Not_Set);
    EXPECT_EQ(f.l_Navig_00->text(), QStringLiteral("1"));
    EXPECT_EQ(f.l_Navig_00->Colour(), QColor(230, 237, 224));

    Start_Game_Like(f);
    struct Move {
        const char *What;
        int Set;
        int Position;
    };
    const Move moves[] = {{"below the start", -5, 0}, {"past the end", 300, Last_Offset}, {"inside", 100, 100}};
    for (const Move &m : moves) {
        SCOPED_TRACE(m.What);
        f.sc_Navig->setValue(m.Set);
        EXPECT_EQ(f.sc_Navig->value(), m.Position);
        EXPECT_EQ(f.Game.Offset, m.Position);
    }

    // Setting the same position runs nothing: a marked offset stays.
    f.Game.Offset = 999;
    f.sc_Navig->setValue(100);
    EXPECT_EQ(f.Game.Offset, 999);
    f.sc_Navig->setValue(101);
    EXPECT_EQ(f.Game.Offset, 101);

    // The player's steps: the arrows move by 4, the track by 16, clamped at the ends.
    f.sc_Navig->setValue(0);
    f.sc_Navig->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(f.Game.Offset, 4);
    f.sc_Navig->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(f.Game.Offset, 20);
    f.sc_Navig->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(f.Game.Offset, 16);
    f.sc_Navig->setValue(170);
    f.sc_Navig->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(f.Game.Offset, Last_Offset);
}

// Label rows are found by their exact names; indices outside a row give no label.
TEST_F(Window_Test, LabelLookups)
{
    T_Form &f = *Form;
    const std::tuple<const char *, int, T_Label *> cases[] = {
        {"Pasek adresów", 0, f.l_Navig_00}, {"Pasek adresów", 15, f.l_Navig_15},
        {"Pytanie", 0, f.l_IQuest_0},       {"Pytanie", 4, f.l_IQuest_4},
        {"Pasek adresów", 16, nullptr},     {"Pytanie", 5, nullptr},
        {"Pytanie", -1, nullptr},           {"pytanie", 0, nullptr},
        {"Pasek adresow", 0, nullptr},
    };
    for (const auto &[row, index, label] : cases)
        EXPECT_EQ(f.Get_Label(QString::fromUtf8(row), index), label) << row << " " << index;
    EXPECT_EQ(f.Label_Row_Index(QStringLiteral("Pytanie")), 1);
    EXPECT_EQ(f.Label_Row_Index(QStringLiteral("PYTANIE")), -1);
}
