// SPDX-License-Identifier: GPL-3.0-or-later
// Uncovering places of the border window, and the cursor over the two rows of cells.
#include "game/uGame.h"

namespace rytm {

void T_Form::Show_Picto(T_Image * /*cell*/) {}

void T_Form::MouseMove_Border(T_Image * /*cell*/, int /*shift*/, int /*x*/, int /*y*/) {}

void T_Form::MouseMove_Answer(T_Image * /*cell*/, int /*shift*/, int /*x*/, int /*y*/) {}

} // namespace rytm
