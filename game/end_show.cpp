// SPDX-License-Identifier: GPL-3.0-or-later
// The show after a won game: the border window steps back one period and one place
// per tick while a period-long blank moves along the strip, until the window is
// back at the start and the first period gets its frame.
#include "game/uGame.h"

#include <QCoreApplication>
#include <QScrollBar>

namespace rytm {

// A timer that ticks with nothing to show would wake the program twice a second while
// the child thinks, and drain a laptop's battery for nothing.
void T_Form::Run_End_Game_Timer()
{
    const bool show = Game.State == Game_State::End_Show;
    // Started only from rest, so the first tick comes one interval after the show begins.
    if (show && !t_End_Game->isActive())
        t_End_Game->start();
    else if (!show)
        t_End_Game->stop();
}

void T_Form::t_End_GameTimer()
{
    if (Game.State != Game_State::End_Show) {
        Run_End_Game_Timer();
        return;
    }
    const int period = Game.Sequence.Period;
    if (sc_Navig->value() == 0) {
        Game.State = Game_State::Over;
        Run_End_Game_Timer();
        tb_Start->Set_Down(false);
        Set_Translated_Hint(tb_Start, Next_Game_Hint);
        Draw_Period_Frame(From_BGR(Colour_Maroon));
    }
    sc_Navig->setValue(sc_Navig->value() - period - 1);
    Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
    for (int i = 0; i < Strip_Cells; ++i) {
        Show_Mod = i / period == Show_Pos ? 1 : 0;
        Draw_Cells(Region_Name(Region_Show), i, 1);
    }
    if (++Show_Pos > 36 / period)
        Show_Pos = 0;
    Play_Sound(No_Error ? Sound_End_Spotless : Sound_End_Spoilt);
}

} // namespace rytm
