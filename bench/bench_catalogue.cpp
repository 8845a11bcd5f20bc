// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterns/catalogue.h"

#include <benchmark/benchmark.h>

// Deriving the whole catalogue from its rule: the cost paid once before main.
static void BM_Build_Catalogue(benchmark::State &state)
{
    for (auto _ : state) {
        auto tables = rytm::Build_Catalogue();
        benchmark::DoNotOptimize(tables);
    }
}
BENCHMARK(BM_Build_Catalogue)->Unit(benchmark::kMicrosecond);

// Reaching one pattern of a class, as a game start does.
static void BM_Reach_Pattern(benchmark::State &state)
{
    int c = 0;
    for (auto _ : state) {
        const auto &cls = rytm::Tab_Record_Sequences[static_cast<std::size_t>(c)];
        rytm::R_Sequence copy = rytm::Tab_Sequence[static_cast<std::size_t>(cls.From + cls.Count - 1)];
        benchmark::DoNotOptimize(copy);
        c = (c + 1) % rytm::Class_Total;
    }
}
BENCHMARK(BM_Reach_Pattern);
