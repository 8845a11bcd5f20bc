// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/place_state.h"

#include <algorithm>

namespace rytm {

namespace {

// Tests the index against the array's own Lo and Hi before reading, so -2, below the range of
// T_Border_Used, gives false instead of tripping the assert in operator[].
template <typename Flags>
bool Flag_At(const Flags &flags, int i)
{
    return i >= Flags::Lo && i <= Flags::Hi && flags[i];
}

} // namespace

bool Uncovering_Allowed(int state)
{
    return state == Game_State::Warm_Up || state == Game_State::Uncovering;
}

bool Answering_Allowed(int state)
{
    return state == Game_State::Warm_Up || state == Game_State::Answering;
}

bool Choice_Open(int state)
{
    return state == Game_State::None || state == Game_State::Over;
}

R_Place_State Border_Place_State(const R_Game_Data &data, int place)
{
    const R_Game &game = data.Game;
    // Tested first, so an uncovered place shows its picture even if it is also marked used.
    if (Flag_At(data.T_Border_Visb, place))
        return {Place_Shows::Picture, false};
    // Looked up before the blocked mark: a question's place still shows as a question when a
    // neighbour has blocked it.
    if (std::find(game.Answer.begin(), game.Answer.end(), place) != game.Answer.end()) {
        // No_Answer is -1 while no question is current, so its range is checked before it indexes
        // Answer.
        const bool current = game.No_Answer >= 0 && game.No_Answer < Question_Slots
                             && game.Answer[static_cast<std::size_t>(game.No_Answer)] == place;
        return {current ? Place_Shows::Current_Question : Place_Shows::Question, false};
    }
    // Place -1 of the window before a game reads as covered and free; no game takes it.
    if (Flag_At(data.T_Border_Used, place))
        return {Place_Shows::Blocked, false};
    // The guard places -1 and 192 can read as covered but never as clickable.
    const bool in_border = place >= 0 && place < Place_Count;
    return {Place_Shows::Covered, in_border && Uncovering_Allowed(game.State)};
}

R_Place_State Strip_Place_State(const R_Game_Data &data, int place)
{
    if (!Flag_At(data.T_Border_Visb, place))
        return {Place_Shows::Covered, false};
    return {Place_Shows::Picture, Answering_Allowed(data.Game.State)};
}

} // namespace rytm
