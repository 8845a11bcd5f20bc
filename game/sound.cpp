// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the sound effects.
#include "game/uGame.h"

#include <QFileInfo>

namespace rytm {

void T_Form::Play_Sound(int /*id*/)
{
    if (!B_Sound)
        return;
}

bool T_Form::Sound_Folder_Exists() const
{
    return QFileInfo(Base_S).isDir();
}

} // namespace rytm
