// SPDX-License-Identifier: GPL-3.0-or-later
// The display the game needs, and what the primary screen offers.
#pragma once

#include <optional>

namespace rytm {

// The window is laid out pixel for pixel for this display.
constexpr int Required_Dpi = 96;
constexpr int Min_Screen_Width = 800;
constexpr int Min_Screen_Height = 600;
// The main window's outer size, as the screen-size box reports it.
constexpr int Form_Outer_Width = 800;
constexpr int Form_Outer_Height = 600;

// The primary screen in device pixels: its logical resolution and its size.
struct Display_Metrics {
    int Dpi = 0;
    int Width = 0;
    int Height = 0;
};

// What the toolkit reports, undone of any scaling it applies to windows, so that a
// 120 dpi screen reads as 120 even where the toolkit would draw at 1.25x.
Display_Metrics Read_Display_Metrics();

// The display the start-up checks: the real one unless a test has put its own.
Display_Metrics Current_Display();

// Whether the game runs on this display: its resolution and at least its smallest size.
constexpr bool Display_Accepted(const Display_Metrics &d)
{
    return d.Dpi == Required_Dpi && d.Width >= Min_Screen_Width && d.Height >= Min_Screen_Height;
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
