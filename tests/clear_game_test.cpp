// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <string>

using namespace rytm;
using namespace rytm::testing;

namespace {

const QColor Maroon(128, 0, 0);
const QColor Board_Panel(239, 235, 214);
const QColor Question_Colour(252, 233, 154);
const QColor Free(215, 225, 225);

// A pixel of l_Sequence as the window paints it now.
QColor Sequence_Pixel(T_Form &f, QPoint at)
{
    return QColor(f.l_Sequence->grab().toImage().pixel(at));
}

} // namespace

// After start-up the game is idle and every score label shows its reset text.
TEST_F(Window_Test, ResetLabelsAfterStartUp)
{
    T_Form &f = *Form;
    EXPECT_EQ(f.Game.State, Game_State::None);
    EXPECT_EQ(f.Game.Offset, Not_Set);
    EXPECT_EQ(f.l_IStatist->text(), QStringLiteral("0"));
    EXPECT_EQ(f.l_A_Answer->text(), QStringLiteral("? "));
    EXPECT_TRUE(f.l_NoHide->text().isEmpty());
    EXPECT_TRUE(f.l_Description->text().isEmpty());
    EXPECT_TRUE(f.i_Answer_T->isHidden());
    EXPECT_TRUE(f.i_Answer_F->isHidden());
    for (T_Label *best : {f.l_I_7, f.l_I_8, f.l_I_9, f.l_I_A, f.l_I_B, f.l_I_C, f.l_I_D})
        EXPECT_EQ(best->text(), QStringLiteral("?")) << best->objectName().toStdString();
    for (T_Label *question : f.Question_Label) {
        EXPECT_FALSE(question->font().bold());
        EXPECT_EQ(question->Colour(), Question_Colour);
    }
    // Every cell of both rows is drawn empty: the border window covered and free, the
    // strip plain panel colour.
    for (T_Image *cell : f.Border_Cell) {
        EXPECT_FALSE(cell->isHidden());
        EXPECT_TRUE(Near(cell->Picture().pixel(20, 20), Free)) << Describe(cell->Picture().pixel(20, 20));
    }
    for (T_Image *cell : f.Strip_Cell) {
        EXPECT_FALSE(cell->isHidden());
        EXPECT_TRUE(Near(cell->Picture().pixel(14, 14), Board_Panel)) << Describe(cell->Picture().pixel(14, 14));
    }
    EXPECT_TRUE(f.l_Sequence->Canvas().isNull()) << "no frame at start-up";
}

// A reset ends a game: records and arrays back to their reset values, the board
// empty, the best results kept and shown in their columns.
TEST_F(Window_Test, ClearGameEndsAGame)
{
    T_Form &f = *Form;
    f.G_Level.Show_Question = true;
    f.G_Level.Result_Level[13] = 20;
    f.G_Level.Result_Level[7] = 192;
    f.G_Level.Result_Level[3] = 5; // a warm-up result has no column
    f.Game.State = Game_State::Answering;
    f.Game.Answer = {4, 30, 70, No_Question, No_Question};
    f.Game.No_Answer = 1;
    f.Game.Offset = 30;
    f.T_Border_Visb[-1] = f.T_Border_Visb[192] = true;
    f.T_Border_Visb[0] = f.T_Border_Visb[191] = true;
    f.T_Border_Used[5] = true;
    f.No_Error = false;
    f.Show_Mod = 1;
    f.Show_Pos = 3;
    f.l_NoHide->setText(QStringLiteral("   WYBÓR ODPOWIEDZI"));
    f.l_IQuest_1->Set_Bold(true);

    f.Count_Uncovered(); // only places 0..191 count
    EXPECT_EQ(f.Game.Count_NoHide, 2);
    EXPECT_EQ(f.l_IStatist->text(), QStringLiteral("2"));

    f.Clear_Game();
    EXPECT_EQ(f.Game.State, Game_State::None);
    EXPECT_EQ(f.Game.Offset, Not_Set);
    EXPECT_EQ(f.Game.No_Answer, Not_Set);
    EXPECT_TRUE(f.Game.Show_Question);
    for (int slot : f.Game.Answer)
        EXPECT_EQ(slot, No_Question);
    EXPECT_TRUE(f.T_Border_Visb[-2]);
    EXPECT_FALSE(f.T_Border_Visb[-1]);
    EXPECT_FALSE(f.T_Border_Used[5]);
    EXPECT_TRUE(f.No_Error);
    EXPECT_EQ(f.Show_Mod, 0);
    EXPECT_EQ(f.Show_Pos, 0);
    EXPECT_EQ(f.Game.Count_NoHide, 0);
    EXPECT_EQ(f.l_IStatist->text(), QStringLiteral("0"));
    EXPECT_TRUE(f.l_NoHide->text().isEmpty());
    EXPECT_FALSE(f.l_IQuest_1->font().bold());
    EXPECT_EQ(f.l_I_D->text(), QStringLiteral("20"));
    EXPECT_EQ(f.l_I_7->text(), QStringLiteral("192"));
    EXPECT_EQ(f.l_I_9->text(), QStringLiteral("?"));
    EXPECT_EQ(f.G_Level.Result_Level[13], 20);
}

// The period frame is kept by l_Sequence, so a repaint of the board keeps it; the
// next reset erases it in the panel colour.
TEST_F(Window_Test, PeriodFrameSurvivesRepaintsUntilTheReset)
{
    T_Form &f = *Form;
    constexpr int Period = 3;
    const QPoint left_edge(Frame_Left, 30);
    const QPoint right_edge(Period * Frame_Cell_Pitch + Frame_Right_Extra - 1, 30);
    const QPoint top_edge(60, Frame_Top);
    f.Game.Sequence.Period = Period;
    f.Draw_Period_Frame(From_BGR(Colour_Maroon));
    for (const QPoint &at : {left_edge, right_edge, top_edge})
        EXPECT_EQ(Sequence_Pixel(f, at), Maroon) << at.x() << "," << at.y();
    // Inside the frame, and past its right edge, the board shows through.
    EXPECT_NE(Sequence_Pixel(f, QPoint(40, 30)), Maroon);
    EXPECT_NE(Sequence_Pixel(f, right_edge + QPoint(4, 0)), Maroon);

    // The whole window repaints, as when another window has passed over it.
    const QImage window = f.grab().toImage();
    const QPoint on_window = f.l_Sequence->mapTo(&f, left_edge);
    EXPECT_EQ(QColor(window.pixel(on_window)), Maroon);

    f.Clear_Game();
    for (const QPoint &at : {left_edge, right_edge, top_edge})
        EXPECT_EQ(Sequence_Pixel(f, at), Board_Panel) << at.x() << "," << at.y();
    // The reset forgot the period, so the next reset draws nothing.
    EXPECT_EQ(f.Game.Sequence.Period, Not_Set);
    const QImage erased = f.l_Sequence->Canvas();
    f.Clear_Game();
    EXPECT_TRUE(f.l_Sequence->Canvas() == erased);
}

// Game after game the frame is drawn and erased again, and the canvas keeps only the last
// outline at each place, never one per game: after a day of games it is as short as after
// one game of each period.
TEST_F(Window_Test, PeriodFramesOfManyGamesKeepOneOutlineAPlace)
{
    T_Form &f = *Form;
    constexpr int Games = 100;
    for (int game = 0; game < Games; ++game) {
        f.Game.Sequence.Period = 1 + game % Max_Letters;
        f.Draw_Period_Frame(From_BGR(Colour_Maroon));
        f.Clear_Game();
    }
    EXPECT_EQ(f.l_Sequence->Canvas_Outlines(), Max_Letters);
    EXPECT_EQ(Sequence_Pixel(f, QPoint(Frame_Left, 30)), Board_Panel);
}

// The frame's 4-pixel pen is centred on the outline of the rectangle from (12, 4) to
// (Period * 48 + 13, 51), whose right and bottom corner is exclusive: the outline runs
// through x 12 and x2 - 1, y 4 and 50, the pen two pixels out and one in from there.
TEST_F(Window_Test, PeriodFrameEdges)
{
    T_Form &f = *Form;
    for (const int period : {1, 8}) {
        SCOPED_TRACE("period " + std::to_string(period));
        f.Clear_Game();
        f.Game.Sequence.Period = period;
        f.Draw_Period_Frame(From_BGR(Colour_Maroon));
        const QImage &canvas = f.l_Sequence->Canvas();
        const int right = period * Frame_Cell_Pitch + Frame_Right_Extra - 1;
        const int bottom = Frame_Bottom - 1;
        const int middle_x = 30, middle_y = 27;
        auto framed = [&](int x, int y) { return QColor::fromRgba(canvas.pixel(x, y)) == Maroon; };
        // Across each edge: the pen covers outline - 2 .. outline + 1.
        for (int d = -3; d <= 2; ++d) {
            const bool pen = d >= -2 && d <= 1;
            EXPECT_EQ(framed(Frame_Left + d, middle_y), pen) << "left, " << d;
            EXPECT_EQ(framed(right + d, middle_y), pen) << "right, " << d;
            EXPECT_EQ(framed(middle_x, Frame_Top + d), pen) << "top, " << d;
            EXPECT_EQ(framed(middle_x, bottom + d), pen) << "bottom, " << d;
        }
        // The corners are square and closed.
        EXPECT_TRUE(framed(right + 1, bottom + 1));
        EXPECT_TRUE(framed(Frame_Left - 2, Frame_Top - 2));
    }
}
