// SPDX-License-Identifier: GPL-3.0-or-later
// Resetting a game, the count of uncovered places and the best results.
#include "game/uGame.h"

namespace rytm {

namespace {

constexpr int Scored_First = Mode_Scored; // level numbers 7..13 have a column each

} // namespace

void T_Form::Draw_Period_Frame(const QColor &pen)
{
    l_Sequence->Canvas_Rectangle(Frame_Left, Frame_Top,
                                 Game.Sequence.Period * Frame_Cell_Pitch + Frame_Right_Extra,
                                 Frame_Bottom, pen);
}

void T_Form::Clear_Game()
{
    // The frame of the previous game goes first, while its period is still known.
    if (Game.Sequence.Period != Not_Set)
        Draw_Period_Frame(From_BGR(Colour_Board_Panel));
    Reset_Game_Record(Game);
    Run_End_Game_Timer(); // an abandoned show stops at once
    Game.Show_Question = false;
    Reset_Game_Arrays(*this);
    l_NoHide->clear();
    l_Description->clear();
    Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
    Draw_Cells(Region_Name(Region_Strip), 0, Strip_Cells);
    No_Error = true;
    l_A_Answer->setText(QStringLiteral("? "));
    i_Answer_T->hide();
    i_Answer_F->hide();
    l_Unanswerable->hide();
    l_Unanswerable->clear();
    Unanswerable_Told = false;
    Game.Show_Question = G_Level.Show_Question;
    Show_Best_Results();
    Count_Uncovered();
    Show_Mod = 0;
    Show_Pos = 0;
    const QString &questions = Label_Row_Name(Row_Questions);
    for (int i = 0; i < Question_Slots; ++i) {
        T_Label *label = Get_Label(questions, i);
        label->Set_Bold(false);
        label->Set_Colour(From_BGR(Question_Colour_Other));
    }
}

void T_Form::Count_Uncovered()
{
    int uncovered = 0;
    for (int place = 0; place < Place_Count; ++place)
        if (T_Border_Visb[place])
            ++uncovered;
    Game.Count_NoHide = uncovered;
    l_IStatist->setText(QString::number(uncovered));
}

void T_Form::Show_Best_Results()
{
    for (int j = 0; j < Level_Buttons; ++j) {
        const int best = G_Level.Result_Level[static_cast<std::size_t>(Scored_First + j)];
        Result_Value[j]->setText(best == No_Result ? QStringLiteral("?") : QString::number(best));
    }
}

} // namespace rytm
