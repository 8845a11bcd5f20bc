#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Played on Wayland: the real program as a client of Debian's weston at scale 1 and 2,
# weston running in a window of Xvfb so that it takes input (its headless back end takes
# none). Clicks reach the program through the compositor: the rules go, a game starts
# and a click on a scaled cell uncovers it; the board's colours stand at the scaled
# places and nothing is printed. The rules' title drawn at 2x carries detail that the
# 1x one enlarged does not, and the maximise button of Qt's title bar takes the screen
# as F11 does, the game drawn at the scale that fits; F11 gives the window back, takes
# the screen again and gives it back again.
# Usage: wayland_play.sh <path-to-rytmownik> <build-dir>
program=$1
source "$(dirname "$0")/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd od convert compare weston
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 \
    || rytm_skip "Qt's Wayland plugin (qt6-wayland) is not installed"

output="1024 768" # weston's output in logical pixels
header_colour="#E8E0C6" # the rules page's header, from its left edge
colour_count_bar=611F1F
colour_free=D7E1E1
colour_window=FCE99A
# Points of the main window's client area in logical pixels (x y), from the layout.
rules_click="400 300"
count_bar="400 350"
start_button="249 30"
first_cell="38 185"
maximise_button="757 -15" # in Qt's title bar, 37 pixels left of the client's right edge
title_corner="400 10" title_size_w=240 title_size_h=50 # the rules' title

grab() { # weston's window as a PNG
    rytm_grab "$weston_window" "$RYTM_TMP/grab.xwd"
    convert "xwd:$RYTM_TMP/grab.xwd" "$1" || rytm_fail "cannot read the grab"
}
# Whether the splash is up: a box of its colour as large as the splash (the main window
# is smaller).
splash_up() {
    local w h
    grab "$RYTM_TMP/splash.png"
    read -r _ _ w h <<<"$(rytm_colour_box "$RYTM_TMP/splash.png" "#$colour_window")"
    [ -n "$h" ] && [ "$w" -ge $((800 * scale - 2)) ] && [ "$h" -ge $((600 * scale - 2)) ]
}
# Waits until the splash has come up and gone: a click while it stands goes to it.
wait_splash() {
    local i
    for i in $(seq 1 200); do splash_up && break; sleep 0.1; done
    [ "$i" -lt 200 ] || rytm_fail "the splash did not come up at scale $scale"
    for i in $(seq 1 200); do splash_up || return 0; sleep 0.1; done
    rytm_fail "the splash did not go at scale $scale"
}
# The client area's corner in the output's pixels, once the rules page stands alone: the
# box of the colour of its header (and of its last rows), as large as the window.
find_corner() {
    local i box x y w h
    for i in $(seq 1 150); do
        grab "$RYTM_TMP/rules.png"
        box=$(rytm_colour_box "$RYTM_TMP/rules.png" "$header_colour")
        read -r x y w h <<<"$box"
        if [ -n "$h" ] && [ $((w - 794 * scale)) -ge -2 ] && [ $((w - 794 * scale)) -le 2 ] \
            && [ $((h - 570 * scale)) -ge -2 ] && [ $((h - 570 * scale)) -le 2 ]; then
            corner="$x $y"
            return 0
        fi
        sleep 0.1
    done
    rytm_fail "the rules page is not on screen at scale $scale (header box: $box)"
}
at() { # a layout point -> the output's pixels, in the window
    local cx cy
    read -r cx cy <<<"$corner"
    echo "$((cx + $1 * scale)) $((cy + $2 * scale))"
}
click() {
    xdotool mousemove $1 sleep 0.3 click 1 sleep 0.3
    xdotool mousemove 0 0 # weston draws the pointer into the picture: keep it off the board
}

for scale in 1 2; do
    echo "== weston in Xvfb, scale $scale"
    read -r lw lh <<<"$output"
    rytm_start_xvfb 96 "$((lw * scale))x$((lh * scale))"
    rytm_start_weston "$scale" "$((lw * scale))x$((lh * scale))" x11
    weston_window=
    for i in $(seq 1 100); do
        weston_window=$(sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$RYTM_TMP/weston.log" | head -n 1)
        [ -n "$weston_window" ] && break
        sleep 0.1
    done
    [ -n "$weston_window" ] || rytm_fail "weston's window did not come up: $(cat "$RYTM_TMP/weston.log")"
    rytm_start_program "$program"
    wait_splash
    find_corner
    echo "client area at $corner"
    read -r tx ty <<<"$(at $title_corner)"
    convert "$RYTM_TMP/rules.png" -crop "$((title_size_w * scale))x$((title_size_h * scale))+$tx+$ty" +repage \
        "$RYTM_TMP/title_$scale.png"

    # The rules go at a click. The first may still reach the splash in its last moment,
    # which the pictures cannot tell from its going; a few more are given.
    for i in 1 2 3 4 5; do
        click "$(at $rules_click)"
        rytm_wait_pixel "$weston_window" $(at $count_bar) is $colour_count_bar 2 && break
    done
    rytm_wait_pixel "$weston_window" $(at $count_bar) is $colour_count_bar 10 \
        || rytm_fail "the game panel is not at its scaled place after a click on the rules"
    click "$(at $start_button)"
    rytm_wait_pixel "$weston_window" $(at $first_cell) is $colour_free 10 \
        || rytm_fail "the first cell is not covered at its scaled place after Start"
    click "$(at $first_cell)"
    rytm_wait_pixel "$weston_window" $(at $first_cell) not $colour_free 10 \
        || rytm_fail "a click on the scaled first cell did not uncover it"

    # The title bar's maximise: full screen at the scale that fits the output's device
    # pixels, the content centred between margins of the window's colour.
    click "$(at $maximise_button)"
    full() { rytm_full_screen_point $((lw * scale)) $((lh * scale)) "$1" "$2"; }
    rytm_wait_pixel "$weston_window" $(full $count_bar) is $colour_count_bar 10 \
        || rytm_fail "the maximise button did not take the screen"
    rytm_wait_pixel "$weston_window" $(full $first_cell) not $colour_free 10 \
        || rytm_fail "the uncovered cell is not at its full-screen place"
    rytm_wait_pixel "$weston_window" $(full 400 -8) is $colour_window 10 \
        || rytm_fail "the margin above the content is not in the window's colour"
    # F11 gives the window back; F11 takes the screen again and gives it back again.
    for round in 1 2; do
        xdotool key F11
        rytm_wait_pixel "$weston_window" $(full 400 -8) not $colour_window 10 \
            || rytm_fail "F11 did not give back the window ($round)"
        # The window as laid out: its count bar (and footer) of the colour as wide as the
        # window at the output's scale, not at the full screen's.
        for i in $(seq 1 100); do
            grab "$RYTM_TMP/back.png"
            read -r _ _ w _ <<<"$(rytm_colour_box "$RYTM_TMP/back.png" "#$colour_count_bar")"
            [ -n "$w" ] && [ "$w" -le $((794 * scale + 2)) ] && break
            sleep 0.1
        done
        [ "$i" -lt 100 ] || rytm_fail "the window did not come back at its size (count bar $w wide, $round)"
        [ "$round" = 2 ] && break
        xdotool key F11
        rytm_wait_pixel "$weston_window" $(full $count_bar) is $colour_count_bar 10 \
            || rytm_fail "F11 did not take the screen"
    done

    [ -s "$RYTM_TMP/program.log" ] && rytm_fail "the program printed: $(head -n 5 "$RYTM_TMP/program.log")"
    kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
    kill "$RYTM_PROGRAM_PID"
    wait "$RYTM_PROGRAM_PID" 2>/dev/null
    RYTM_PROGRAM_PID=
    rytm_stop_weston
    kill "$RYTM_XVFB_PID"
    wait "$RYTM_XVFB_PID" 2>/dev/null
    RYTM_XVFB_PID=
done

# The rules' title at 2x against the same at 1x enlarged: the one drawn at the output's
# density has detail below a logical pixel, the enlarged one (almost) none.
rytm_sharper_than_enlarged "the rules' title on Wayland" "$RYTM_TMP/title_2.png" "$RYTM_TMP/title_1.png"
echo PASS
