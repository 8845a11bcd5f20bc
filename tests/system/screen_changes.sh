#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen changes its resolution under the running game, as when a projector is
# plugged in and the desktop mirrors onto it, under a window manager with a panel
# (openbox and tint2), at 1x and 2x. The screen is Xephyr's, in a window of a private
# Xvfb: resizing that window changes the nested screen as a new mode would. Windowed, the
# game takes the start-up's scale on the new screen and stands whole on it; in full
# screen it fills the new screen at once, its board at the scaled place, and F11 gives
# back a window that fits.
# Usage: screen_changes.sh <path-to-rytmownik> <build-dir>
program=$1
source "$(dirname "$0")/xvfb.bash"
tools=(Xvfb Xephyr xrandr xrdb xdotool xwd xprop xwininfo wmctrl openbox tint2 convert awk)
if [ -n "${CI:-}" ]; then
    for tool in "${tools[@]}"; do command -v "$tool" >/dev/null || rytm_fail "$tool is not installed"; done
fi
rytm_need "${tools[@]}"

count_bar="400 350" # a point of the game panel's dark count bar, in the layout
host_size=4096x3072 # the Xvfb that holds Xephyr's window, larger than any screen here
nested_pid=

# Xephyr on a free display of the host Xvfb, resizable, at the dpi given; the window
# manager and its panel on it. DISPLAY is Xephyr's afterwards, HOST the Xvfb's.
start() { # dpi size
    rytm_start_xvfb "$1" "$host_size"
    HOST=$DISPLAY
    local n
    n=$(rytm_free_display) || rytm_fail "no free display number"
    Xephyr ":$n" -resizeable -screen "$2" -dpi "$1" -noreset -nolisten tcp -ac >"$RYTM_TMP/xephyr.log" 2>&1 &
    nested_pid=$!
    export DISPLAY=":$n"
    rytm_until xrdb -query >/dev/null 2>&1 || rytm_fail "Xephyr did not start: $(cat "$RYTM_TMP/xephyr.log")"
    echo "Xft.dpi: $1" | xrdb -merge
    nested_window=$(DISPLAY=$HOST xdotool search --name Xephyr | head -n 1)
    [ -n "$nested_window" ] || rytm_fail "no window of Xephyr on the host display"
    rytm_start_desktop
}
stop() {
    kill "$RYTM_PROGRAM_PID" "${RYTM_DESKTOP_PIDS[@]}" 2>/dev/null
    wait "$RYTM_PROGRAM_PID" "${RYTM_DESKTOP_PIDS[@]}" 2>/dev/null
    RYTM_PROGRAM_PID= RYTM_DESKTOP_PIDS=()
    [ -n "$nested_pid" ] && kill "$nested_pid" 2>/dev/null && wait "$nested_pid" 2>/dev/null
    nested_pid=
    rytm_stop_all
}
trap 'stop; rytm_cleanup' EXIT

# The screen's size as the root window has it now (a client's first view of the display
# keeps the size it connected at).
screen_size() { xwininfo -root | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'; }
# The nested screen takes a new size, as a new mode gives it. Xephyr makes the new size
# its output's mode once asked for its outputs, as a display settings tool asks before it
# sets one; the clients hear of it then.
resize_screen() { # WxH
    DISPLAY=$HOST xdotool windowsize "$nested_window" "${1%x*}" "${1#*x}"
    rytm_until [ "$(screen_size)" = "$1" ] || rytm_fail "the nested screen did not take $1 (it is $(screen_size))"
    xrandr >/dev/null 2>&1 || rytm_fail "xrandr could not read the nested screen's outputs"
}

# The window of the scale the start-up gives on a screen: the screen's own, or the
# largest at which the 800 x 600 window fits, in device pixels.
windowed_size() { # screen WxH, own scale
    awk -v w="${1%x*}" -v h="${1#*x}" -v own="$2" 'BEGIN {
        f = w / 800 < h / 600 ? w / 800 : h / 600; if (f < 1) f = 1; if (own < f) f = own
        printf "%dx%d\n", int(794 * f), int(570 * f) }'
}

# The window's client area stands whole on the screen, of the given size to a device
# pixel: at a fractional scale the toolkit rounds the window's corners, not its size.
whole_on_screen() { # WxH of the window, WxH of the screen
    local x y w h want_w=${1%x*} want_h=${1#*x}
    read -r x y w h <<<"$(rytm_client_geometry "$main")"
    ((w - want_w <= 1 && want_w - w <= 1 && h - want_h <= 1 && want_h - h <= 1)) \
        && ((x >= 0 && y >= 0 && x + w <= ${2%x*} && y + h <= ${2#*x})) && ! rytm_full_state "$main"
}
covers_screen() { [ "$(rytm_client_geometry "$main")" = "0 0 ${1%x*} ${1#*x}" ] && rytm_full_state "$main"; }
board_at() { # x y on the screen
    rytm_screen_pixel_is "$1" "$2" 611F1F
}
# The count bar at its place in the window drawn at the scale of a window this wide.
board_in_window() { # width of the window
    local x y
    read -r x y _ <<<"$(rytm_client_geometry "$main")"
    board_at $((x + 400 * $1 / 794)) $((y + 350 * $1 / 794))
}
windowed() { # what must hold as a window on a screen of WxH at the own scale, after $3
    local want
    want=$(windowed_size "$1" "$2")
    rytm_until whole_on_screen "$want" "$1" \
        || rytm_fail "after $3 the window is at $(rytm_client_geometry "$main"), not whole on the $1 screen at $want"
    rytm_until board_in_window "${want%x*}" || rytm_fail "after $3 the board is not at its place in the window"
}
full_screen() { # what must hold in full screen over a screen of WxH, after $2
    rytm_until covers_screen "$1" \
        || rytm_fail "after $2 the window is at $(rytm_client_geometry "$main") ($(xprop -id "$main" _NET_WM_STATE)), not over the whole $1 screen"
    rytm_until board_at $(rytm_full_screen_point "${1%x*}" "${1#*x}" $count_bar) \
        || rytm_fail "after $2 the board is not at its scaled place"
}
# Clicks the rules away until the count bar shows: the splash takes clicks until it has
# faded.
rules_away() { # scale
    local i
    for i in $(seq 1 30); do
        xdotool mousemove --window "$main" $((400 * $1)) $((300 * $1)) click 1
        rytm_screen_pixel_is $(($(rytm_client_geometry "$main" | cut -d' ' -f1) + 400 * $1)) \
            $(($(rytm_client_geometry "$main" | cut -d' ' -f2) + 350 * $1)) 611F1F && return 0
        sleep 0.5
    done
    rytm_fail "the rules did not go"
}
key() { xdotool key --window "$main" F11; }

for setting in "96 1 1920x1080 1024x768" "192 2 2048x1536 1920x1080"; do
    read -r dpi scale first second <<<"$setting"
    echo "== openbox and tint2 at $dpi dpi: $first, then $second"

    # Windowed: the game follows the screen's new size.
    start "$dpi" "$first"
    rytm_start_program "$program"
    main=$(rytm_wait_window '^Rytmownik$' "$((794 * scale))x$((570 * scale))" 20) || exit 1
    rules_away "$scale"
    windowed "$first" "$scale" "the start"
    resize_screen "$second"
    windowed "$second" "$scale" "the screen became $second"
    resize_screen "$first"
    windowed "$first" "$scale" "the screen became $first again"
    kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
    stop

    # Full screen: refitted to the new screen at once, and a window that fits after F11.
    start "$dpi" "$first"
    rytm_start_program "$program"
    main=$(rytm_wait_window '^Rytmownik$' "$((794 * scale))x$((570 * scale))" 20) || exit 1
    rules_away "$scale"
    key
    full_screen "$first" "F11"
    resize_screen "$second"
    full_screen "$second" "the screen became $second"
    key
    windowed "$second" "$scale" "F11 on the $second screen"
    kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
    stop
done
echo "PASS"
