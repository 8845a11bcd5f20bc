// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the sound effects.
#include "game/uGame.h"

#include "assets/sound_player.h"

#include <QTimer>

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

void T_Form::Load_Sounds_Soon()
{
    // Opening the sound output and loading the files is not needed for the first frame,
    // so it waits for the window's first paint; a sound asked for earlier loads itself.
    if (Sound_Loading_Started || Base_S.isEmpty())
        return;
    Sound_Loading_Started = true;
    QTimer::singleShot(0, this, [this] { Player->Set_Folder(Base_S); });
}

bool T_Form::Sound_Folder_Exists() const
{
    return Folder_Exists(Base_S);
}

} // namespace rytm
