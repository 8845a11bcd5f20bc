#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One game window per session: on a session bus, a second start while the game runs
# brings the running window forward and ends at once with status 0; with --fullscreen it
# takes the running window to full screen. Without a session bus each start runs on its
# own, as before.
# Usage: second_start.sh <path-to-rytmownik> <build-dir>
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session_bus.bash"

program=$1
source "$here/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwininfo xlogo

# Starts the program once more and waits for it to end: status 0 within 2 s.
second_start() {
    local started=$SECONDS pid i
    (cd "$RYTM_TMP" && exec "$program" "$@") >"$RYTM_TMP/second.log" 2>&1 &
    pid=$!
    for i in $(seq 1 20); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null
        rytm_fail "a second start $* was still running after 2 s: $(cat "$RYTM_TMP/second.log")"
    fi
    wait "$pid"
    local status=$?
    [ "$status" = 0 ] || rytm_fail "a second start $* ended with status $status: $(cat "$RYTM_TMP/second.log")"
}

game_windows() { xdotool search --onlyvisible --name '^Rytmownik$' 2>/dev/null | wc -l; }

rytm_start_xvfb 96
rytm_start_program "$program"
main=$(rytm_wait_window '^Rytmownik$' 794x570 20) || exit 1
rytm_wait_splash_gone || rytm_fail "the splash did not go"

# Another window lies over the game and has the focus; a second start brings the game
# above it and gives it the focus.
xlogo -geometry 600x400+0+0 >/dev/null 2>&1 &
other=$!
trap 'kill "$other" 2>/dev/null; wait "$other" 2>/dev/null; rytm_cleanup' EXIT
logo=$(rytm_wait_window '^xlogo$' any 10) || exit 1
xdotool windowraise "$logo" windowfocus --sync "$logo" 2>/dev/null || xdotool windowfocus "$logo"
topmost() { # the top-most of the game and the other window
    xwininfo -root -children | grep -oE '^ +0x[0-9a-f]+' | while read -r id; do echo $((id)); done \
        | grep -x -e "$main" -e "$logo" | head -n 1
}
[ "$(topmost)" = "$logo" ] || rytm_fail "the other window did not come above the game"
second_start
[ "$(game_windows)" = 1 ] || rytm_fail "a second start opened a window of its own ($(game_windows) game windows)"
for i in $(seq 1 50); do
    [ "$(topmost)" = "$main" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ] && break
    sleep 0.1
done
[ "$(topmost)" = "$main" ] || rytm_fail "a second start did not raise the running game"
[ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ] || rytm_fail "a second start did not give the running game the focus"

second_start --fullscreen
rytm_wait_window '^Rytmownik$' 1024x768 10 >/dev/null || rytm_fail "a second start with --fullscreen did not take the screen"
[ "$(game_windows)" = 1 ] || rytm_fail "a second start with --fullscreen opened a window of its own"
kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the running game ended"

# Without a session bus, every start is a game of its own.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$RYTM_TMP/no-session-bus"
(cd "$RYTM_TMP" && exec "$program") >"$RYTM_TMP/own.log" 2>&1 &
own=$!
trap 'kill "$own" "$other" 2>/dev/null; wait "$own" "$other" 2>/dev/null; rytm_cleanup' EXIT
for i in $(seq 1 200); do
    [ "$(game_windows)" = 2 ] && break
    sleep 0.1
done
[ "$(game_windows)" = 2 ] || rytm_fail "without a session bus a second start did not open its own window: $(cat "$RYTM_TMP/own.log")"
echo "PASS"
