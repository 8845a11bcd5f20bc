// SPDX-License-Identifier: GPL-3.0-or-later
#include "auto_player.h"

#include "game/uGame.h"

#include <QScrollBar>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace rytm {

namespace {
// Plays whole games through the window's controls: a level is started, strip places are uncovered
// where needed, questions are answered until the game leaves its question states, and the end show
// is ticked through. Clicks go to the delivery function given at construction. No progress is kept
// here; each step reads the form's state again, so a click must have taken effect when Deliver
// returns.
constexpr int Max_Steps = 400;      // answers and uncoverings of one game, with room to spare
constexpr int Max_Show_Ticks = 100; // the longest show takes 29
} // namespace

void Auto_Player::Click(QWidget *control)
{
    // A real click is a queued event: the control state is derived before it arrives.
    Form.Refresh_Controls();
    Deliver(control);
}

int Auto_Player::Pict(int place) const
{
    return Form.T_Border_Pict[static_cast<std::size_t>(place)];
}

void Auto_Player::Choose_Level(int s_level)
{
    Form.G_Level.T_Level = s_level >= Mode_Scored ? Mode_Scored : Mode_Warm_Up;
    Form.G_Level.B_Level = s_level - Form.G_Level.T_Level;
    Form.G_Level.S_Level = s_level;
}

void Auto_Player::Press_Start()
{
    Click(Form.tb_Start);
}

void Auto_Player::Start(int s_level)
{
    Choose_Level(s_level);
    if (Form.tb_Start->Down())
        Press_Start();
    Press_Start();
}

void Auto_Player::Uncover(int place)
{
    // The scroll stops at Last_Offset, so a place near the end is not in the first cell: with the
    // offset at 180, place 185 is cell 5. Offset is read after the scroll for that reason.
    Form.sc_Navig->setValue(std::min(place, Last_Offset));
    Click(Form.Border_Cell[static_cast<std::size_t>(place - std::max(Form.Game.Offset, 0))]);
}

void Auto_Player::Answer_With(int strip_place)
{
    Click(Form.Strip_Cell[static_cast<std::size_t>(strip_place)]);
}

int Auto_Player::Current_Place() const
{
    return Form.Game.Answer[static_cast<std::size_t>(Form.Game.No_Answer)];
}

int Auto_Player::Strip_Place_Showing(int id, bool same) const
{
    for (int t = 0; t < Strip_Cells; ++t)
        if (Form.T_Border_Visb[t] && (Pict(t) == id) == same)
            return t;
    return -1;
}

bool Auto_Player::Reveal_In_Strip(int id)
{
    for (int t = 0; t < Strip_Cells; ++t)
        if (Pict(t) == id && !Form.T_Border_Used[t]) {
            // The result is the visibility read after the click, so a click that uncovers nothing
            // counts as a failure.
            Uncover(t);
            return Form.T_Border_Visb[t];
        }
    return false;
}

void Auto_Player::Reveal_Every_Letter()
{
    std::vector<std::pair<int, int>> pictures; // occurrences in the strip, id
    for (int id : std::set<int>(Form.T_Border_Pict.begin(), Form.T_Border_Pict.end())) {
        int seen = 0;
        for (int t = 0; t < Strip_Cells; ++t)
            seen += Pict(t) == id;
        pictures.emplace_back(seen, id);
    }
    // Pairs sort by count, then by id, so the order is repeatable. A picture absent from the strip
    // has count 0, comes first and causes no click.
    std::sort(pictures.begin(), pictures.end());
    for (const auto &picture : pictures)
        if (Strip_Place_Showing(picture.second) < 0)
            Reveal_In_Strip(picture.second);
}

bool Auto_Player::Answer_All(bool spoil)
{
    for (int step = 0; step < Max_Steps; ++step) {
        if (Form.Game.State != Game_State::Warm_Up && Form.Game.State != Game_State::Answering)
            return true;
        const int wanted = Pict(Current_Place());
        // A wrong answer is tried only while No_Error holds; once it is cleared, the loop goes on
        // to the right one.
        if (spoil && Form.No_Error) {
            const int wrong = Strip_Place_Showing(wanted, false);
            if (wrong >= 0) {
                Answer_With(wrong);
                continue;
            }
        }
        const int right = Strip_Place_Showing(wanted);
        if (right >= 0) {
            Answer_With(right);
            continue;
        }
        // The picture is not in the strip yet: go back to uncovering for it.
        const bool answering_only = Form.Game.State == Game_State::Answering;
        // The state is remembered before this click, because tb_Know must be pressed afterwards
        // only if answering was interrupted.
        if (answering_only)
            Click(Form.tb_NoKnow);
        if (!Reveal_In_Strip(wanted))
            return false;
        if (answering_only)
            Click(Form.tb_Know);
    }
    return false;
}

int Auto_Player::Run_Show()
{
    int ticks = 0;
    while (Form.Game.State == Game_State::End_Show && ticks < Max_Show_Ticks) {
        Form.t_End_GameTimer();
        ++ticks;
    }
    return ticks;
}

bool Auto_Player::Play_Game(int s_level, bool spoil)
{
    Start(s_level);
    const bool scored = Form.Game.State == Game_State::Uncovering;
    // Spoiling needs uncovered pictures to choose a wrong one from, even in a warm-up.
    if (scored || spoil)
        Reveal_Every_Letter();
    if (scored)
        Click(Form.tb_Know);
    // Answer_All returns true on leaving the question states for whatever state, so the end show
    // is checked separately.
    if (!Answer_All(spoil) || Form.Game.State != Game_State::End_Show)
        return false;
    Run_Show();
    return Form.Game.State == Game_State::Over;
}

} // namespace rytm
