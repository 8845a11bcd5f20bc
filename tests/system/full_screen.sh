#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The classroom screen: started with --fullscreen the real program fills the screen with
# its window drawn at the largest scale that fits, centred on the window's own colour;
# the board stands at the scaled places and a click at the scaled place of a covered
# cell uncovers it. F11 gives back the window as laid out, the game as it was, and takes
# the screen again. All of it on a bare X server, then on a desktop (openbox and its
# panel tint2), where full screen is the window manager's own state over the whole
# screen from (0, 0).
# Usage: full_screen.sh <path-to-rytmownik> <build-dir> [WxH dpi]
program=$1
size=${3:-1920x1080}
dpi=${4:-96}
source "$(dirname "$0")/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd xprop xwininfo od awk

screen_w=${size%x*}
screen_h=${size#*x}
# The window is drawn at the display's own scale, dpi / 96, when it is not full screen.
window_size="$((794 * dpi / 96))x$((570 * dpi / 96))"

# Points of the main window's laid-out client area (x y).
rules_point="400 300"
count_bar="400 350"    # the dark count bar of the game panel
start_button="249 30"  # tb_Start
border_cell() { echo "$((38 + 48 * $1)) 185"; } # i_00 .. i_15
colour_count_bar=611F1F
colour_free=D7E1E1     # a covered cell that can be uncovered
colour_window=FCE99A   # the window's own colour, in the margins

# Where a point of the layout stands on the full screen.
scaled() { rytm_full_screen_point "$screen_w" "$screen_h" "$1" "$2"; }

click() { xdotool mousemove --window "$main" $1 click 1; }

# Waits until the splash has faded: no visible window of the program but the main one,
# of the screen's size, and the toolkit's 1 x 1 helpers.
wait_alone() {
    local i id others found
    for i in $(seq 1 100); do
        others=
        for id in $(xdotool search --onlyvisible --pid "$RYTM_PROGRAM_PID" 2>/dev/null); do
            found=$(rytm_window_size "$id")
            [ "$found" != "$size" ] && [ "$found" != 1x1 ] && others=1
        done
        [ -z "$others" ] && return 0
        sleep 0.1
    done
    return 1
}

# The margins: both sides when the screen is wider than the window's proportion.
margins_shown() {
    local left right
    left=$(scaled -40 285); right=$(scaled 834 285)
    [ "$(rytm_pixel "$main" $left)" = "$colour_window" ] && [ "$(rytm_pixel "$main" $right)" = "$colour_window" ]
}

# What a window manager must show of full screen: its own state, over the whole screen.
desktop_full_screen() { # after $1
    [ "$desktop" = openbox ] || return 0
    rytm_until rytm_full_state "$main" \
        || rytm_fail "after $1 the window manager does not hold the window full screen"
    rytm_until [ "$(rytm_client_geometry "$main")" = "0 0 $screen_w $screen_h" ] \
        || rytm_fail "after $1 the window is at $(rytm_client_geometry "$main"), not over the whole screen"
}

# The board in the window as laid out and in full screen: the uncovered cell shows its
# picture, the covered one is still covered, the count bar is where it belongs.
board_at() {
    local at=$1
    rytm_wait_pixel "$main" $($at $(border_cell $uncovered)) not $colour_free 10 \
        || rytm_fail "the uncovered cell is not at its place ($at)"
    rytm_wait_pixel "$main" $($at $(border_cell $covered)) is $colour_free 10 \
        || rytm_fail "the covered cell is not at its place ($at)"
    rytm_wait_pixel "$main" $($at $count_bar) is $colour_count_bar 10 \
        || rytm_fail "the count bar is not at its place ($at)"
}
laid_out() { echo "$(($1 * dpi / 96)) $(($2 * dpi / 96))"; }

for desktop in bare openbox; do
    echo "== $desktop"
    rytm_start_xvfb "$dpi" "$size"
    [ "$desktop" = openbox ] && rytm_start_desktop
    rytm_start_program "$program" --fullscreen
    main=$(rytm_wait_window '^Rytmownik$' "$size" 20) || exit 1
    wait_alone || rytm_fail "the splash is still up after 10 s"
    desktop_full_screen "--fullscreen"

    click "$(scaled $rules_point)"
    rytm_wait_pixel "$main" $(scaled $count_bar) is $colour_count_bar 10 \
        || rytm_fail "the game panel is not at its scaled place after the rules went"
    margins_shown || rytm_fail "the margins are not in the window's colour"

    click "$(scaled $start_button)"
    rytm_wait_pixel "$main" $(scaled $(border_cell 0)) is $colour_free 10 \
        || rytm_fail "the border window is not covered at its scaled place after Start"
    # Place 1 may be asked about and show its mark; one of the first two is free.
    uncovered=
    for k in 0 2; do
        [ "$(rytm_pixel "$main" $(scaled $(border_cell $k)))" = "$colour_free" ] || continue
        click "$(scaled $(border_cell $k))"
        rytm_wait_pixel "$main" $(scaled $(border_cell $k)) not $colour_free 10 \
            || rytm_fail "a click at the scaled place of cell $k did not uncover it"
        uncovered=$k
        break
    done
    [ -n "$uncovered" ] || rytm_fail "no free cell among the first ones"
    covered=
    for k in 15 14 13 12; do
        [ "$(rytm_pixel "$main" $(scaled $(border_cell $k)))" = "$colour_free" ] && { covered=$k; break; }
    done
    [ -n "$covered" ] || rytm_fail "no covered cell at the end of the border window"

    # F11: the window as laid out, the game as it was.
    xdotool key --window "$main" F11
    window=$(rytm_wait_window '^Rytmownik$' "$window_size" 10) || rytm_fail "F11 did not give back the window"
    [ "$window" = "$main" ] || rytm_fail "another window came back"
    board_at laid_out

    # F11 again: the whole screen once more.
    xdotool key --window "$main" F11
    rytm_wait_window '^Rytmownik$' "$size" 10 >/dev/null || rytm_fail "F11 did not take the screen again"
    desktop_full_screen "F11"
    board_at scaled
    margins_shown || rytm_fail "the margins are not in the window's colour after F11"

    kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
    rytm_stop_all
done
echo "PASS ($size at $dpi dpi)"
