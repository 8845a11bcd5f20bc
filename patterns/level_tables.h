// SPDX-License-Identifier: GPL-3.0-or-later
// Level tables of module uBorder_Patterns: what each of the 14 level numbers
// (7 warm-up, 7 scored) plays with. Constant data, looked up by row.
#pragma once

#include "game/game_records.h"

#include <array>
#include <string_view>

namespace rytm {

constexpr int Group_Count = 5;
constexpr int Group_Field_Width = 5; // an id in a group item is a right-aligned 5-character field
constexpr int Mix_Rows = 3;
constexpr int Level_Buttons = 7;
constexpr int Level_Tag_Base = 200; // tag of tb_Level_0; tags 200..206

// Levels with a rule of their own.
constexpr int Level_Alternating_Neighbours = 5; // warm-up 6 flips the blocked neighbour
constexpr int Level_Mixed_Classes = 13;         // scored 7 does not tell its class

// Values of Neighboring: which neighbours of an uncovered place become blocked.
constexpr int Neighbour_Both = 0;
constexpr int Neighbour_Right = 1;
constexpr int Neighbour_Left = 2;
constexpr int Neighbour_None = 3;

// Placing questions accepts any place after this many draws in one call.
constexpr int Max_Question_Draws = 10000;

struct R_Question_Band {
    int Base = 0;
    int Range = 0; // places Base .. Base + Range - 1
};

struct R_Questions {
    int Count = 0; // questions asked, 1..5
    std::array<R_Question_Band, Question_Slots> Bands{};
};

extern const std::array<R_Level_Game, Level_Count> Tab_Level_Game;
extern const std::array<R_MultiSets, Level_Count> Tab_MultiSets;
extern const std::array<R_Questions, Level_Count> Tab_Questions;

// Row `row` (0..2) of the mixing table for k letters (1..8); entries k..7 are unused.
const std::array<int, Max_Letters> &Tab_Mix(int k, int row);

// The items of the hidden list box lb_Group: the id lists of groups 0..4,
// then the names of groups 0..4 (UTF-8).
extern const std::array<std::string_view, 2 * Group_Count> Tab_Group_Items;

// Hints of the level buttons tb_Level_0 .. tb_Level_6 (UTF-8).
extern const std::array<std::string_view, Level_Buttons> Tab_Level_Hints;

} // namespace rytm
