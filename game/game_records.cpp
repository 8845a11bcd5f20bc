// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_records.h"

namespace rytm {

void Clear_Level(R_Level_Game &level)
{
    level.T_Level = Mode_Warm_Up;
    level.B_Level = 0;
    level.S_Level = 0;
    level.Group = Not_Set;
    level.MultiSets.Count = Not_Set;
    level.MultiSets.Set_MS.fill(Not_Set);
    level.Show_Question = false;
    level.While_Question = false;
    level.Neighboring = 0;
    level.Result_Level.fill(No_Result);
}

void Reset_Game_Record(R_Game &game)
{
    game = R_Game{};
}

void Reset_Game_Arrays(R_Game_Arrays &arrays)
{
    for (auto *slots : {&arrays.T_Set_Pikto, &arrays.T_Mixed, &arrays.T_Collection,
                        &arrays.T_Sequece, &arrays.T_Sound, &arrays.T_Convert})
        slots->fill(Not_Set);
    arrays.T_Border_Visb.fill(false);
    // Lets an empty question slot read as an uncovered place, so that placing a
    // question always draws at least once.
    arrays.T_Border_Visb[No_Question] = true;
    arrays.T_Border_Pict.fill(Not_Set);
    arrays.T_Border_Sound.fill(Not_Set);
    arrays.T_Border_Used.fill(false);
    arrays.No_Error = true;
    arrays.Show_Mod = 0;
    arrays.Show_Pos = 0;
}

} // namespace rytm
