// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and abandoning a game.
#include "game/uGame.h"

namespace rytm {

void T_Form::tb_StartClick(QObject * /*sender*/) {}

void T_Form::Load_Level(int /*s_level*/) {}

int T_Form::Pick_MultiSet()
{
    return 0;
}

void T_Form::Pick_Pictograms() {}

void T_Form::Build_Period() {}

void T_Form::Build_Border() {}

void T_Form::Place_Questions() {}

} // namespace rytm
