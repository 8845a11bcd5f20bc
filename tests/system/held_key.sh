#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A key held down acts once, as the X server's own repeat really sends it (660 ms, then
# 25 a second): Space held 2 s on the rules page, on Start and on the know button, and
# Enter on a strip place that answers right, each ten times, and F11 four times. Each
# hold does what one press does, and its sound is heard once: the rules go and no game
# starts; a game starts with its start sound alone; the know button asks the questions;
# one question is answered right, with the sound of a right answer alone; full screen
# comes once and stays.
# Usage: held_key.sh <path-to-rytmownik> <build-dir>
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session_bus.bash"

program=$1
source "$here/xvfb.bash"
rytm_need Xvfb xrdb xdotool xset xwd od
rytm_need_reader

runs=10
hold_s=2
# After the release: the last repeat's sound, had it acted, is on its way by then.
after_s=0.6
sounds=$(dirname "$program")/Sound

rytm_start_xvfb 96
xset r on
xset r rate 660 25
xset q | grep -q 'auto repeat:  on' || rytm_fail "the X server repeats no held key"
rytm_start_sink
rytm_start_atspi
rytm_start_program "$program"
main=$(rytm_wait_window '^Rytmownik$' 794x570 20) || exit 1
rytm_wait_splash_gone || rytm_fail "the splash did not go"
xdotool mousemove 1000 760
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"

# Keys one at a time, as a child presses them (a press of the same key again within a
# few milliseconds of its release would be a repeat).
keys() { xdotool key --delay 80 "$@"; }
# The dark count bar of the game panel shows at (400, 350) when the rules are away.
rules_up() { [ "$(rytm_pixel "$main" 400 350)" != 611F1F ]; }
names() { reader names; }
# Whether some control is named so (the whole name); the tree is read whole first.
named() {
    local all
    all=$(names)
    grep -q $'\t'"$1\$" <<<"$all"
}
questions_asked() { names | grep -c $'\tpytanie, który obrazek stoi na miejscu [0-9]*$'; }
no_questions() { [ "$(questions_asked)" = 0 ]; }

# Holds a key, recording the sink, and sets heard to the sounds of the hold: "file ..."
hold() {
    sleep 0.5 # the sound of the step before dies away
    rytm_record_start
    xdotool keydown "$1"
    sleep $hold_s
    xdotool keyup "$1"
    sleep $after_s
    rytm_record_stop
    heard=$(rytm_sounds_heard "$sounds" | awk '{ printf "%s%s", sep, $2; sep = " " }')
    timed=$(rytm_sounds_heard "$sounds" | tr '\n' ' ')
}

# Fails unless the hold was heard as these sounds (none: "").
heard_as() {
    [ "$heard" = "$1" ] || rytm_fail "$what, run $run: heard '${timed:-nothing}', not '${1:-nothing}'"
}

passed=()

# On the rules page: the rules go and nothing beneath acts (a second press would start
# a game under the mark, which stands on Start).
what="Space held on the rules"
for run in $(seq 1 $runs); do
    rules_up || rytm_fail "the rules are not up before run $run"
    hold space
    rules_up && rytm_fail "$what, run $run: the rules stay up (or came back)"
    heard_as ""
    named 'Rozpocznij grę' || rytm_fail "$what, run $run: a game started beneath the rules"
    keys F1
    rytm_until rules_up || rytm_fail "F1 does not bring the rules back"
done
passed+=("rules $runs/$runs")
echo "rules: $runs of $runs ($SECONDS s)"
keys Escape

# On Start: one game starts, with its sound alone.
what="Space held on Start"
for run in $(seq 1 $runs); do
    hold space
    heard_as T.wav
    named 'Zakończ grę' || rytm_fail "$what, run $run: no game runs after the hold"
    keys space # the game abandoned for the next run
    reader match '^Rozpocznij grę$' >/dev/null || rytm_fail "Start does not abandon the game"
done
passed+=("Start $runs/$runs")
echo "Start: $runs of $runs ($SECONDS s)"

# On the know button of a scored game: the questions are asked, no sound.
what="Space held on the know button"
keys Right Right Right space Home space Right # scored mode, a game, the mark on "Wiem"
reader match '^Zakończ grę$' >/dev/null || rytm_fail "no scored game started"
for run in $(seq 1 $runs); do
    hold space
    heard_as ""
    [ "$(questions_asked)" -gt 0 ] || rytm_fail "$what, run $run: no questions asked"
    keys Right space Left # "Nie wiem": back to uncovering, the mark on "Wiem" again
    rytm_until no_questions || rytm_fail "the don't-know button leaves the questions asked"
done
passed+=("know button $runs/$runs")
echo "know button: $runs of $runs ($SECONDS s)"
keys Home space Right Right Right space Home # the game abandoned, the warm-up, on Start

# On a strip place that answers right, in warm-up games of level 1, whose border is two
# pictures in turn: a place answers right for the question about a place of its parity.
# Each game gives two runs (the third answer would end the game with its own sounds).
what="Enter held on a strip place that answers right"
run=0
while [ $run -lt $runs ]; do
    keys space # a new game, the mark on Start
    reader match '^Zakończ grę$' >/dev/null || rytm_fail "no warm-up game started"
    # The first eight places uncovered (those asked about stay covered).
    keys Tab Tab Home
    for _ in $(seq 1 8); do keys space Right; done
    keys shift+Tab # the mark in the strip
    for _ in 1 2; do
        run=$((run + 1))
        asked=$(reader match '^miejsce [0-9]+, bieżące pytanie$' --in Szlaczek) \
            || rytm_fail "no current question in the border window (run $run)"
        asked=${asked#miejsce }
        asked=${asked%%,*}
        questions=$(questions_asked)
        strip=$(reader names --in 'Miejsca odkryte')
        place=
        for p in 1 2 3 4 5 6 7 8; do
            [ $((p % 2)) = $((asked % 2)) ] || continue
            if grep -qE $'\t'"miejsce $p, " <<<"$strip" \
                && ! grep -qE $'\t'"miejsce $p, (zakryte|zablokowane|pytanie|bieżące pytanie)$" <<<"$strip"; then
                place=$p
                break
            fi
        done
        [ -n "$place" ] || rytm_fail "no uncovered strip place answers place $asked (run $run)"
        keys Home
        for _ in $(seq 2 "$place"); do keys Right; done
        hold Return
        heard_as W.wav
        left=$(questions_asked)
        [ "$left" = $((questions - 1)) ] \
            || rytm_fail "$what, run $run: $((questions - left)) questions answered, not one (place $place for $asked)"
        named 'źle' && rytm_fail "$what, run $run: a second answer was wrong"
    done
    keys Up Home space # the game abandoned
    reader match '^Rozpocznij grę$' >/dev/null || rytm_fail "Start does not abandon the game"
done
passed+=("strip answer $runs/$runs")
echo "strip answer: $runs of $runs ($SECONDS s)"

# F11 held takes the screen once and keeps it (a repeat would give the window back, and
# take the screen again, 25 times a second); F11 pressed again gives the window back.
what="F11 held"
full_size=1024x768
for run in 1 2 3 4; do
    xdotool keydown F11
    rytm_wait_window '^Rytmownik$' $full_size 5 >/dev/null
    # Looked at five times a second while the key is down: the window keeps the screen.
    for _ in $(seq 1 8); do
        sleep 0.2
        rytm_find_window '^Rytmownik$' $full_size >/dev/null \
            || rytm_fail "$what, run $run: the window gave the screen back while the key was down"
    done
    xdotool keyup F11
    sleep $after_s
    rytm_find_window '^Rytmownik$' $full_size >/dev/null \
        || rytm_fail "$what, run $run: the window does not keep the screen after the hold"
    keys F11
    main=$(rytm_wait_window '^Rytmownik$' 794x570 10) || rytm_fail "F11 does not give the window back"
done
passed+=("F11 4/4")
echo "F11: 4 of 4 ($SECONDS s)"

kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
echo "PASS (held keys acted once: ${passed[*]})"
