// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_vision.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rytm {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color
// Vision Deficiency" (IEEE TVCG 15(6), 2009), the matrices of severity 1.0: what a
// protanope, deuteranope and tritanope sees, on linear RGB.
constexpr Matrix Protanopia_Matrix{{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix Deuteranopia_Matrix{{{0.367322, 0.860646, -0.227968},
                                      {0.280085, 0.672501, 0.047413},
                                      {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Tritanopia_Matrix{{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};

// Linear sRGB to CIE XYZ, D65 white (IEC 61966-2-1).
constexpr Matrix Rgb_To_Xyz{{{0.4124564, 0.3575761, 0.1804375},
                             {0.2126729, 0.7151522, 0.0721750},
                             {0.0193339, 0.1191920, 0.9503041}}};
// These are the row sums of Rgb_To_Xyz, so pure white divides to 1, 1, 1 and comes out as L 100
// with A and B at 0.
constexpr std::array<double, 3> D65_White{0.95047, 1.0, 1.08883};

// Undoes the sRGB curve, which is a straight line near black and a power above it. Channel 10 is
// 0.0392 and takes the line, giving about 0.0030; channel 11 is 0.0431 and takes the power, giving
// about 0.0033.
double To_Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The 256 values of an 8-bit channel in linear light, worked out once.
const std::array<double, 256> &Linear_Table()
{
    // Filled on the first call and only read afterwards; a picture needs three lookups per pixel
    // instead of three powers.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = To_Linear(i);
        return t;
    }();
    return table;
}

std::array<double, 3> Times(const Matrix &m, const std::array<double, 3> &v)
{
    std::array<double, 3> out{};
    for (size_t r = 0; r < 3; ++r)
        out[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2];
    return out;
}

// The cube root is replaced by a line below delta cubed, about 0.0089, where its slope would grow
// without bound. Both branches give 6/29 at the join. At 0 the result is 4/29, which makes L = 116
// * 4/29 - 16 = 0 for black.
double Lab_F(double t)
{
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

} // namespace

std::string_view Vision_Name(Vision vision)
{
    switch (vision) {
    case Vision::Normal: return "normal vision";
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    case Vision::Greyscale: return "greyscale";
    }
    return "?";
}

Lab Seen_As(QRgb pixel, Vision vision)
{
    const auto &linear = Linear_Table();
    std::array<double, 3> rgb{linear[size_t(qRed(pixel))], linear[size_t(qGreen(pixel))],
                              linear[size_t(qBlue(pixel))]};
    // The matrices expect linear light, so they come after the table lookup. Their rows each sum
    // to about 1, which leaves greys unchanged.
    switch (vision) {
    case Vision::Protanopia: rgb = Times(Protanopia_Matrix, rgb); break;
    case Vision::Deuteranopia: rgb = Times(Deuteranopia_Matrix, rgb); break;
    case Vision::Tritanopia: rgb = Times(Tritanopia_Matrix, rgb); break;
    case Vision::Normal:
    case Vision::Greyscale: break;
    }
    // The simulation may leave the gamut a little; the screen shows the nearest colour.
    for (double &c : rgb)
        c = std::clamp(c, 0.0, 1.0);
    const std::array<double, 3> xyz = Times(Rgb_To_Xyz, rgb);
    const double fy = Lab_F(xyz[1] / D65_White[1]);
    Lab lab;
    lab.L = 116 * fy - 16;
    // A and B keep their zeros, so Delta_E between two such colours is the difference in lightness
    // alone.
    if (vision == Vision::Greyscale)
        return lab; // lightness alone
    lab.A = 500 * (Lab_F(xyz[0] / D65_White[0]) - fy);
    lab.B = 200 * (fy - Lab_F(xyz[2] / D65_White[2]));
    return lab;
}

double Delta_E(const Lab &a, const Lab &b)
{
    return std::sqrt((a.L - b.L) * (a.L - b.L) + (a.A - b.A) * (a.A - b.A) + (a.B - b.B) * (a.B - b.B));
}

// Averages over the whole picture, not just the changed pixels: 10 pixels off by 20 in a picture
// of 100 give 2. The pictures must have equal sizes and at least one pixel, since the sum is
// divided by the area.
double Mean_Difference(const QImage &a, const QImage &b, Vision vision)
{
    Q_ASSERT(a.size() == b.size());
    const QImage pa = a.convertToFormat(QImage::Format_RGB32);
    const QImage pb = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < pa.height(); ++y) {
        // The cast relies on the conversion above: RGB32 stores one 32-bit QRgb per pixel.
        // Identical pixels are then skipped, as they would add 0.
        const auto *la = reinterpret_cast<const QRgb *>(pa.constScanLine(y));
        const auto *lb = reinterpret_cast<const QRgb *>(pb.constScanLine(y));
        for (int x = 0; x < pa.width(); ++x)
            if (la[x] != lb[x])
                sum += Delta_E(Seen_As(la[x], vision), Seen_As(lb[x], vision));
    }
    return sum / (double(a.width()) * a.height());
}

int Pixels_Apart(const QImage &a, const QImage &b, Vision vision, double step, int reach)
{
    Q_ASSERT(a.size() == b.size());
    const int w = a.width(), h = a.height();
    // Converts each pixel once up front, because the search below reads the same colour many
    // times: up to 25 neighbours per pixel and direction with a reach of 2.
    const auto seen = [&](const QImage &picture) {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        std::vector<Lab> labs;
        labs.reserve(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                labs.push_back(Seen_As(rgb.pixel(x, y), vision));
        return labs;
    };
    const std::vector<Lab> la = seen(a), lb = seen(b);
    // Whether the colour at (x, y) of one picture lies near some colour around (x, y) of the other.
    const auto matched = [&](const std::vector<Lab> &one, const std::vector<Lab> &other, int x, int y) {
        const Lab &colour = one[size_t(y * w + x)];
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int ox = x + dx, oy = y + dy;
                // The bounds are tested before the row-by-row index is formed; without that, a
                // neighbour past the right edge would read the next row.
                if (ox >= 0 && oy >= 0 && ox < w && oy < h && Delta_E(colour, other[size_t(oy * w + ox)]) <= step)
                    return true;
            }
        return false;
    };
    int apart = 0;
    // Both directions are needed. With a reach of 1 and a single dot present only in b, the
    // background of a finds its match beside the dot, and only the search from b to a notices it.
    // A pixel failing both ways still counts once.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            apart += !matched(la, lb, x, y) || !matched(lb, la, x, y);
    return apart;
}

} // namespace rytm
