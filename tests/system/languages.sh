#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program speaks the language of its start: under Xvfb, on a D-Bus session bus
# with the AT-SPI bus of at-spi2-core, the program is started in a Ukrainian and in an
# English locale and with --lang= over the locale; its accessible tree names the controls
# and the cells in that language, and none in another. A warm-up game is then started and
# a few places uncovered, and the window is saved as <build>/screenshot_<lang>.png.
# Usage: languages.sh <path-to-rytmownik> <build-dir>
here=$(cd "$(dirname "$0")" && pwd)

# Everything runs on a session bus of its own.
source "$here/session_bus.bash"

program=$1
build=$2
source "$here/xvfb.bash"
rytm_need Xvfb xrdb xdotool xwd od import
rytm_need_reader

start_button="250 31"
colour_free=D7E1E1 # a covered place that can be uncovered
border_cell_x() { echo $((38 + 48 * $1)); }
border_cell_y=185

rytm_start_xvfb 96
rytm_start_atspi

# The names each language gives the menu bar, the bottom and the cells, before a game.
names_pl=("Rozpocznij grę" "Wiem" "Nie wiem" "Poziom 1" "Poziom 7" "Zasady gry" "Szlaczek"
    "miejsce 1, zakryte" "odkryto 0 miejsc")
names_uk=("Почни гру" "Знаю" "Не знаю" "Рівень 1" "Рівень 7" "Правила гри" "Візерунок"
    "місце 1, закрите" "відкрито 0 місць")
names_en=("Start the game" "I know" "I don’t know" "Level 1" "Level 7" "How to play" "Pattern"
    "place 1, covered" "0 places uncovered")

# Starts the program with the locale variables given (the others unset) and its options.
start_in() {
    local locale=$1
    shift
    (cd "$RYTM_TMP" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" "$program" "$@") \
        >"$RYTM_TMP/program.log" 2>&1 &
    RYTM_PROGRAM_PID=$!
}

stop_program() {
    kill "$RYTM_PROGRAM_PID" 2>/dev/null
    wait "$RYTM_PROGRAM_PID" 2>/dev/null
    RYTM_PROGRAM_PID=
    # The next program's window must not be mistaken for this one's.
    for _ in $(seq 1 50); do
        rytm_find_window '^Rytmownik$' 794x570 >/dev/null || return 0
        sleep 0.1
    done
}

# locale, options, the language it must speak, and whether its screenshot is saved.
runs=(
    "uk_UA.UTF-8||uk|save"
    "en_US.UTF-8||en|save"
    "uk_UA.UTF-8|--lang=en|en|"
    "en_GB.UTF-8|--lang=pl|pl|save"
    "de_DE.UTF-8||pl|"
)
for run in "${runs[@]}"; do
    IFS='|' read -r locale options want save <<<"$run"
    echo "LANG=$locale $options: expecting $want"
    # shellcheck disable=SC2086 # the options are words
    start_in "$locale" $options
    main=$(rytm_wait_window '^Rytmownik$' 794x570 20) || exit 1
    rytm_wait_splash_gone || rytm_fail "LANG=$locale $options: the splash stays up"
    declare -n wanted="names_$want"
    reader has "${wanted[@]}" --wait 30 \
        || { reader names >"$RYTM_TMP/names.txt"; rytm_fail "LANG=$locale $options: not in $want: $(head -n 60 "$RYTM_TMP/names.txt")"; }
    for other in pl uk en; do
        [ "$other" = "$want" ] && continue
        declare -n others="names_$other"
        ! reader has "${others[0]}" --wait 0 2>/dev/null || rytm_fail "LANG=$locale $options: '${others[0]}' of $other is told too"
    done
    if [ -n "$save" ]; then
        xdotool mousemove --window "$main" 400 300 click 1
        rytm_wait_pixel "$main" 400 350 is 611F1F 10 || rytm_fail "the rules did not go away"
        xdotool mousemove --window "$main" $start_button click 1
        sleep 0.5
        for k in 1 2 4 7 8 11; do
            x=$(border_cell_x "$k")
            xdotool mousemove --window "$main" "$x" $border_cell_y click 1
            rytm_wait_pixel "$main" "$x" $border_cell_y not $colour_free 10 || rytm_fail "border cell $k still looks covered"
        done
        xdotool mousemove --window "$main" 700 540
        sleep 0.5
        import -window "$main" "$build/screenshot_$want.png" || rytm_fail "import could not save the window"
        echo "saved $build/screenshot_$want.png"
    fi
    kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
    stop_program
done
echo PASS
