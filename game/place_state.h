// SPDX-License-Identifier: GPL-3.0-or-later
// What a place shows and whether a click on it is taken now, worked out once from the
// records for the drawing, the cursors, the keys and the screen reader alike; and the
// rules of what the child may do in each game state.
#pragma once

#include "game/game_records.h"

namespace rytm {

// What the child may do in a game state.
bool Uncovering_Allowed(int state); // click a covered place of the border window
bool Answering_Allowed(int state);  // click an uncovered place of the strip
bool Choice_Open(int state);        // choose the mode and the level

// What a place shows.
enum class Place_Shows {
    Picture,          // uncovered: its pictogram
    Covered,          // hidden and free, or an empty strip cell
    Blocked,          // hidden, blocked by the neighbour rule
    Question,         // the hidden place of a question
    Current_Question, // the hidden place of the question being answered
};

struct R_Place_State {
    Place_Shows Shows = Place_Shows::Covered;
    bool Clickable = false; // a click on it now has an effect
    bool operator==(const R_Place_State &) const = default;
};

// A place of the border window, -1..192 (before a game the window starts at -1).
R_Place_State Border_Place_State(const R_Game_Data &data, int place);
// A cell of the uncovered-places strip, which shows place 0..25.
R_Place_State Strip_Place_State(const R_Game_Data &data, int place);

} // namespace rytm
