// SPDX-License-Identifier: GPL-3.0-or-later
// The control hook runs before every event the program handles, mouse moves and the
// 20 ms splash ticks included: its cost with nothing to change is what every event
// pays; a change of game state is the rare dearer case.
#include "game/uGame.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Refresh_Controls_Unchanged(benchmark::State &state)
{
    rytm::T_Form form;
    form.Refresh_Controls();
    for (auto _ : state)
        form.Refresh_Controls();
}
BENCHMARK(BM_Refresh_Controls_Unchanged);

void BM_Refresh_Controls_State_Flips(benchmark::State &state)
{
    rytm::T_Form form;
    int flip = 0;
    for (auto _ : state) {
        form.Game.State = (flip ^= 1) ? rytm::Game_State::Uncovering : rytm::Game_State::Answering;
        form.Refresh_Controls();
    }
}
BENCHMARK(BM_Refresh_Controls_State_Flips);

} // namespace
