// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the window's large pictures from their shapes at a screen's scale: what a
// paint costs when they are drawn straight into the window instead of kept.
#include "assets/artwork_draw.h"

#include <benchmark/benchmark.h>

using namespace rytm;

namespace {

void BM_Draw_Artwork(benchmark::State &state, const char *alias)
{
    const qreal scale = state.range(0) / 100.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Draw_Artwork(QString::fromLatin1(alias), scale));
}
BENCHMARK_CAPTURE(BM_Draw_Artwork, help, "help.png")->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Draw_Artwork, graph, "graph.png")->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Draw_Artwork, splash, "splash.png")->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
