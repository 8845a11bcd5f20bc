// SPDX-License-Identifier: GPL-3.0-or-later
// Uncovering places in the border window, the neighbour rule, and the cursors
// that tell which clicks will have an effect.
#include "game/uGame.h"

#include "game/place_state.h"

namespace rytm {

void T_Form::Show_Picto(T_Image *cell)
{
    const int p = cell->Tag + Game.Offset;
    if (!Border_Place_State(*this, p).Clickable)
        return;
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
    Announce(Told::Uncovered, p);
    // Blocking may have taken the last strip place a placed question could be answered at.
    Tell_Unanswerable();
}

void T_Form::MouseMove_Border(T_Image *cell, int, int, int)
{
    // While uncovering, a place that takes no click shows why; while answering only,
    // no place of the border takes one.
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (Border_Place_State(*this, cell->Tag + Game.Offset).Clickable)
        shape = Qt::PointingHandCursor;
    else if (Uncovering_Allowed(Game.State) || Game.State == Game_State::Answering)
        shape = Qt::ForbiddenCursor;
    cell->setCursor(shape);
}

void T_Form::MouseMove_Answer(T_Image *cell, int, int, int)
{
    cell->setCursor(Strip_Place_State(*this, cell->Tag).Clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace rytm
