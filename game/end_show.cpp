// SPDX-License-Identifier: GPL-3.0-or-later
// The show at the end of a won game, driven by the window's 500 ms timer.
#include "game/uGame.h"

namespace rytm {

void T_Form::t_End_GameTimer() {}

} // namespace rytm
