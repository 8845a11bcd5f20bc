#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a display it cannot use, the real program shows one box that says why, and
# ends once the box is closed, without showing its windows.
# Usage: display_refused.sh <path-to-rytmownik> <build-dir>
program=$1
source "$(dirname "$0")/xvfb.bash"
rytm_need Xvfb xrdb xdotool

# dpi, screen size, the toolkit's scaling (on, or off as the user may switch it), caption
# of the one box. With scaling on a 120 dpi screen is drawn at 125 % and accepted.
cases=(
    "120 1024x768 0 Rozdzielczość monitora w ppi"
    "96 800x599 1 Własności MONITORA"
)

for row in "${cases[@]}"; do
    read -r dpi size scaling caption <<<"$row"
    echo "== $dpi dpi, $size, scaling $scaling: expecting '$caption'"
    rytm_start_xvfb "$dpi" "$size"
    QT_ENABLE_HIGHDPI_SCALING=$scaling rytm_start_program "$program"

    box=$(rytm_wait_window "^$caption\$" any 20) || exit 1
    # Nothing else is up while the box waits: no second box, no splash, no game.
    for other in '^Rytmownik$' '^Własności MONITORA$' '^Rozdzielczość monitora w ppi$'; do
        for id in $(xdotool search --onlyvisible --name "$other" 2>/dev/null); do
            [ "$id" = "$box" ] || rytm_fail "a second window '$other' beside the box"
        done
    done
    xdotool windowfocus --sync "$box" key Return

    rytm_wait_exit 10
    [ "$RYTM_EXIT_CODE" = 1 ] || rytm_fail "exit code $RYTM_EXIT_CODE, expected 1 for a refused display"

    kill "$RYTM_XVFB_PID"
    wait "$RYTM_XVFB_PID" 2>/dev/null
    RYTM_XVFB_PID=
done
echo "PASS"
