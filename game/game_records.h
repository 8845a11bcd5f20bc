// SPDX-License-Identifier: GPL-3.0-or-later
// The records of the chosen level and of the running game, and the per-game
// arrays the main window owns. Plain data: no widgets, so tests build them directly.
#pragma once

#include "patterns/catalogue.h"

#include <array>
#include <cassert>

namespace rytm {

constexpr int Place_Count = 192;   // places of a border
constexpr int Level_Count = 14;    // level numbers 0..13
constexpr int Class_Slots = 32;    // class slots of R_MultiSets
constexpr int Question_Slots = 5;  // question slots of R_Game
constexpr int Window_Cells = 16;   // cells of the border window
constexpr int Strip_Cells = 26;    // cells of the uncovered-places strip
constexpr int Last_Offset = Place_Count - Window_Cells; // 176

// Special values shared by the records.
constexpr int Not_Set = -1;
constexpr int No_Question = -2;         // empty or answered question slot
constexpr int No_Result = Place_Count + 1; // 193: a level without a best result

// Values of R_Game::State; no other value ever occurs.
namespace Game_State {
constexpr int None = -1;       // no game
constexpr int Warm_Up = 0;     // questions shown: uncover and answer
constexpr int Uncovering = 1;  // scored game, questions hidden
constexpr int Answering = 2;   // scored game, after "I know"
constexpr int End_Show = 3;    // all questions answered, the show runs
constexpr int Over = 4;        // the show has stopped
} // namespace Game_State

// Mode offsets of R_Level_Game::T_Level.
constexpr int Mode_Warm_Up = 0;
constexpr int Mode_Scored = 7;

// A fixed array indexed First..Last, so that the guard entries around the places
// need no bounds tests in the rules; debug builds still catch a stray index.
template <typename T, int First, int Last>
class Range_Array {
public:
    static constexpr int Lo = First;
    static constexpr int Hi = Last;

    constexpr T &operator[](int i)
    {
        assert(i >= First && i <= Last);
        return Items[static_cast<std::size_t>(i - First)];
    }
    constexpr const T &operator[](int i) const
    {
        assert(i >= First && i <= Last);
        return Items[static_cast<std::size_t>(i - First)];
    }
    constexpr void fill(const T &value) { Items.fill(value); }
    constexpr bool operator==(const Range_Array &) const = default;

private:
    std::array<T, Last - First + 1> Items{};
};

struct R_MultiSets {
    int Count = 0;
    std::array<int, Class_Slots> Set_MS{};
    constexpr bool operator==(const R_MultiSets &) const = default;
};

struct R_Level_Game {
    int T_Level = 0;
    int B_Level = 0;
    int S_Level = 0;
    int Group = 0;
    R_MultiSets MultiSets;
    bool Show_Question = false;
    bool While_Question = false; // shown on the parameter page; no rule reads it
    int Neighboring = 0;          // 0 both, 1 right, 2 left, 3 neither blocked
    std::array<int, Level_Count> Result_Level{};
    constexpr bool operator==(const R_Level_Game &) const = default;
};

struct R_Game {
    int State = Game_State::None;
    int Nr_MultiSet = Not_Set;
    int Group = Not_Set;
    int From = Not_Set;
    int Count = Not_Set;
    int Nr_Sequence = Not_Set;
    R_Record_Sequences Rec_Sequences{Not_Set, Not_Set};
    R_Sequence Sequence{{}, Not_Set, {}, {}, Not_Set};
    int Offset = Not_Set;
    int Pos_16 = Not_Set;
    bool Show_Question = false;
    std::array<int, Question_Slots> Answer{No_Question, No_Question, No_Question, No_Question,
                                           No_Question};
    int No_Answer = Not_Set;
    int Count_NoHide = 0;
    constexpr bool operator==(const R_Game &) const = default;
};

// Everything of one game that the main window owns besides the records.
struct R_Game_Arrays {
    std::array<int, Max_Letters> T_Set_Pikto{};
    std::array<int, Max_Letters> T_Mixed{};
    std::array<int, Max_Letters> T_Collection{};
    std::array<int, Max_Letters> T_Sequece{};
    std::array<int, Max_Letters> T_Sound{};
    std::array<int, Max_Letters> T_Convert{};
    Range_Array<bool, -2, Place_Count + 1> T_Border_Visb; // -2 is a sentinel, 192..193 guards
    std::array<int, Place_Count> T_Border_Pict{};
    std::array<int, Place_Count> T_Border_Sound{};
    Range_Array<bool, -1, Place_Count> T_Border_Used; // -1 and 192 absorb neighbour marks
    bool No_Error = true;
    int Show_Mod = 0;
    int Show_Pos = 0;
    bool operator==(const R_Game_Arrays &) const = default;
};

// The level record as start-up leaves it: no level loaded, no best results.
void Clear_Level(R_Level_Game &level);

// The game record and arrays as a game reset leaves them. R_Game's own defaults are
// the reset values, but for Show_Question, which the reset takes from the level.
void Reset_Game_Record(R_Game &game);
void Reset_Game_Arrays(R_Game_Arrays &arrays);

// The state of the whole game that the main window keeps; tests use it bare.
struct R_Game_Data : R_Game_Arrays {
    R_Level_Game G_Level;
    R_Game Game;
};

} // namespace rytm
