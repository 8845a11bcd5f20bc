// SPDX-License-Identifier: GPL-3.0-or-later
// What a place shows and whether it takes a click, from the records alone.
#include "game/place_state.h"

#include <gtest/gtest.h>

#include <string>

using namespace rytm;

namespace {

// A game in the given state with place 10 uncovered and its neighbours 9 and 11
// blocked, questions at places 30 (current) and 40, and place 20 free.
R_Game_Data Game_With(int state)
{
    R_Game_Data data;
    Reset_Game_Record(data.Game);
    Reset_Game_Arrays(data);
    data.Game.State = state;
    data.Game.Offset = 0;
    data.T_Border_Visb[10] = true;
    for (int p : {9, 10, 11, 30, 40})
        data.T_Border_Used[p] = true;
    data.Game.Answer[0] = 30;
    data.Game.Answer[1] = 40;
    data.Game.No_Answer = 0;
    return data;
}

} // namespace

// Each place shows one thing, and takes a click only where the game state allows it:
// a free border place while uncovering, an uncovered strip place while answering.
TEST(Place_State, What_A_Place_Shows_And_Allows)
{
    using S = Place_Shows;
    using namespace Game_State;
    struct Case {
        int State;
        int Place;
        bool Strip;
        Place_Shows Shows;
        bool Clickable;
    };
    const Case cases[] = {
        // border window while uncovering: only a free place takes a click
        {Warm_Up, 20, false, S::Covered, true},
        {Uncovering, 20, false, S::Covered, true},
        {Uncovering, 10, false, S::Picture, false},
        {Uncovering, 9, false, S::Blocked, false},
        {Uncovering, 11, false, S::Blocked, false},
        {Warm_Up, 30, false, S::Current_Question, false},
        {Warm_Up, 40, false, S::Question, false},
        // border window when uncovering is not allowed
        {Answering, 20, false, S::Covered, false},
        {None, 20, false, S::Covered, false},
        {End_Show, 20, false, S::Covered, false},
        {Over, 20, false, S::Covered, false},
        // the guard places around the border: -1 is the window's first cell before a game
        {Warm_Up, -1, false, S::Covered, false},
        {None, -1, false, S::Covered, false},
        // the strip: an uncovered place takes a click while answering is allowed
        {Warm_Up, 10, true, S::Picture, true},
        {Answering, 10, true, S::Picture, true},
        {Uncovering, 10, true, S::Picture, false},
        {Over, 10, true, S::Picture, false},
        {Warm_Up, 9, true, S::Covered, false},
        {Warm_Up, 20, true, S::Covered, false},
    };
    for (const Case &c : cases) {
        const R_Game_Data data = Game_With(c.State);
        const R_Place_State got = c.Strip ? Strip_Place_State(data, c.Place) : Border_Place_State(data, c.Place);
        const std::string row = "state " + std::to_string(c.State) + (c.Strip ? " strip " : " border ")
                                + std::to_string(c.Place);
        EXPECT_EQ(static_cast<int>(got.Shows), static_cast<int>(c.Shows)) << row;
        EXPECT_EQ(got.Clickable, c.Clickable) << row;
    }
}

// What the child may do in each game state.
TEST(Place_State, What_The_Child_May_Do_In_Each_State)
{
    struct Case {
        int State;
        bool Uncover, Answer, Choose;
    };
    const Case cases[] = {
        {Game_State::None, false, false, true},      {Game_State::Warm_Up, true, true, false},
        {Game_State::Uncovering, true, false, false}, {Game_State::Answering, false, true, false},
        {Game_State::End_Show, false, false, false},  {Game_State::Over, false, false, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Uncovering_Allowed(c.State), c.Uncover) << c.State;
        EXPECT_EQ(Answering_Allowed(c.State), c.Answer) << c.State;
        EXPECT_EQ(Choice_Open(c.State), c.Choose) << c.State;
    }
}
