#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X screen (24-bit colour, 96 dpi), waits for its
# window and saves a picture of the screen as <build>/screenshot.png.
# Usage: screenshot.sh <path-to-rytmownik> <build-dir>. Exit 77: no X server to run.
set -euo pipefail
program=$1
build=$2

for tool in Xvfb xdotool xrdb import; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

display=
for n in $(seq 91 191); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        display=$n
        break
    fi
done
[ -n "$display" ] || { echo "no free display number"; exit 1; }

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 1024x768x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 1 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
    sleep 0.1
done
echo "Xft.dpi: 96" | xrdb -merge

QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!
if ! timeout 30 xdotool search --sync --onlyvisible --name '^Rytmownik$' >/dev/null; then
    cat "$work/app.log"
    echo "the window did not appear"
    exit 1
fi
# Let the window paint, and a splash over it fade.
sleep 4
kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.log"; echo "the program ended"; exit 1; }

import -display ":$display" -window root "$build/screenshot.png"
size=$(identify -format '%wx%h' "$build/screenshot.png")
[ "$size" = "1024x768" ] || { echo "unexpected screenshot size $size"; exit 1; }
echo "saved $build/screenshot.png"
