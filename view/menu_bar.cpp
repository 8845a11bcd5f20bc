// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, the help overlay, the sound switch, the hidden pages and the state
// of the controls derived from the game state.
#include "game/uGame.h"

namespace rytm {

void T_Form::Refresh_Controls() {}

void T_Form::tb_Level_Click(T_Picture_Button * /*button*/) {}

void T_Form::tb_Warm_PlayClick(QObject * /*sender*/) {}

void T_Form::tb_Enabled_Move(T_Picture_Button * /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}

void T_Form::tb_Enabled_Leave(T_Picture_Button * /*button*/) {}

void T_Form::_Help_Click(QObject * /*sender*/) {}

void T_Form::tb_SoundClick(QObject * /*sender*/) {}

void T_Form::b_SetClick(T_Picture_Button * /*button*/) {}

void T_Form::Show_Parameters() {}

void T_Form::Set_Parameters() {}

void T_Form::i_ProjektMouseMove(int /*shift*/, int /*x*/, int /*y*/) {}

void T_Form::i_ProjektMouseLeave() {}

void T_Form::i_ProjektMouseDown(Qt::MouseButton /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}

void T_Form::i_ProjektMouseUp(Qt::MouseButton /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}

void T_Form::i_LogoClick() {}

} // namespace rytm
