#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on the screens children meet: 96 dpi, and 125 %, 150 % and 200 %
# (Xft.dpi 120, 144, 192), one of them too small in logical pixels at its own scale.
# It starts at the scale it should, its board stands at the scaled places, a click on a
# scaled cell uncovers it, nothing is printed, and the rules' title drawn at 2x carries
# detail that the 1x picture enlarged does not.
# Usage: screen_scales.sh <path-to-rytmownik> <build-dir>
program=$1
source "$(dirname "$0")/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd od convert compare
# Qt complains on stderr without a runtime folder of its own.
export XDG_RUNTIME_DIR=$RYTM_TMP/runtime
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

# Points of the main window in logical pixels (x y), from the layout.
rules_click="400 300"
result_bar="400 350"    # the dark count bar of the game panel
start_button="249 30"   # tb_Start
first_cell="38 185"     # i_00
title_area="240x50+400+10"     # the rules' title on the rules page
title_area_2x="480x100+800+20" # the same at scale 2
colour_result_bar=611F1F
colour_free=D7E1E1

# dpi, screen size, the scale the window must come up at
cases=(
    "96 1024x768 1"
    "120 1280x1024 1.25"
    "144 1600x1200 1.5"
    "192 1920x1080 1.8" # 960 x 540 logical at 200 %: the largest scale that fits
    "192 2048x1536 2"
)

# A logical point at the scale, in device pixels.
at_scale() { awk -v x="$1" -v y="$2" -v s="$3" 'BEGIN { printf "%d %d", x * s, y * s }'; }

for row in "${cases[@]}"; do
    read -r dpi size scale <<<"$row"
    echo "== Xft.dpi $dpi, $size: expecting scale $scale"
    rytm_start_xvfb "$dpi" "$size"
    rytm_start_program "$program"

    want=$(awk -v s="$scale" 'BEGIN { printf "%d %d", 794 * s + 0.5, 570 * s + 0.5 }')
    main=$(rytm_wait_window '^Rytmownik$' any 20) || exit 1
    read -r w h < <(rytm_window_size "$main" | tr x ' ')
    read -r want_w want_h <<<"$want"
    [ $((w - want_w)) -ge -1 ] && [ $((w - want_w)) -le 1 ] && [ $((h - want_h)) -ge -1 ] && [ $((h - want_h)) -le 1 ] \
        || rytm_fail "the window is ${w}x$h, expected about ${want_w}x$want_h at scale $scale"

    # The splash, at the same scale, fades away over the rules.
    splash_size=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 800 * s + 0.5, 600 * s + 0.5 }')
    gone=
    for i in $(seq 1 100); do
        rytm_find_window '' "$splash_size" >/dev/null || { gone=1; break; }
        sleep 0.1
    done
    [ -n "$gone" ] || rytm_fail "the splash ($splash_size) stays up at scale $scale"
    rytm_grab "$main" "$RYTM_TMP/rules.xwd"
    convert "xwd:$RYTM_TMP/rules.xwd" "$RYTM_TMP/rules_$scale.png" || rytm_fail "cannot read the grab"

    xdotool mousemove --window "$main" $(at_scale $rules_click "$scale") click 1
    rytm_wait_pixel "$main" $(at_scale $result_bar "$scale") is $colour_result_bar 10 \
        || rytm_fail "the game panel is not at its scaled place after the rules"
    xdotool mousemove --window "$main" $(at_scale $start_button "$scale") click 1
    rytm_wait_pixel "$main" $(at_scale $first_cell "$scale") is $colour_free 10 \
        || rytm_fail "the first cell is not covered at its scaled place after Start"
    xdotool mousemove --window "$main" $(at_scale $first_cell "$scale") click 1
    rytm_wait_pixel "$main" $(at_scale $first_cell "$scale") not $colour_free 10 \
        || rytm_fail "a click on the scaled first cell did not uncover it"

    [ -s "$RYTM_TMP/program.log" ] && rytm_fail "the program printed something"
    kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
    kill "$RYTM_PROGRAM_PID"
    wait "$RYTM_PROGRAM_PID" 2>/dev/null
    RYTM_PROGRAM_PID=
    kill "$RYTM_XVFB_PID"
    wait "$RYTM_XVFB_PID" 2>/dev/null
    RYTM_XVFB_PID=
done

# The rules' title at 2x against the same title at 1x enlarged: the one drawn at the
# screen's density has detail below a logical pixel, the enlarged one (almost) none.
convert "$RYTM_TMP/rules_1.png" -crop "$title_area" +repage "$RYTM_TMP/title_1.png"
convert "$RYTM_TMP/rules_2.png" -crop "$title_area_2x" +repage "$RYTM_TMP/title_2.png"
rytm_sharper_than_enlarged "the rules' title" "$RYTM_TMP/title_2.png" "$RYTM_TMP/title_1.png"
[ -n "${RYTM_KEEP_GRABS:-}" ] && cp "$RYTM_TMP"/title_*.png "$RYTM_KEEP_GRABS"/
echo "PASS"
