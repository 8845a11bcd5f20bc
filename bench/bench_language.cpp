// SPDX-License-Identifier: GPL-3.0-or-later
// A change of language chosen on the rules page, with a game running: every text, hint,
// name and picture with words said again, there and back (Ukrainian, then Polish). The
// pictures drawn for Ukrainian are kept after the first switch, as in a run of the game.
#include "app/language.h"
#include "auto_player.h"
#include "build_paths.h"
#include "game/uGame.h"

#include <benchmark/benchmark.h>

using namespace rytm;

namespace {

// A window with a warm-up game running and the rules up again, as the child chooses.
void Game_Under_The_Rules(T_Form &form)
{
    form.Base_B = Runtime_Dir() + QStringLiteral("/Base/");
    form.Base_S = Runtime_Dir() + QStringLiteral("/no-sounds/");
    form._Help_Click(nullptr);
    Auto_Player(form).Start(0);
    form._Help_Click(nullptr);
}

// The first switch of a run to English draws its pictures with words; run once, before
// anything else of the program has drawn them.
void BM_Language_First_Switch(benchmark::State &state)
{
    const Language_Scope language(Language::Polish);
    T_Form form;
    Game_Under_The_Rules(form);
    for (auto _ : state)
        form.Set_Language(Language::English);
}
BENCHMARK(BM_Language_First_Switch)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Language_Switch_There_And_Back(benchmark::State &state)
{
    const Language_Scope language(Language::Polish);
    T_Form form;
    Game_Under_The_Rules(form);
    for (auto _ : state) {
        form.Set_Language(Language::Ukrainian);
        form.Set_Language(Language::Polish);
    }
}
BENCHMARK(BM_Language_Switch_There_And_Back)->Unit(benchmark::kMillisecond);

} // namespace
