#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child's double click is one action: in a warm-up game, a double click (two real
# presses 80 ms apart) on a strip place that answers the current question right answers
# that question, "DOBRZE", and leaves the next one untouched. The place that answers
# right is not known before the click, so games are started until the first click of a
# double click answers right.
# Usage: double_click.sh <path-to-rytmownik> <build-dir>
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session_bus.bash"

program=$1
source "$here/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd xwininfo od
rytm_need_reader

max_games=20

rytm_start_xvfb 96
rytm_start_atspi
rytm_start_program "$program"
main=$(rytm_wait_window '^Rytmownik$' 794x570 20) || exit 1
rytm_wait_splash_gone || rytm_fail "the splash did not go"
xdotool mousemove --window "$main" 400 300 click 1
rytm_wait_pixel "$main" 400 350 is 611F1F 10 || rytm_fail "the rules did not go away"
read -r left top < <(xwininfo -id "$main" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')

answered_right() { reader count 'odpowiedź dobra$' --wait 0; }

for game in $(seq 1 $max_games); do
    reader press '^Rozpocznij grę$' || rytm_fail "no Start to press (game $game)"
    reader match '^Zakończ grę$' >/dev/null || rytm_fail "the game did not start (game $game)"
    # Uncover a place of the border window; it then stands in the strip too.
    covered=$(reader match '^miejsce ([1-9]|1[0-6]), zakryte$' --in Szlaczek) || rytm_fail "no covered place (game $game)"
    place=${covered#miejsce }
    place=${place%%,*}
    reader press "^miejsce $place, zakryte\$" --in Szlaczek || rytm_fail "no press on place $place"
    reader match "^miejsce $place, (?!zakryte|zablokowane|pytanie)" --in 'Miejsca odkryte' >/dev/null \
        || rytm_fail "place $place did not come to the strip (game $game)"
    question=$(reader match '^pytanie, który obrazek stoi na miejscu [0-9]+$') || rytm_fail "no question (game $game)"
    questions=$(reader count '^pytanie, który obrazek stoi na miejscu [0-9]+$' --wait 0)

    box=$(reader extents "^miejsce $place, " --in 'Miejsca odkryte') || rytm_fail "no extents of strip place $place"
    read -r x y w h <<<"$box"
    xdotool mousemove --window "$main" $((x - left + w / 2)) $((y - top + h / 2)) click --repeat 2 --delay 80 1

    # The first press is judged at once; give the second its time to do harm.
    reader has dobrze --wait 2 >/dev/null 2>&1 || reader has źle --wait 2 >/dev/null 2>&1
    sleep 1
    if [ "$(answered_right)" = 1 ]; then
        reader has dobrze --wait 0 2>/dev/null || rytm_fail "the answer is not shown as right after a double click"
        if reader match '^źle$' --wait 0 >/dev/null 2>&1; then
            rytm_fail "a double click answered the next question too: źle (game $game, ${question##* } by place $place)"
        fi
        left_open=$(reader count '^pytanie, który obrazek stoi na miejscu [0-9]+$' --wait 0)
        [ "$left_open" = $((questions - 1)) ] \
            || rytm_fail "a double click answered $((questions - left_open)) questions, not one (game $game)"
        kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
        echo "PASS (game $game: ${question##* } answered by place $place, once)"
        exit 0
    fi
    reader press '^Zakończ grę$' || rytm_fail "no Start to end game $game"
done
rytm_fail "in $max_games games the first click never answered right"
