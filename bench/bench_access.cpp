// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader adds to a redraw of both rows: the name of every cell, question
// label and the answer, worked out from the records as after each drawing while one
// listens (the shipped store, every place uncovered).
#include "auto_player.h"
#include "build_paths.h"
#include "game/uGame.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace rytm;

namespace {

constexpr int Top_Scored_Level = 13;

T_Form &uncovered_board()
{
    static const std::unique_ptr<T_Form> form = [] {
        auto made = std::make_unique<T_Form>();
        made->Base_B = Runtime_Dir() + QStringLiteral("/Base/");
        made->Base_S = Runtime_Dir() + QStringLiteral("/no-sounds/");
        made->_Help_Click(nullptr);
        Auto_Player(*made).Start(Top_Scored_Level);
        for (int p = 0; p < Place_Count; ++p)
            made->T_Border_Visb[p] = true;
        // One drawing reads every pictogram of the window and the strip, names included.
        made->Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
        made->Draw_Cells(Region_Name(Region_Strip), 0, Strip_Cells);
        return made;
    }();
    return *form;
}

void BM_Accessible_Names_Both_Rows(benchmark::State &state)
{
    T_Form &form = uncovered_board();
    for (auto _ : state) {
        for (T_Image *cell : form.Border_Cell)
            benchmark::DoNotOptimize(form.Accessible_Name(cell));
        for (T_Image *cell : form.Strip_Cell)
            benchmark::DoNotOptimize(form.Accessible_Name(cell));
        for (T_Label *label : form.Question_Label)
            benchmark::DoNotOptimize(form.Accessible_Name(label));
        benchmark::DoNotOptimize(form.Accessible_Name(form.l_A_Answer));
    }
}
BENCHMARK(BM_Accessible_Names_Both_Rows)->Unit(benchmark::kMicrosecond);

} // namespace
