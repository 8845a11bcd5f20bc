// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the sound effects.
#include "game/uGame.h"

#include "assets/sound_player.h"

namespace rytm {

// The one decision whether a sound is heard: the sound button is up and the sound
// folder is there now (a folder deleted while the game runs silences it, though its
// sounds were read before).
void T_Form::Play_Sound(int id)
{
    if (!B_Sound)
        return;
    if (!Folder_Exists(Base_S))
        return;
    Q_EMIT Sound_Requested(id);
    // Base_S may have changed since start-up; the same path again costs nothing.
    Player->Set_Folder(Base_S);
    Player->Play(id);
}

} // namespace rytm
