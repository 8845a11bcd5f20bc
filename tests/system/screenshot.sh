#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual 24-bit, 96 dpi screen: puts the rules away, starts
# a warm-up game, uncovers a few places and saves the main window as
# <build>/screenshot.png. The uncovered cells must show their pictograms. With
# --fullscreen it does the same on a 1920 x 1080 screen in full screen and saves
# <build>/screenshot_full_screen.png.
# Usage: screenshot.sh <path-to-rytmownik> <build-dir> [--fullscreen]
program=$1
build=$2
full=${3:-}
source "$(dirname "$0")/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd od import

# Points of the main window's client area (x y).
start_button="250 31"
colour_free=D7E1E1 # a covered place that can be uncovered
border_cell_x() { echo $((38 + 48 * $1)); }
border_cell_y=185
uncovered=(1 2 4 7 8 11)

if [ "$full" = --fullscreen ]; then
    screen_w=1920 screen_h=1080
    at() { rytm_full_screen_point $screen_w $screen_h "$1" "$2"; }
    rytm_start_xvfb 96 ${screen_w}x${screen_h}
    rytm_start_program "$program" --fullscreen
    main=$(rytm_wait_window '^Rytmownik$' ${screen_w}x${screen_h} 20) || exit 1
    sleep 4 # the splash fades
    xdotool mousemove --window "$main" $(at 400 300) click 1
    rytm_wait_pixel "$main" $(at 400 350) is 611F1F 10 || rytm_fail "the rules did not go away"
    saved=$build/screenshot_full_screen.png
else
    at() { echo "$1 $2"; }
    rytm_open_game "$program"
    main=$RYTM_MAIN
    saved=$build/screenshot.png
fi
xdotool mousemove --window "$main" $(at $start_button) click 1
sleep 0.5
for k in "${uncovered[@]}"; do
    point=$(at "$(border_cell_x "$k")" $border_cell_y)
    xdotool mousemove --window "$main" $point click 1
    rytm_wait_pixel "$main" $point not $colour_free 10 || rytm_fail "border cell $k still looks covered"
done
# The pointer leaves the board, so that no hint covers it.
xdotool mousemove --window "$main" $(at 700 540)
sleep 0.5
kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"

import -window "$main" "$saved" || rytm_fail "import could not save the window"
echo "saved $saved"
