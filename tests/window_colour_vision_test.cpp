// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing in the window is told by hue alone: every state a child must read (the chosen level
// and mode, a pressed or disabled button, blocked and uncovered places, the question asked,
// right and wrong answers, the period frame, the keyboard's mark) still looks different to a
// child who sees colours as a protanope, a deuteranope or a tritanope, and in greyscale (a
// washed-out projector). The looks are grabbed from the real window during a real game.
#include "auto_player.h"
#include "build_paths.h"
#include "colour_vision.h"
#include "game/place_state.h"
#include "game/uGame.h"
#include "view/keyboard.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

using namespace rytm;

namespace {

constexpr int Mark_Reach = 8; // the keyboard's mark lies 6 pixels around its control

// Two looks of one control (or of two cells of one size) in two states.
struct Look_Pair {
    std::string State;
    QImage Shown, Other;
};

// The window over the shipped pictograms, its rules put away, shown on the screen, with a
// fixed sequence of draws.
class Window_States : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Sounds.isValid());
        Form = std::make_unique<T_Form>();
        Form->Base_B = Runtime_Dir() + QStringLiteral("/Base/");
        Form->Base_S = Sounds.path() + QLatin1Char('/');
        Form->Random.Set_Seed_Source([this] { return ++Seed; });
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Form->_Help_Click(nullptr);
        Player = std::make_unique<Auto_Player>(*Form);
    }

    // What `control` shows now, with `margin` pixels around it, as the window paints it.
    QImage Look(QWidget *control, int margin = 0)
    {
        QCoreApplication::processEvents();
        const QRect box(control->mapTo(Form.get(), QPoint(0, 0)), control->size());
        return Form->grab(box.adjusted(-margin, -margin, margin, margin)).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The cell of the border window that shows `place`, scrolled into the window.
    T_Image *Cell_Of(int place)
    {
        Form->sc_Navig->setValue(std::min(place, Last_Offset));
        return Form->Border_Cell[static_cast<std::size_t>(place - Form->Game.Offset)];
    }

    // A place of the border, beyond the strip, that shows `what`; -1 when there is none.
    int Place_Showing(Place_Shows what) const
    {
        for (int place = Strip_Cells; place < Place_Count - 1; ++place)
            if (Border_Place_State(*Form, place).Shows == what)
                return place;
        return -1;
    }

    // Plays a scored game and a warm-up one through the real controls, taking both looks of
    // every state on the way.
    std::vector<Look_Pair> Play_And_Look();

    QTemporaryDir Sounds;
    std::uint32_t Seed = 5;
    std::unique_ptr<T_Form> Form;
    std::unique_ptr<Auto_Player> Player;
};

std::vector<Look_Pair> Window_States::Play_And_Look()
{
    T_Form &f = *Form;
    std::vector<Look_Pair> pairs;
    // The menu bar before a game.
    const QImage level_released = Look(f.tb_Level_3), other_level_released = Look(f.tb_Level_2);
    const QImage mode_warm_up = Look(f.tb_Warm_Play);
    const QImage start_released = Look(f.tb_Start), know_disabled = Look(f.tb_Know);
    const QImage noknow_disabled = Look(f.tb_NoKnow), sound_on = Look(f.tb_Sound), frame_none = Look(f.l_Sequence);
    Player->Click(f.tb_Level_3);
    pairs.push_back({"chosen level", Look(f.tb_Level_3), level_released});
    Player->Click(f.tb_Warm_Play);
    pairs.push_back({"scored mode", Look(f.tb_Warm_Play), mode_warm_up});
    Player->Click(f.tb_Sound);
    pairs.push_back({"sounds off", Look(f.tb_Sound), sound_on});
    Player->Click(f.tb_Sound);

    // Start held down, then a scored game running.
    f.Refresh_Controls();
    QTest::mousePress(f.tb_Start, Qt::LeftButton);
    pairs.push_back({"Start held down", Look(f.tb_Start), start_released});
    QTest::mouseRelease(f.tb_Start, Qt::LeftButton);
    f.Refresh_Controls();
    pairs.push_back({"game running", Look(f.tb_Start), start_released});
    pairs.push_back({"light bulb enabled", Look(f.tb_Know), know_disabled});
    f.tb_Enabled_Move(f.tb_Level_2, 0, 0, 0); // a level button under the mouse during a game
    pairs.push_back({"level button disabled", Look(f.tb_Level_2), other_level_released});
    f.tb_Enabled_Leave(f.tb_Level_2);

    // Places: one uncovered, its neighbour blocked by it.
    const int place = Strip_Cells + 4;
    const QImage covered = Look(Cell_Of(place)), neighbour_free = Look(Cell_Of(place + 1));
    Player->Uncover(place);
    EXPECT_EQ(Border_Place_State(f, place + 1).Shows, Place_Shows::Blocked);
    pairs.push_back({"place uncovered", Look(Cell_Of(place)), covered});
    pairs.push_back({"place blocked", Look(Cell_Of(place + 1)), neighbour_free});
    const int strip_place = 2;
    const QImage strip_covered = Look(f.Strip_Cell[strip_place]);
    Player->Uncover(strip_place);
    pairs.push_back({"strip place uncovered", Look(f.Strip_Cell[strip_place]), strip_covered});

    // Questions: the one asked against another, in the border and in the questions' row.
    Player->Reveal_Every_Letter();
    Player->Click(f.tb_Know);
    f.Refresh_Controls();
    pairs.push_back({"second light bulb enabled", Look(f.tb_NoKnow), noknow_disabled});
    const int asked = Player->Current_Place();
    const int asked_slot = f.Game.No_Answer;
    const QImage asked_cell = Look(Cell_Of(asked)), asked_label = Look(f.Question_Label[std::size_t(asked_slot)]);
    const int other_slot = asked_slot == 0 ? 1 : 0;
    f.Answer_Lock(f.Question_Label[std::size_t(other_slot)]);
    pairs.push_back({"question asked", asked_cell, Look(Cell_Of(asked))});
    pairs.push_back({"question label asked", asked_label, Look(f.Question_Label[std::size_t(asked_slot)])});
    f.Answer_Lock(f.Question_Label[std::size_t(asked_slot)]);

    // A wrong answer, then the right one.
    const int wanted = f.T_Border_Pict[std::size_t(asked)];
    const int wrong = Player->Strip_Place_Showing(wanted, false);
    EXPECT_GE(wrong, 0) << "the strip shows one picture only";
    Player->Answer_With(wrong);
    const QImage answered_wrong = Look(f.p_Answer);
    Player->Answer_With(Player->Strip_Place_Showing(wanted));
    pairs.push_back({"right answer", Look(f.p_Answer), answered_wrong});
    pairs.push_back({"question answered", Look(Cell_Of(asked)), asked_cell});

    // The won game shows its period framed.
    EXPECT_TRUE(Player->Answer_All());
    Player->Run_Show();
    EXPECT_EQ(f.Game.State, Game_State::Over);
    pairs.push_back({"period frame", Look(f.l_Sequence), frame_none});

    // The keyboard's mark, which the first key shows on the control it stands on.
    QWidget *marked = f.Keyboard()->Marked();
    const QImage unmarked = Look(marked, Mark_Reach);
    QTest::keyClick(&f, Qt::Key_Tab);
    EXPECT_TRUE(f.Keyboard()->Mark_Shown());
    pairs.push_back({"keyboard mark", Look(marked, Mark_Reach), unmarked});
    return pairs;
}

} // namespace

// Every state of the window stays apart from the look it replaces for every colour vision: at
// least 40 pixels (a patch of some 6 by 7) show a colour the other look
// shows nowhere within one pixel, off by a CIE76 difference above 10, where two colours stop
// looking alike at a glance. A mark one pixel larger or a line one pixel further does not
// count; a cross on a blocked place or a question mark bold and dark against light ones does.
// Hue alone falls short: the blocked places' yellow against the free places' grey left no such
// pixel in greyscale, and a red question mark against a blue one of one weight 27.
TEST_F(Window_States, EveryStateIsToldApartWithoutHue)
{
    constexpr int Min_Pixels_Apart = 40;
    constexpr double Step = 10;
    constexpr int Reach = 1;
    std::ostringstream alike;
    for (const Look_Pair &pair : Play_And_Look()) {
        SCOPED_TRACE(pair.State);
        ASSERT_EQ(pair.Shown.size(), pair.Other.size());
        for (Vision vision : Every_Vision) {
            const int apart = Pixels_Apart(pair.Shown, pair.Other, vision, Step, Reach);
            if (apart < Min_Pixels_Apart)
                alike << "\n  " << pair.State << ": " << apart << " pixels with " << Vision_Name(vision);
        }
    }
    EXPECT_TRUE(alike.str().empty()) << "states that look alike:" << alike.str();
}
