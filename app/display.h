// SPDX-License-Identifier: GPL-3.0-or-later
// The display the game needs, and what the primary screen offers.
#pragma once

#include <QSize>

#include <optional>

class QScreen;

namespace rytm {

// The window is laid out pixel for pixel in logical pixels of this resolution; the
// toolkit's scaling draws them at the screen's own density.
constexpr int Required_Dpi = 96;
constexpr int Min_Screen_Width = 800;
constexpr int Min_Screen_Height = 600;
// The main window's outer size, as the screen-size box reports it.
constexpr int Form_Outer_Width = 800;
constexpr int Form_Outer_Height = 600;

// The primary screen: the program's own logical resolution (96 wherever the toolkit
// scales), its size in device pixels and the device pixels per logical pixel.
struct Display_Metrics {
    int Dpi = 0;
    int Width = 0;
    int Height = 0;
    double Scale = 1.0;
};

Display_Metrics Read_Display_Metrics();

// The largest uniform scale at which `content` fits within `screen` (both in device
// pixels); never below 1, as the window is never drawn smaller than laid out.
constexpr double Fit_Scale(const QSize &screen, const QSize &content)
{
    if (content.isEmpty())
        return 1.0;
    const double across = static_cast<double>(screen.width()) / content.width();
    const double down = static_cast<double>(screen.height()) / content.height();
    const double fit = across < down ? across : down;
    return fit > 1.0 ? fit : 1.0;
}

// The scale of the window on a screen of `device` pixels whose own scale is `own`: the
// screen's own, unless the window does not fit there, then the largest at which it
// fits, never below 1. The start-up's rule, and the rule on any screen the window is
// moved to or that changes under it.
constexpr double Windowed_Scale(double own, const QSize &device)
{
    const double fit = Fit_Scale(device, {Form_Outer_Width, Form_Outer_Height});
    return own > fit ? fit : own;
}

// The display the start-up checks: the real one unless a test has put its own.
Display_Metrics Current_Display();

enum class Display_Verdict {
    Run,
    Refuse_Resolution, // the resolution box: the toolkit does not scale the program
    Refuse_Size,       // the size box: fewer device pixels than the window needs
};

struct Display_Decision {
    Display_Verdict Verdict = Display_Verdict::Run;
    double Scale = 1.0; // device pixels per logical pixel to run at
};

// What the start-up does on a display. The resolution is checked first, so a display
// gets one box at most. A screen with the device pixels for the window but too few
// logical ones at its own scale (1920 x 1080 at 200 %) gets the largest scale at
// which the window fits, never less than 1.
constexpr Display_Decision Decide_Display(const Display_Metrics &d)
{
    if (d.Dpi != Required_Dpi)
        return {Display_Verdict::Refuse_Resolution, d.Scale};
    if (d.Width < Min_Screen_Width || d.Height < Min_Screen_Height)
        return {Display_Verdict::Refuse_Size, d.Scale};
    return {Display_Verdict::Run, Windowed_Scale(d.Scale, {d.Width, d.Height})};
}

// Puts a display in place of the real one while it lives (tests).
class Display_Override {
public:
    explicit Display_Override(const Display_Metrics &metrics);
    ~Display_Override();
    Display_Override(const Display_Override &) = delete;
    Display_Override &operator=(const Display_Override &) = delete;

private:
    std::optional<Display_Metrics> Previous;
};

} // namespace rytm
