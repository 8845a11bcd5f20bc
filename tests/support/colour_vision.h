// SPDX-License-Identifier: GPL-3.0-or-later
// How a picture looks to a child with another colour vision, and how far apart two pictures
// look: the simulation of the three dichromacies by Machado, Oliveira and Fernandes (2009,
// full severity, applied in linear RGB), a greyscale view (a washed-out projector, a child
// who sees lightness alone) and the CIE76 colour difference in CIELAB under D65.
#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <string_view>

namespace rytm {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Greyscale };

inline constexpr std::array<Vision, 5> Every_Vision{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                                   Vision::Tritanopia, Vision::Greyscale};

std::string_view Vision_Name(Vision vision);

struct Lab {
    double L = 0, A = 0, B = 0;
};

// The colour of an sRGB pixel (alpha ignored) as seen with `vision`.
Lab Seen_As(QRgb pixel, Vision vision);

// CIE76: the Euclidean distance in CIELAB; about 2.3 is the smallest step an eye notices.
double Delta_E(const Lab &a, const Lab &b);

// The mean CIE76 difference, pixel by pixel, of two pictures of one size as seen with
// `vision`; the pictures are taken as opaque.
double Mean_Difference(const QImage &a, const QImage &b, Vision vision);

// How many pixels of two pictures of one size show, as seen with `vision`, a colour that the
// other picture shows nowhere within `reach` pixels, off by more than `step`: a mark one pixel
// larger or a line one pixel further does not count, a mark or a fill of another colour does.
int Pixels_Apart(const QImage &a, const QImage &b, Vision vision, double step, int reach);

} // namespace rytm
