#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The language is chosen on the rules page of the running program: under Xvfb, on a
# D-Bus session bus with the AT-SPI bus of at-spi2-core, a Polish start offers Polski,
# Українська and English to a screen reader. A warm-up game is started and a few places
# uncovered; then Українська is chosen by the screen reader's press, English by keys
# alone and Polski by the mouse. Each time the names of the controls and cells change
# to that language at once and the rules page's pixels with them, the process stays the
# same, the game keeps its uncovered places, and nothing is written to the user's folders.
# The rules page with the choice is saved as <build>/screenshot_rules.png (Polish) and
# <build>/screenshot_rules_uk.png.
# Usage: language_switch.sh <path-to-rytmownik> <build-dir>
here=$(cd "$(dirname "$0")" && pwd)

source "$here/session_bus.bash"

program=$1
build=$2
source "$here/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd od import compare
rytm_need_reader

start_button="250 31"
help_button="703 482"
colour_free=D7E1E1 # a covered place that can be uncovered
colour_count=611F1F # the count bar, seen once the rules are away
border_cell_x() { echo $((38 + 48 * $1)); }
border_cell_y=185
choice_y=514
choice_pl=508
uncovered=(1 2 4)

rytm_start_xvfb 96
rytm_start_atspi

# The user's own folders, watched for anything the program would write.
export XDG_CONFIG_HOME=$RYTM_TMP/config XDG_DATA_HOME=$RYTM_TMP/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

(cd "$RYTM_TMP" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=pl_PL.UTF-8 "$program") \
    >"$RYTM_TMP/program.log" 2>&1 &
RYTM_PROGRAM_PID=$!
pid=$RYTM_PROGRAM_PID
main=$(rytm_wait_window '^Rytmownik$' 794x570 20) || exit 1
rytm_wait_splash_gone || rytm_fail "the splash did not go away"

reader has "Polski" "Українська" "English" --wait 30 \
    || rytm_fail "the rules page does not offer the three languages: $(reader names | head -n 40)"
reader has "Rozpocznij grę" "Zasady gry" --wait 10 || rytm_fail "the start is not in Polish"
xdotool mousemove --window "$main" 400 100
sleep 0.3
import -window "$main" "$RYTM_TMP/rules_pl.png" || rytm_fail "import could not save the window"
cp "$RYTM_TMP/rules_pl.png" "$build/screenshot_rules.png"

# A warm-up game with a few places uncovered.
xdotool mousemove --window "$main" 400 300 click 1
rytm_wait_pixel "$main" 400 350 is $colour_count 10 || rytm_fail "the rules did not go away"
xdotool mousemove --window "$main" $start_button click 1
reader has "Zakończ grę" --wait 10 || rytm_fail "the game did not start"
for k in "${uncovered[@]}"; do
    x=$(border_cell_x "$k")
    xdotool mousemove --window "$main" "$x" $border_cell_y click 1
    rytm_wait_pixel "$main" "$x" $border_cell_y not $colour_free 10 || rytm_fail "border cell $k still looks covered"
done

# Back to the rules, where the choice is.
xdotool mousemove --window "$main" $help_button click 1
rytm_wait_pixel "$main" 400 350 not $colour_count 10 || rytm_fail "the rules did not come up"

# The names a language gives: Start during a game, the rules button, and place 2, which
# is uncovered; and the name of Start in the others, which must be gone.
check_language() {
    local how=$1 want=$2 end=$3 rules=$4 place=$5 others=("${@:6}") other
    reader has "$end" "$rules" --wait 20 \
        || rytm_fail "$how: not in $want: $(reader names | head -n 60)"
    reader match "^$place" --wait 10 >/dev/null || rytm_fail "$how: no cell is named '$place…'"
    for other in "${others[@]}"; do
        ! reader has "$other" --wait 0 2>/dev/null || rytm_fail "$how: '$other' is still told"
    done
    kill -0 "$pid" 2>/dev/null || rytm_fail "$how: the program ended"
    [ "$(pgrep -c -f "^$program")" = 1 ] || rytm_fail "$how: another program was started"
}

reader press '^Українська$' || rytm_fail "the screen reader could not press Українська"
check_language "screen reader" uk "Закінчи гру" "Правила гри" "місце 2, " "Zakończ grę" "End the game"
xdotool mousemove --window "$main" 400 100
sleep 0.3
import -window "$main" "$RYTM_TMP/rules_uk.png"
cp "$RYTM_TMP/rules_uk.png" "$build/screenshot_rules_uk.png"
changed=$(compare -metric AE "$RYTM_TMP/rules_pl.png" "$RYTM_TMP/rules_uk.png" null: 2>&1)
[ "${changed%% *}" -gt 1000 ] 2>/dev/null || rytm_fail "the rules page looks the same in Ukrainian ($changed pixels differ)"

# English by keys alone: the first arrow shows the mark on Українська, the next moves it.
xdotool key --window "$main" Right Right Return
check_language "keys" en "End the game" "How to play" "place 2, " "Закінчи гру" "Zakończ grę"

# Polski by the mouse.
xdotool mousemove --window "$main" $choice_pl $choice_y click 1
check_language "mouse" pl "Zakończ grę" "Zasady gry" "miejsce 2, " "Закінчи гру" "End the game"
xdotool mousemove --window "$main" 400 100
sleep 0.3
import -window "$main" "$RYTM_TMP/rules_back.png"
changed=$(compare -metric AE "$RYTM_TMP/rules_pl.png" "$RYTM_TMP/rules_back.png" null: 2>&1)
[ "${changed%% *}" = 0 ] || rytm_fail "the Polish rules page is not as it was ($changed pixels differ)"

# The game went on under the rules: its places are still uncovered.
xdotool mousemove --window "$main" 400 300 click 1
rytm_wait_pixel "$main" 400 350 is $colour_count 10 || rytm_fail "the rules did not go away at the end"
for k in "${uncovered[@]}"; do
    [ "$(rytm_pixel "$main" "$(border_cell_x "$k")" $border_cell_y)" != $colour_free ] \
        || rytm_fail "border cell $k is covered again"
done

# The sound library keeps its own cookie for the sound server there when it finds none:
# that is libpulse's file, not the game's.
written=$(find "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" -type f ! -path '*/pulse/cookie')
[ -z "$written" ] || rytm_fail "the program wrote: $written"
echo PASS
