#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual 24-bit, 96 dpi screen: puts the rules away, starts
# a warm-up game, uncovers a few places and saves the main window as
# <build>/screenshot.png. The uncovered cells must show their pictograms.
# Usage: screenshot.sh <path-to-rytmownik> <build-dir>
program=$1
build=$2
source "$(dirname "$0")/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd od import

# Points of the main window's client area (x y).
start_button="250 31"
colour_free=D7E1E1 # a covered place that can be uncovered
border_cell_x() { echo $((38 + 48 * $1)); }
border_cell_y=185
uncovered=(1 2 4 7 8 11)

rytm_open_game "$program"
main=$RYTM_MAIN
xdotool mousemove --window "$main" $start_button click 1
sleep 0.5
for k in "${uncovered[@]}"; do
    x=$(border_cell_x "$k")
    xdotool mousemove --window "$main" "$x" $border_cell_y click 1
    rytm_wait_pixel "$main" "$x" $border_cell_y not $colour_free 10 || rytm_fail "border cell $k still looks covered"
done
# The pointer leaves the board, so that no hint covers it.
xdotool mousemove --window "$main" 700 540
sleep 0.5
kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"

import -window "$main" "$build/screenshot.png" || rytm_fail "import could not save the window"
echo "saved $build/screenshot.png"
