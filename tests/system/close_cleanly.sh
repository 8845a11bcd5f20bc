#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program always ends cleanly: closed again and again by the window-close
# message and by the teacher mode's logo click, with a sound server and without one,
# while it starts (sounds still loading), right after a sound was asked for, and during
# the end show of a won game. Every close ends the program with exit code 0 within a few
# seconds and nothing on its output about an assertion, an abort or a crash.
# RYTM_CLOSE_COUNT sets how many closes: 6 (the default) meets every pair of way,
# moment and server; 12 every combination of the three.
# Usage: close_cleanly.sh <path-to-rytmownik> <build-dir>
program=$1
build=$2
source "$(dirname "$0")/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd od
wm_close=$build/bin/wm_close
[ -x "$wm_close" ] || rytm_skip "no $wm_close"
count=${RYTM_CLOSE_COUNT:-6}

# Points of the main window's client area (x y) and colours, from the layout.
logo="110 30"
start_button="249 30"
level_7_button="769 30"          # tb_Level_6: one pictogram and one question on place 1
rules="400 300"
result_bar="400 350"
colour_result_bar=611F1F
border_cell() { echo "$((38 + 48 * $1)) 185"; }
strip_cell() { echo "$((23 + 30 * $1)) 103"; }
colour_free=D7E1E1               # a covered border cell
colour_strip_panel=EFEBD6        # an empty strip cell

# A copy of the program beside its own folders, with the teacher mode's marker file.
game=$RYTM_TMP/game
mkdir -p "$game"
cp "$program" "$game/"
for dir in Base Sound Work; do cp -r "$(dirname "$program")/$dir" "$game/"; done
touch "$game/Work/A.txt"
program=$game/$(basename "$program")

# A sound server: the one that answers, else one of our own, stopped by its process id.
pulse_pid=
with_server=0
stop_pulse() {
    if [ -n "$pulse_pid" ] && kill -0 "$pulse_pid" 2>/dev/null; then
        kill "$pulse_pid"
        for _ in $(seq 50); do kill -0 "$pulse_pid" 2>/dev/null || break; sleep 0.1; done
    fi
}
trap 'stop_pulse; rytm_cleanup' EXIT
if command -v pactl >/dev/null && timeout 10 pactl info >/dev/null 2>&1; then
    with_server=1
elif command -v pulseaudio >/dev/null && command -v pactl >/dev/null; then
    export XDG_RUNTIME_DIR=$RYTM_TMP/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    timeout 30 pulseaudio -D --exit-idle-time=-1 -n --load=module-null-sink \
        --load=module-native-protocol-unix >"$RYTM_TMP/pulse.log" 2>&1
    pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid" 2>/dev/null)
    timeout 10 pactl info >/dev/null 2>&1 && with_server=1
fi
[ "$with_server" = 1 ] || echo "note: no sound server could be reached or started; every close runs without one"

# A short pause after each click, as a hand leaves between two: a level button takes
# its first press as the pointer's arrival.
click() {
    xdotool mousemove --window "$main" $1 click 1
    sleep 0.1
}

# Wins a warm-up game of level 7 and waits until its end show runs: the whole border
# uncovered and the strip showing every pictogram.
reach_end_show() {
    click "$level_7_button"
    click "$start_button"
    # The last place of the window is covered once the game runs (a question may stand
    # on any of the first ones).
    rytm_wait_pixel "$main" $(border_cell 15) is $colour_free 10 || rytm_fail "no new game after Start"
    local k round
    for k in 0 1 2 3; do click "$(border_cell $k)"; done
    for round in 1 2 3 4 5 6; do
        for k in 0 1 2 3; do click "$(strip_cell $k)"; done
        if [ "$(rytm_pixel "$main" $(border_cell 15))" != $colour_free ] \
            && [ "$(rytm_pixel "$main" $(strip_cell 24))" != $colour_strip_panel ]; then
            return 0
        fi
    done
    rytm_fail "the game was not won"
}

rytm_start_xvfb 96
for ((i = 0; i < count; i++)); do
    moment=$((i % 3))
    by=$(((i / 3) % 2))
    server=$((i % 2 == 0 ? with_server : 0))
    names=("while it starts" "right after a sound" "during the end show")
    how=("window-close message" "logo click")
    echo "== $(date +%T) close $((i + 1)) of $count: ${how[by]}, ${names[moment]}, $([ "$server" = 1 ] && echo with || echo without) a sound server"
    if [ "$server" = 1 ]; then
        rytm_start_program "$program"
    else
        PULSE_SERVER="unix:$RYTM_TMP/no-server" rytm_start_program "$program"
    fi
    main=$(rytm_wait_window '^Rytmownik$' 794x570 20) || exit 1
    # The logo is under the splash and then under the rules: it takes a click only once
    # both are gone.
    if [ "$moment" != 0 ] || [ "$by" = 1 ]; then
        rytm_wait_splash_gone || rytm_fail "the splash stays up"
        click "$rules"
        rytm_wait_pixel "$main" $result_bar is $colour_result_bar 10 || rytm_fail "the rules did not go away"
    fi
    case $moment in
        1) click "$start_button" ;;
        2) reach_end_show ;;
    esac
    if [ "$by" = 0 ]; then
        "$wm_close" "$main" || rytm_fail "could not send the window-close message"
    else
        click "$logo"
    fi
    rytm_wait_exit 10
    [ "$RYTM_EXIT_CODE" = 0 ] || rytm_fail "exit code $RYTM_EXIT_CODE"
    if grep -Eiq 'assert|abort|segmentation|segfault|core dumped|terminate called' "$RYTM_TMP/program.log"; then
        rytm_fail "the program reported a crash on its way out"
    fi
done
echo "PASS ($count closes)"
