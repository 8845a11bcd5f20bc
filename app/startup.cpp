// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start: folders, display checks, the idle game.
#include "game/uGame.h"

#include <QCoreApplication>

namespace rytm {

// Only the idle game so far: folders beside the program, records reset, board empty.
void T_Form::FormCreate()
{
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    Base_B = folder + QStringLiteral("Base/");
    Base_W = folder + QStringLiteral("Work/");
    Base_S = folder + QStringLiteral("Sound/");
    l_Sequence->Pen_Width = Frame_Pen_Width;
    Game.State = Game_State::None;
    No_Error = true;
    Clear_Level();
    Clear_Game();
    B_Sound = !tb_Sound->Down();
}

void T_Form::FormActivate() {}

} // namespace rytm
