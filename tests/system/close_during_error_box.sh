#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A window-close message that comes while an error box is open is not lost: the program
# stays up while the box is there, and ends with exit code 0 once the box is closed,
# with no second close asked of the player.
# Usage: close_during_error_box.sh <path-to-rytmownik> <build-dir>
program=$1
build=$2
source "$(dirname "$0")/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd od
wm_close=$build/bin/wm_close
[ -x "$wm_close" ] || rytm_skip "no $wm_close"

# Points of the main window's client area (x y) and colours, from the layout.
start_button="249 30"
rules="400 300"
result_bar="400 350"
colour_result_bar=611F1F
last_border_cell="758 185"       # place 16: covered when a game starts, never a question
colour_free=D7E1E1

# A copy of the program whose pictogram store has lost its pictures: the first
# uncovering fails and opens the error box.
game=$RYTM_TMP/game
mkdir -p "$game"
cp "$program" "$game/"
for dir in Base Sound Work; do cp -r "$(dirname "$program")/$dir" "$game/"; done
: >"$game/Base/D.bb"
program=$game/$(basename "$program")

click() {
    xdotool mousemove --window "$main" $1 click 1
    sleep 0.1
}

rytm_start_xvfb 96
PULSE_SERVER="unix:$RYTM_TMP/no-server" rytm_start_program "$program"
main=$(rytm_wait_window '^Rytmownik$' 794x570 20) || exit 1
rytm_wait_splash_gone || rytm_fail "the splash stays up"
click "$rules"
rytm_wait_pixel "$main" $result_bar is $colour_result_bar 10 || rytm_fail "the rules did not go away"
click "$start_button"
rytm_wait_pixel "$main" $last_border_cell is $colour_free 10 || rytm_fail "no new game after Start"
click "$last_border_cell"

box=
for _ in $(seq 1 100); do
    for id in $(xdotool search --onlyvisible --name '^Rytmownik$' 2>/dev/null); do
        [ "$id" != "$main" ] && box=$id
    done
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || rytm_fail "no error box after an uncovering with the pictures lost"

"$wm_close" "$main" || rytm_fail "could not send the window-close message"
sleep 1
kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended while its error box was still open"
"$wm_close" "$box" || rytm_fail "could not close the error box"
rytm_wait_exit 10
[ "$RYTM_EXIT_CODE" = 0 ] || rytm_fail "exit code $RYTM_EXIT_CODE"
echo "PASS"
