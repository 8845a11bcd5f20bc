// SPDX-License-Identifier: GPL-3.0-or-later
// Uncovering places in the border window, the neighbour rule, and the cursors
// that tell which clicks will have an effect.
#include "game/uGame.h"

namespace rytm {

namespace {

bool uncovering_allowed(int state)
{
    return state == Game_State::Warm_Up || state == Game_State::Uncovering;
}

} // namespace

void T_Form::Show_Picto(T_Image *cell)
{
    if (!uncovering_allowed(Game.State))
        return;
    const int p = cell->Tag + Game.Offset;
    if (p < 0 || p >= Place_Count || T_Border_Used[p])
        return;
    if (Sound_Folder_Exists())
        Play_Sound(T_Border_Sound[static_cast<std::size_t>(p)]);
    T_Border_Visb[p] = true;
    T_Border_Used[p] = true;
    // Level 5 of the warm-up alternates which neighbour is blocked.
    if (G_Level.S_Level == Level_Alternating_Neighbours)
        G_Level.Neighboring = G_Level.Neighboring == Neighbour_Left ? Neighbour_Right : Neighbour_Left;
    switch (G_Level.Neighboring) {
    case Neighbour_Both:
        T_Border_Used[p - 1] = true;
        T_Border_Used[p + 1] = true;
        break;
    case Neighbour_Right:
        T_Border_Used[p + 1] = true;
        break;
    case Neighbour_Left:
        T_Border_Used[p - 1] = true;
        break;
    default:
        break;
    }
    Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
    Draw_Cells(Region_Name(Region_Strip), 0, Strip_Cells);
    Count_Uncovered();
    // Blocking may have taken the last strip place a placed question could be answered at.
    Tell_Unanswerable();
}

void T_Form::MouseMove_Border(T_Image *cell, int, int, int)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (uncovering_allowed(Game.State)) {
        const int p = cell->Tag + Game.Offset;
        const bool blocked = p < 0 || p >= Place_Count || T_Border_Used[p];
        shape = blocked ? Qt::ForbiddenCursor : Qt::PointingHandCursor;
    } else if (Game.State == Game_State::Answering) {
        shape = Qt::ForbiddenCursor;
    }
    cell->setCursor(shape);
}

void T_Form::MouseMove_Answer(T_Image *cell, int, int, int)
{
    const bool answering = Game.State == Game_State::Warm_Up || Game.State == Game_State::Answering;
    cell->setCursor(answering && T_Border_Visb[cell->Tag] ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace rytm
