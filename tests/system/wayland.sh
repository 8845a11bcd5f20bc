#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a Wayland client of Debian's weston (headless), at scale 1 and 2:
# it comes up and stays, prints nothing (a splash that cannot fade there does not ask
# to), and its rules are on screen at the output's scale, as weston's screenshot shows.
# Usage: wayland.sh <path-to-rytmownik> <build-dir>
program=$1
source "$(dirname "$0")/xvfb.bash"
rytm_need weston weston-screenshooter convert
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 \
    || rytm_skip "Qt's Wayland plugin (qt6-wayland) is not installed"

# Device pixels of the rules page's header in the menu colour: the page's width less the
# logo, by the header's height, at scale 1.
header_colour="#E8E0C6"
header_pixels=$((795 * 63 - 220 * 59))

for scale in 1 2; do
    echo "== weston headless, scale $scale"
    rytm_start_weston "$scale" 2048x1536
    rytm_start_program "$program"
    # Past the splash: the rules are up alone.
    for i in $(seq 1 50); do
        kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended: $(cat "$RYTM_TMP/weston.log")"
        sleep 0.1
    done
    sleep 3
    kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
    [ -s "$RYTM_TMP/program.log" ] && rytm_fail "the program printed something"

    shot=$RYTM_TMP/shot$scale.png
    rytm_weston_screenshot "$shot"
    got=$(rytm_colour_pixels "$shot" "$header_colour")
    want=$((header_pixels * scale * scale))
    echo "rules header: $got pixels of $header_colour, about $want expected"
    [ "$got" -ge $((want * 8 / 10)) ] && [ "$got" -le $((want * 12 / 10)) ] \
        || rytm_fail "the rules are not on screen at scale $scale ($got pixels of the header, $want expected)"

    kill "$RYTM_PROGRAM_PID"
    wait "$RYTM_PROGRAM_PID" 2>/dev/null
    RYTM_PROGRAM_PID=
    rytm_stop_weston
done
echo "PASS"
