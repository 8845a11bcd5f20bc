#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds in the real program: under Xvfb, on a D-Bus session bus with
# the AT-SPI bus and registry of at-spi2-core, the accessible tree names the controls and
# the cells in Polish. The rules are put away and a game is started and a place uncovered
# with keys alone; the uncovered cell is then told by its pictogram's name from the store,
# with the focus on it. A second place is uncovered through the press action, as a screen
# reader's user would. A covered cell is told where it is drawn, in the window and in
# full screen.
# Usage: screen_reader.sh <path-to-rytmownik> <build-dir>
here=$(cd "$(dirname "$0")" && pwd)

# Everything runs on a session bus of its own.
source "$here/session_bus.bash"

program=$1
source "$here/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd xwininfo od
rytm_need_reader

border_cell_0="38 185"   # the centre of i_00 in the client area
colour_free=D7E1E1       # a covered cell that can be uncovered

rytm_start_xvfb 96
rytm_start_atspi
rytm_start_program "$program"
main=$(rytm_wait_window '^Rytmownik$' 794x570 20) || exit 1
rytm_wait_splash_gone || rytm_fail "the splash stays up"

# Every control of the menu bar and the bottom, and the cells, are named in Polish.
reader has "Rozpocznij grę" "Wiem" "Nie wiem" "Rozgrzewka" \
    "Poziom 1" "Poziom 2" "Poziom 3" "Poziom 4" "Poziom 5" "Poziom 6" "Poziom 7" \
    "Wycisz dźwięki" "Zasady gry" "Przewijanie szlaczka" "Szlaczek" "Miejsca odkryte" \
    "miejsce 1, zakryte" "miejsce 16, zakryte" "odkryto 0 miejsc" --wait 30 \
    || { reader names >"$RYTM_TMP/names.txt"; rytm_fail "the accessible tree lacks names: $(grep -v "^list item" "$RYTM_TMP/names.txt" | tail -n 90)"; }

# Keys alone: the rules go, Start, then two rows down to the border window and uncover.
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
xdotool key Escape
rytm_wait_pixel "$main" 400 350 is 611F1F 10 || rytm_fail "Escape did not put the rules away"
reader match '^Rozpocznij grę$' --focused >/dev/null || rytm_fail "the mark's control is not told as focused"
xdotool key Return
rytm_wait_pixel "$main" $border_cell_0 is $colour_free 10 || rytm_fail "Enter did not start a game"
# Every cell of both rows tells its place and what it shows.
[ "$(reader count '^miejsce [0-9]+, .' --in Szlaczek)" = 16 ] || rytm_fail "not every border cell is named"
[ "$(reader count '^miejsce [0-9]+, .' --in 'Miejsca odkryte')" = 26 ] || rytm_fail "not every strip cell is named"
reader match '^pytanie, który obrazek stoi na miejscu [0-9]+$' >/dev/null || rytm_fail "the question is not told"

# From here every change of a name and of the focus is heard as an event.
events=$RYTM_TMP/events.txt
: >"$events"
reader listen 120 >"$events" 2>"$RYTM_TMP/listen.log" &
listener=$!
trap 'kill "$listener" "$RYTM_ATSPI_PID" 2>/dev/null; wait "$RYTM_ATSPI_PID" 2>/dev/null; rytm_cleanup' EXIT
tab=$'\t' # events are printed as type, a tab, the name
heard() { # waits up to 10 s for an event line matching the extended pattern
    local i
    for i in $(seq 1 100); do
        grep -qE "$1" "$events" && return 0
        sleep 0.1
    done
    return 1
}
heard '^ready$' || rytm_fail "the event listener did not start: $(cat "$RYTM_TMP/listen.log")"

xdotool key Tab Tab space
rytm_wait_pixel "$main" $border_cell_0 not $colour_free 10 || rytm_fail "Space did not uncover place 1"

told=$(reader match '^miejsce 1, ' --focused --in Szlaczek) || rytm_fail "no focused cell of place 1"
case "$told" in
    "miejsce 1, zakryte" | "miejsce 1, zablokowane" | *pytanie | "miejsce 1, obrazek")
        rytm_fail "place 1 is told as '$told', not by its pictogram's name" ;;
esac
# The names of the shipped pictograms are in the store's list.
cut -f4 "$here/../../art/pictograms.tsv" | grep -qxF "${told#miejsce 1, }" \
    || rytm_fail "'${told#miejsce 1, }' is not a name of the store"
reader has "odkryto 1 miejsce" || rytm_fail "the count is not told"
heard "^(focus:|object:state-changed:focused)${tab}miejsce 1, " || rytm_fail "the mark on place 1 was not told as focus"
heard "^object:property-change:accessible-name${tab}$told\$" || rytm_fail "the uncovering was not told as an event"
heard "^object:property-change:accessible-name${tab}odkryto 1 miejsce\$" || rytm_fail "the new count was not told"

# A screen reader's press on a covered cell uncovers it through the same handler. The
# cell is the first free one after place 2: a question may stand on any of the first few.
covered=$(reader match '^miejsce ([3-9]|1[0-6]), zakryte$' --in Szlaczek) || rytm_fail "no covered cell to press"
place=${covered#miejsce }
place=${place%%,*}
reader press "^miejsce $place, zakryte\$" --in Szlaczek || rytm_fail "no press on place $place"
reader match "^miejsce $place, (?!zakryte|zablokowane)" --in Szlaczek >/dev/null \
    || rytm_fail "the press did not uncover place $place"
reader has "odkryto 2 miejsca" || rytm_fail "the count after the press is not told"

# Up to the strip, its first cell (place 1, uncovered) answers the current question.
xdotool key Up Home space
heard "^object:property-change:accessible-name${tab}(dobrze|źle)\$" || rytm_fail "the answer was not told"

# Where a screen reader is told a covered cell stands is where it is drawn, covered and
# as wide as on the screen: in the window as laid out, and in full screen, where a layout
# pixel takes 1024 / 794 of the screen's (a cell's edges fall on whole pixels, so it is
# that wide to within a pixel).
cell_told_where_drawn() { # when, the cell's width on the screen
    local covered box x y w h left top
    covered=$(reader match '^miejsce [0-9]+, zakryte$' --in Szlaczek) || rytm_fail "no covered cell ($1)"
    box=$(reader extents "^$covered\$" --in Szlaczek) || rytm_fail "no extents of '$covered' ($1)"
    read -r x y w h <<<"$box"
    # Into the main window's own pixels, from its place on the screen.
    read -r left top < <(xwininfo -id "$main" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
    x=$((x - left)); y=$((y - top))
    awk -v w="$w" -v h="$h" -v want="$2" 'BEGIN { exit !(w > want - 1 && w < want + 1 && h > want - 1 && h < want + 1) }' \
        || rytm_fail "'$covered' is told as $w x $h, drawn $2 wide ($1)"
    [ "$(rytm_pixel "$main" $((x + w / 2)) $((y + h / 2)))" = "$colour_free" ] \
        || rytm_fail "no covered cell is drawn where '$covered' is told to be: $box ($1)"
    # The cell's frame ends inside the extents: a pixel beyond them is the board.
    [ "$(rytm_pixel "$main" $((x + w + 3)) $((y + h / 2)))" != "$colour_free" ] \
        || rytm_fail "'$covered' is drawn beyond where it is told to be: $box ($1)"
}
cell_told_where_drawn "the window" 40
xdotool key --window "$main" F11
rytm_wait_window '^Rytmownik$' 1024x768 10 >/dev/null || rytm_fail "F11 did not take the screen"
cell_told_where_drawn "full screen" $(awk 'BEGIN { print 40 * 1024 / 794 }')

kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
echo "PASS (place 1 told as '$told'; $(grep -c . "$events") events heard)"
