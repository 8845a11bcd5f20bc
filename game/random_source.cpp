// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/random_source.h"

#include <chrono>

namespace rytm {

Random_Source::Random_Source()
    : Seeds(&Random_Source::Clock_Seed), Engine(Clock_Seed())
{
}

std::uint32_t Random_Source::Clock_Seed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}

void Random_Source::Set_Seed_Source(Seed_Source source)
{
    // An empty function would throw when Reseed calls it, so the clock takes its place; the engine
    // keeps its sequence until then.
    Seeds = source ? std::move(source) : Seed_Source(&Random_Source::Clock_Seed);
}

void Random_Source::Reseed()
{
    Engine.seed(Seeds());
}

int Random_Source::Below(int n)
{
    // With n = 0 the range would be 0..-1, which the distribution does not allow.
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Engine);
}

} // namespace rytm
