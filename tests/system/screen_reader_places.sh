#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The accessible tree holds what is drawn and nothing else: in a warm-up game, at scale 1
# and at scale 2, no showing control is told to stand on less than two screen pixels
# (a control drawn nowhere), and every showing cell is told at least as large as the
# strip's cells are drawn.
# Usage: screen_reader_places.sh <path-to-rytmownik> <build-dir> [scale]
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${3:-}" ]; then
    bash "$0" "$1" "$2" 1 || exit $?
    exec bash "$0" "$1" "$2" 2
fi
source "$here/session_bus.bash"

program=$1
scale=$3
source "$here/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd od
rytm_need_reader

strip_cell=$((29 * scale)) # a strip cell's side on the screen

rytm_start_xvfb $((96 * scale)) $((1024 * scale))x$((768 * scale))
rytm_start_atspi
rytm_start_program "$program"
main=$(rytm_wait_window '^Rytmownik$' $((794 * scale))x$((570 * scale)) 20) || exit 1
rytm_wait_splash_gone $((800 * scale))x$((600 * scale)) || rytm_fail "the splash did not go"
xdotool mousemove --window "$main" $((400 * scale)) $((300 * scale)) click 1
rytm_wait_pixel "$main" $((400 * scale)) $((350 * scale)) is 611F1F 10 || rytm_fail "the rules did not go away"

reader press '^Rozpocznij grę$' || rytm_fail "no Start to press"
reader match '^Zakończ grę$' >/dev/null || rytm_fail "the game did not start"
covered=$(reader match '^miejsce ([1-9]|1[0-6]), zakryte$' --in Szlaczek) || rytm_fail "no covered place"
reader press "^$covered\$" --in Szlaczek || rytm_fail "no press on '$covered'"
place=${covered#miejsce }
reader match "^miejsce ${place%%,*}, (?!zakryte)" --in Szlaczek >/dev/null || rytm_fail "'$covered' was not uncovered"
sleep 1 # what the uncovering told has been said

nowhere=$(reader tiny 2) || rytm_fail "the tree could not be read"
[ -z "$nowhere" ] || rytm_fail "showing controls with no place on the screen at scale $scale: $nowhere"
small=$(reader tiny "$strip_cell" | grep -P '\tmiejsce [0-9]+, ')
[ -z "$small" ] || rytm_fail "cells told smaller than drawn at scale $scale: $small"
[ "$(reader count '^miejsce [0-9]+, .')" = 42 ] || rytm_fail "not every cell is in the tree at scale $scale"
echo "PASS (scale $scale)"
