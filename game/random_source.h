// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace rytm {

// The game's only source of chance. Every group of draws starts from a fresh seed
// taken from a high-resolution clock, so that games do not repeat; tests put in a
// seed source of their own to make a game repeatable.
class Random_Source {
public:
    using Seed_Source = std::function<std::uint32_t()>;

    Random_Source();

    // The low 32 bits of the steady high-resolution clock.
    static std::uint32_t Clock_Seed();

    void Set_Seed_Source(Seed_Source source);
    void Reseed();
    // A uniform draw in 0..n-1; 0 when n is 0 or less.
    int Below(int n);

private:
    Seed_Source Seeds;
    std::mt19937 Engine;
};

} // namespace rytm
