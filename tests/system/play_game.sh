#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child's first game on the real program: warm-up level 1 ("AB", nothing blocked),
# Start, uncover the first places, answer the first question in the strip; the screen
# then shows the uncovered pictures and the tick of a right answer.
# Usage: play_game.sh <path-to-rytmownik> <build-dir>
program=$1
source "$(dirname "$0")/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd od

# Centres of controls in the main window's client area (x y), from the layout.
start_button="249 30"               # tb_Start
border_cell() { echo "$((38 + 48 * $1)) 185"; } # i_00 .. i_15
strip_cell() { echo "$((23 + 30 * $1)) 103"; }  # i_NH_00 .. i_NH_25
tick_row=310                         # a row through both answer signs
tick_from=597; tick_to=642           # i_Answer_T
cross_from=737; cross_to=782         # i_Answer_F
colour_free=D7E1E1                   # a covered cell that can be uncovered
colour_answer_panel=EFEBD6           # the answer panel behind the signs

click() { xdotool mousemove --window "$main" $1 click 1; }

# Whether a sign is drawn: some pixel of its row differs from the panel. The row is read
# whole before it is searched: grep -q leaves at its first match, the dump still writing
# then ends on a broken pipe, and with pipefail a drawn sign would read as not drawn.
sign_shown() {
    local row
    rytm_grab "$main" "$RYTM_TMP/signs.xwd"
    row=$(rytm_dump_row "$tick_row" "$1" 1 "$2")
    grep -qv "$colour_answer_panel" <<<"$row"
}

# Waits up to 3 s for the tick of a right answer.
tick_appears() {
    local i
    for i in $(seq 1 30); do
        sign_shown $tick_from $tick_to && return 0
        sleep 0.1
    done
    return 1
}

rytm_open_game "$program"
main=$RYTM_MAIN

click "$start_button"
rytm_wait_pixel "$main" $(border_cell 0) is $colour_free 10 \
    || rytm_fail "the border window is not covered after Start"
# Each click shows a picture (or the place was asked about and shows its mark already).
for k in 0 1 2 3; do
    click "$(border_cell $k)"
    rytm_wait_pixel "$main" $(border_cell $k) not $colour_free 10 || rytm_fail "place $((k + 1)) was not uncovered"
done

# The first question asks about a place of 2..5: one of the two pictures answers it
# (a strip cell of a place that is asked about stays empty and takes no answer).
answered=
for k in 0 1 2 3; do
    click "$(strip_cell $k)"
    if tick_appears; then
        answered=$k
        break
    fi
done
[ -n "$answered" ] || rytm_fail "no strip cell answered the first question"
sign_shown $cross_from $cross_to && rytm_fail "the cross stays beside the tick"

kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
echo "PASS (answered with strip cell $answered)"
