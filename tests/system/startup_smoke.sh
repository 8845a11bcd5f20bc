#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a 96 dpi screen: the splash is the first window, comes up on top
# and fades away, the main window shows the rules, a click puts them away and the game
# with its menu bar is there.
# Usage: startup_smoke.sh <path-to-rytmownik> <build-dir>
program=$1
source "$(dirname "$0")/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd xprop xwininfo od

# Points of the main window's client area (x y).
result_bar="400 350" # the dark count bar of the game panel
menu_row=30          # a row through the menu bar's logo and buttons
colour_result_bar=611F1F
colour_splash=FCE99A
splash_back="400 400" # the splash below its picture
splash_picture_row=75 # a row through the picture's mark, name and line

# The splash window's alpha (0..4294967295), empty once it is gone.
splash_opacity() {
    xprop -id "$1" _NET_WM_WINDOW_OPACITY 2>/dev/null | sed -n 's/.* = \([0-9]*\)$/\1/p'
}

# The colours of the menu row, one per sampled point.
menu_row_colours() {
    rytm_grab "$1" "$RYTM_TMP/menu.xwd"
    rytm_dump_row "$menu_row" 5 5 785
}

rytm_start_xvfb 96
rytm_start_program "$program"

splash=$(rytm_wait_window '' 800x600 20) || exit 1
xprop -id "$splash" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_SPLASH \
    || rytm_fail "the splash is not a splash window"
xprop -id "$splash" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE \
    || rytm_fail "the splash does not stay on top"
main=$(rytm_wait_window '^Rytmownik$' 794x570 20) || exit 1

# The splash goes on screen before the main window is built: its window is made first,
# and the main window comes up below it (xwininfo lists the top-most window first).
[ "$splash" -lt "$main" ] || rytm_fail "the main window was made before the splash"
top=$(xwininfo -root -children | grep -oE '^ +0x[0-9a-f]+' | while read -r id; do echo $((id)); done \
    | grep -x -e "$splash" -e "$main" | head -n 1)
[ "$top" = "$splash" ] || rytm_fail "the main window lies above the splash"

# It fades: the alpha it tells the window system goes down while it is up.
first=$(splash_opacity "$splash")
sleep 0.5
second=$(splash_opacity "$splash")
[ -n "$first" ] && [ -n "$second" ] && [ "$second" -lt "$first" ] \
    || rytm_fail "the splash does not fade (alpha $first, then $second)"

# Drawn once and let go by the program, it stays on screen whole: the window system
# keeps its pixels, picture and all, with the main window mapped behind it.
[ "$(rytm_pixel "$splash" $splash_back)" = "$colour_splash" ] \
    || rytm_fail "the splash lost its colour on screen: $(rytm_pixel "$splash" $splash_back)"
rytm_grab "$splash" "$RYTM_TMP/splash.xwd"
distinct=$(rytm_dump_row $splash_picture_row 5 40 795 | sort -u | wc -l)
[ "$distinct" -ge 3 ] || rytm_fail "the splash lost its picture on screen ($distinct colour(s) in its row)"

# About 2.5 s after the start it is gone.
for i in $(seq 1 100); do
    rytm_find_window '' 800x600 >/dev/null || break
    sleep 0.1
done
rytm_find_window '' 800x600 >/dev/null && rytm_fail "the splash is still up after 10 s"

# The rules cover the game.
covered=$(menu_row_colours "$main")
[ "$(rytm_pixel "$main" $result_bar)" != "$colour_result_bar" ] \
    || rytm_fail "the game panel shows through the rules"

xdotool mousemove --window "$main" 400 300 click 1
rytm_wait_pixel "$main" $result_bar is $colour_result_bar 10 \
    || rytm_fail "a click on the rules did not show the game panel"

# The menu bar is drawn where the rules were: logo and buttons, several colours.
shown=$(menu_row_colours "$main")
[ "$shown" != "$covered" ] || rytm_fail "the menu bar row did not change when the rules went"
distinct=$(sort -u <<<"$shown" | wc -l)
[ "$distinct" -ge 3 ] || rytm_fail "the menu bar row has only $distinct colour(s)"

kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
echo "PASS"
