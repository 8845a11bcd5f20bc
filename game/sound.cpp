// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the sound effects.
#include "game/uGame.h"

#include "assets/sound_player.h"

namespace rytm {

void T_Form::Play_Sound(int id)
{
    if (!B_Sound)
        return;
    Q_EMIT Sound_Requested(id);
    // Base_S may have changed since start-up; the same path again costs nothing.
    Player->Set_Folder(Base_S);
    Player->Play(id);
}

bool T_Form::Sound_Folder_Exists() const
{
    return Folder_Exists(Base_S);
}

} // namespace rytm
