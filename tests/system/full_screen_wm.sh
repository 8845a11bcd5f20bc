#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Full screen under a window manager with a panel (openbox and tint2), at 1x and 2x: F11
# puts the window into the window manager's full-screen state, over the whole screen
# from (0, 0) and above the panel, the board at its scaled place; F11 puts the frame back
# exactly where it stood, however many times. Full screen entered or left by the window
# manager (wmctrl, as its window menu does) is followed as F11's, and the next F11 does
# what it says. Started with --fullscreen, the window is in that state from the start.
# Usage: full_screen_wm.sh <path-to-rytmownik> <build-dir>
program=$1
source "$(dirname "$0")/xvfb.bash"
tools=(Xvfb xrdb xdotool xwd xprop xwininfo wmctrl openbox tint2 convert awk)
# On a CI machine a missing tool is a fault of the machine, not a reason to skip.
if [ -n "${CI:-}" ]; then
    for tool in "${tools[@]}"; do command -v "$tool" >/dev/null || rytm_fail "$tool is not installed"; done
fi
rytm_need "${tools[@]}"

colour_count_bar=611F1F
colour_window=FCE99A # the window's own colour, in the margins of full screen
count_bar="400 350"  # a point of the game panel's dark count bar, in the layout

geometry() { rytm_client_geometry "$main"; }
full_state() { rytm_full_state "$main"; }
covers_screen() { [ "$(geometry)" = "0 0 $screen_w $screen_h" ]; }
# The window where it stood, of its size. At 2x a frame the window manager put on an odd
# device pixel comes back on the even one beside it, which a logical position names: the
# window may stand one device pixel off its first place, never more, however many times.
is_windowed() {
    local x y w h x0 y0 w0 h0
    read -r x y w h <<<"$(geometry)"
    read -r x0 y0 w0 h0 <<<"$windowed"
    [ "$w $h" = "$w0 $h0" ] && ((x - x0 <= scale - 1 && x0 - x <= scale - 1)) \
        && ((y - y0 <= scale - 1 && y0 - y <= scale - 1)) && ! full_state
}
# The screen itself, not the window, at the bottom middle, where the panel stands: the
# window's margin there, so nothing covers the window.
above_panel() { [ "$(rytm_screen_pixel $((screen_w / 2)) $((screen_h - 3)))" = "$colour_window" ]; }

screen_pixel_is() { # x y colour, (x, y) in the client area
    local x y
    read -r x y _ <<<"$(geometry)"
    [ "$(rytm_screen_pixel $((x + $1)) $((y + $2)))" = "$3" ]
}
full_screen() { # what must hold in full screen, after $1
    rytm_until full_state || rytm_fail "after $1 the window manager does not hold the window full screen ($(xprop -id "$main" _NET_WM_STATE))"
    rytm_until covers_screen || rytm_fail "after $1 the window is at $(geometry), not over the whole screen"
    rytm_until screen_pixel_is $(rytm_full_screen_point "$screen_w" "$screen_h" $count_bar) $colour_count_bar \
        || rytm_fail "after $1 the board is not at its scaled place"
    rytm_until above_panel || rytm_fail "after $1 the panel covers the window"
}
windowed() { # what must hold as a window, after $1
    rytm_until is_windowed || rytm_fail "after $1 the window is at $(geometry), not at $windowed"
    rytm_until screen_pixel_is $((400 * scale)) $((350 * scale)) $colour_count_bar \
        || rytm_fail "after $1 the board is not at its place in the window"
}
key() { xdotool key --window "$main" F11; }
# Clicks the rules away (x y) until the count bar shows (x y): the splash takes clicks
# until it has faded.
rules_away() {
    local i
    for i in $(seq 1 30); do
        xdotool mousemove --window "$main" "$1" "$2" click 1
        screen_pixel_is "$3" "$4" $colour_count_bar && return 0
        sleep 0.5
    done
    rytm_fail "the rules did not go"
}

start() { # Xvfb, the window manager and its panel
    rytm_start_xvfb "$dpi" "$size"
    rytm_start_desktop
}
stop() { rytm_stop_all; }

for setting in "1024x768 96" "2048x1536 192"; do
    read -r size dpi <<<"$setting"
    screen_w=${size%x*} screen_h=${size#*x} scale=$((dpi / 96))
    echo "== openbox and tint2, $size at $dpi dpi"
    start
    rytm_start_program "$program"
    main=$(rytm_wait_window '^Rytmownik$' "$((794 * scale))x$((570 * scale))" 20) || exit 1
    sleep 0.5 # the window manager may still place the window
    windowed=$(geometry)
    rules_away $((400 * scale)) $((300 * scale)) $((400 * scale)) $((350 * scale))
    windowed "the rules went"

    for round in 1 2; do
        key; full_screen "F11 ($round)"
        key; windowed "F11 back ($round)"
    done
    wmctrl -r Rytmownik -b add,fullscreen
    full_screen "the window manager's full screen"
    wmctrl -r Rytmownik -b remove,fullscreen
    windowed "the window manager left full screen"
    key; full_screen "F11 after the window manager left"
    wmctrl -r Rytmownik -b remove,fullscreen
    windowed "the window manager left F11's full screen"
    key; full_screen "F11 once more"
    key; windowed "F11 back once more"
    kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
    stop

    start
    rytm_start_program "$program" --fullscreen
    main=$(rytm_wait_window '^Rytmownik$' "$size" 20) || exit 1
    rules_away $(rytm_full_screen_point "$screen_w" "$screen_h" 400 300) \
        $(rytm_full_screen_point "$screen_w" "$screen_h" $count_bar)
    full_screen "--fullscreen"
    stop
done
echo "PASS"
