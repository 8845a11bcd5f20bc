// SPDX-License-Identifier: GPL-3.0-or-later
// Telling densities (device pixels per logical pixel) apart. A widget reports its ratio
// in steps of 1/65536 (Qt's paint devices pass it as a whole number of such steps),
// while a picture keeps the ratio it was made with exactly: at 1.8 or 1080/570 the two
// never compare equal, and a picture made for the screen would look made for another.
#pragma once

#include <QtGlobal>

namespace rytm {

// The coarsest step in which Qt reports a paint device's ratio.
inline constexpr qreal Density_Step = 1.0 / 65536;

// Whether two densities are one: they differ by no more than the step a widget rounds to.
constexpr bool Same_Density(qreal a, qreal b)
{
    return (a > b ? a - b : b - a) <= Density_Step;
}

// A density as a key of a cache of pictures: to the hundredth, as the scales a run
// meets are few and never that close.
constexpr int Density_Key(qreal density)
{
    constexpr qreal Hundredths = 100;
    return qRound(density * Hundredths);
}

} // namespace rytm
