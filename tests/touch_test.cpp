// SPDX-License-Identifier: GPL-3.0-or-later
// Play on a touch screen: taps work as clicks without the pointer passing over a
// control first, a finger just beside a cell reaches it, and holding the badge is the
// mouse's press and release.
#include "auto_player.h"
#include "game/uGame.h"
#include "view/touch.h"
#include "window_fixture.h"

#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace rytm;

namespace {

QPointingDevice *Touch_Screen()
{
    static QPointingDevice *const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// The window on screen over a store of every level's pictures, silent, the rules put
// away by a tap.
class Touch_Play : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form.Base_B = rytm::testing::Group_Store();
        Form.Base_S = Form.Base_B + QStringLiteral("no-sounds/"); // silent
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        Tap(Touch_Screen(), Form.i_Help);
        ASSERT_TRUE(Form._Help->isHidden()) << "a tap puts the rules away";
    }

    T_Form Form;
    Auto_Player Player{Form, Touch_Screen()};
};

} // namespace

// A finger reaches the cell that holds it, else the nearest cell within the reach;
// farther out it reaches nothing.
TEST(TouchTarget, NearestCellWithinReach)
{
    // Two cells of the border window's size and gap: x 0..39 and 48..87.
    const QRect cells[] = {QRect(0, 0, 40, 40), QRect(48, 0, 40, 40)};
    struct Case {
        QPoint At;
        int Cell;
    };
    const Case cases[] = {
        {{20, 20}, 0},                    // inside
        {{39, 39}, 0},                    // the last pixel of the cell
        {{43, 20}, 0},                    // in the gap, nearer the left cell
        {{44, 20}, 1},                    // in the gap, nearer the right cell
        {{47, 0}, 1},                     // next to the right cell's corner
        {{-Touch_Reach, 20}, 0},          // outside the row, at the reach
        {{-Touch_Reach - 1, 20}, -1},     // beyond it
        {{20, 39 + Touch_Reach}, 0},      // below
        {{20, 40 + Touch_Reach}, -1},     // beyond the reach below
        {{91, 43}, 1},                    // off the corner, 4 across and 4 down
        {{92, 44}, -1},                   // 5 and 5: each within the reach, together beyond
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.At.x()) + "," + std::to_string(c.At.y()));
        EXPECT_EQ(Touch_Target(c.At, cells), c.Cell);
    }
    EXPECT_EQ(Touch_Target({20, 20}, {}), -1) << "no cells";
}

// A whole warm-up game is won with taps alone: Start, the border cells, the strip
// cells, as a child plays it with a finger.
TEST_F(Touch_Play, WarmUpGameWonByTaps)
{
    ASSERT_TRUE(Player.Play_Game(0)) << "the game could not be finished by taps";
    EXPECT_EQ(Form.Game.State, Game_State::Over);
    EXPECT_GT(Form.Game.Count_NoHide, 0);
}

// The mode and level are chosen by taps, with no pointer passing over the buttons
// first; during a game a tap on them is refused, and once the finger is gone they are
// usable again.
TEST_F(Touch_Play, ModeAndLevelChosenByTaps)
{
    Tap(Touch_Screen(), Form.tb_Warm_Play);
    Tap(Touch_Screen(), Form.tb_Level_3);
    EXPECT_TRUE(Form.tb_Warm_Play->Down());
    EXPECT_TRUE(Form.tb_Level_3->Down());
    EXPECT_EQ(Form.G_Level.S_Level, Mode_Scored + 3);

    Tap(Touch_Screen(), Form.tb_Start);
    ASSERT_EQ(Form.Game.State, Game_State::Uncovering);
    Tap(Touch_Screen(), Form.tb_Level_5);
    Tap(Touch_Screen(), Form.tb_Warm_Play);
    EXPECT_TRUE(Form.tb_Level_3->Down()) << "the level stays during a game";
    EXPECT_TRUE(Form.tb_Warm_Play->Down()) << "the mode stays during a game";
    EXPECT_EQ(Form.G_Level.S_Level, Mode_Scored + 3);
    for (T_Picture_Button *button : {Form.tb_Level_5, Form.tb_Warm_Play})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString()
                                         << " does not look refused once the finger is gone";

    // Abandoned: the choice is open again to taps alone.
    Tap(Touch_Screen(), Form.tb_Start);
    ASSERT_EQ(Form.Game.State, Game_State::None);
    Tap(Touch_Screen(), Form.tb_Level_5);
    Tap(Touch_Screen(), Form.tb_Warm_Play);
    EXPECT_TRUE(Form.tb_Level_5->Down());
    EXPECT_FALSE(Form.tb_Warm_Play->Down());
    EXPECT_EQ(Form.G_Level.S_Level, Mode_Warm_Up + 5);
}

// A finger that lands in the gap beside a covered border cell uncovers that cell; a
// mouse click at the same pixel hits only the panel.
TEST_F(Touch_Play, FingerBesideACellReachesIt)
{
    Tap(Touch_Screen(), Form.tb_Start);
    ASSERT_EQ(Form.Game.State, Game_State::Warm_Up);
    // A free cell of each half of the window (an uncovered cell blocks its neighbours
    // and questions stand on some), one reached from each side of its gap.
    const auto free_cell = [this](int from, int to) {
        for (int k = from; k <= to; ++k)
            if (!Form.T_Border_Used[k + Form.Game.Offset])
                return k;
        return -1;
    };
    struct Case {
        int Cell;
        int Dx; // from the cell's edge into the gap, negative to the left
    };
    const Case cases[] = {{free_cell(1, 6), -3}, {free_cell(9, 14), 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Cell);
        ASSERT_GE(c.Cell, 0) << "no free cell";
        T_Image *cell = Form.Border_Cell[static_cast<std::size_t>(c.Cell)];
        const int place = c.Cell + Form.Game.Offset;
        const int x = c.Dx < 0 ? c.Dx : cell->width() - 1 + c.Dx;
        const QPoint beside = cell->mapTo(Form.p_Images, QPoint(x, cell->height() / 2));
        ASSERT_EQ(Form.p_Images->childAt(beside), Form.l_Sequence) << "the point lies beside the cell";

        QTest::mouseClick(Form.p_Images, Qt::LeftButton, {}, beside);
        EXPECT_FALSE(Form.T_Border_Visb[place]) << "a mouse keeps to the pixel";
        Tap(Touch_Screen(), Form.p_Images, beside);
        EXPECT_TRUE(Form.T_Border_Visb[place]) << "the finger reaches the cell";
    }
}

// Holding a finger on the badge is the mouse's press, lifting it the release: the
// badge's handlers hear both, the left button, in that order.
TEST_F(Touch_Play, BadgeHeldByTouch)
{
    QSignalSpy pressed(Form.i_Projekt, &T_Image::Mouse_Pressed);
    QSignalSpy released(Form.i_Projekt, &T_Image::Mouse_Released);
    const QPoint at = Form.i_Projekt->rect().center();
    QWidget *window = &Form;
    const QPoint on_window = Form.i_Projekt->mapTo(window, at);

    QTest::touchEvent(window, Touch_Screen()).press(0, on_window, window);
    ASSERT_EQ(pressed.count(), 1) << "the press comes with the finger";
    EXPECT_EQ(pressed[0][1].value<Qt::MouseButton>(), Qt::LeftButton);
    QTest::qWait(50); // held
    QTest::touchEvent(window, Touch_Screen()).stationary(0);
    EXPECT_EQ(released.count(), 0) << "still held";
    QTest::touchEvent(window, Touch_Screen()).release(0, on_window, window);
    ASSERT_EQ(released.count(), 1) << "the release comes when the finger lifts";
    EXPECT_EQ(released[0][1].value<Qt::MouseButton>(), Qt::LeftButton);
}
