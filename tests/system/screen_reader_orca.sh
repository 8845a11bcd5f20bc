#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a real screen reader says while a child plays by keys: Orca, with a silent
# speech-dispatcher voice, on the program under Xvfb with a window manager, a
# D-Bus session and the AT-SPI bus, in a Polish locale. What Orca would speak is read
# from its debug log (the SPEECH OUTPUT lines): the window's title on start, the place
# and its state as the mark moves over a covered, an uncovered and a blocked place, the
# picture after an uncovering, the question when it is chosen, "dobrze" after a right
# answer and "źle" after a wrong one, all in Polish.
# Usage: screen_reader_orca.sh <path-to-rytmownik> <build-dir>
here=$(cd "$(dirname "$0")" && pwd)
program=$1
source "$here/xvfb.bash"
rytm_need Xvfb xrdb xdotool orca speech-dispatcher openbox dbus-daemon localedef
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || rytm_skip "at-spi2-core is not installed"
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || rytm_skip "speech-dispatcher's generic module is not installed"
rytm_need_reader

# Orca and speech-dispatcher keep settings and sockets in a home of their own.
home=$RYTM_TMP/home
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$RYTM_TMP/run GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# A Polish locale built here, so that Orca speaks its own words in Polish too.
mkdir -p "$RYTM_TMP/locale"
[ -e /usr/share/i18n/locales/pl_PL ] || rytm_skip "the locales package is not installed"
localedef -i pl_PL -f UTF-8 "$RYTM_TMP/locale/pl_PL.UTF-8" >"$RYTM_TMP/localedef.log" 2>&1 \
    || rytm_fail "no Polish locale can be built: $(tail -n 3 "$RYTM_TMP/localedef.log")"
export LOCPATH=$RYTM_TMP/locale
export LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 LANGUAGE=pl

# speech-dispatcher speaks through a module that makes no sound at all: the generic
# module running `true`, which finishes each message at once (the dummy module plays a
# recording, and while it plays, speech-dispatcher, and Orca waiting on it, stand still).
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
DefaultLanguage "pl"
EOF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/silent.conf" <<'EOF'
GenericExecuteSynth "true"
GenericLanguage "pl" "pl" "utf-8"
AddVoice "pl" "MALE1" "pl"
EOF
echo "default_driver=null" >"$home/.libao"

# Everything started here is ended by its pid, the last started first and each one
# gone before the next is stopped (Orca, stopped after speech-dispatcher, would start a
# new one), when the test ends.
started=()
stop_all() {
    local i pid
    # RYTM_ORCA_LOG keeps Orca's whole debug log, to see what it heard.
    [ -n "${RYTM_ORCA_LOG:-}" ] && cp "${log:-}" "$RYTM_ORCA_LOG" 2>/dev/null
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        pid=${started[i]}
        pkill -TERM -P "$pid" 2>/dev/null
        kill "$pid" 2>/dev/null
        for _ in $(seq 1 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    # Whatever detached itself still names this test's own folder (sockets, settings).
    pkill -KILL -f -- "$RYTM_TMP" 2>/dev/null
    rytm_cleanup
}
trap stop_all EXIT

rytm_start_xvfb 96
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$RYTM_TMP/bus.address" 2>"$RYTM_TMP/bus.log" &
started+=($!)
for _ in $(seq 1 50); do [ -s "$RYTM_TMP/bus.address" ] && break; sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$RYTM_TMP/bus.address")
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || rytm_fail "no D-Bus session bus can start: $(cat "$RYTM_TMP/bus.log")"
export DBUS_SESSION_BUS_ADDRESS
openbox --sm-disable >"$RYTM_TMP/openbox.log" 2>&1 &
started+=($!)
"$launcher" --launch-immediately >"$RYTM_TMP/at-spi.log" 2>&1 &
started+=($!)
speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    >"$RYTM_TMP/speechd.log" 2>&1 &
started+=($!)
for _ in $(seq 1 50); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] || rytm_fail "speech-dispatcher did not start: $(tail -n 5 "$RYTM_TMP/speechd.log")"

# Orca runs once per user, and a new one ends the one that runs: a test run beside
# another (or beside the user's own Orca) would cut one of them off. It is skipped then,
# as where Orca is missing (and fails in CI, where no other runs).
pgrep -u "$(id -u)" -x orca >/dev/null && rytm_skip "another Orca runs as this user"
log=$RYTM_TMP/orca.log
# Orca writes its debug log through a block buffer: what it said last would wait in the
# buffer while Orca, done, waits for the next key, and the log would seem to stand still.
# Orca is run here with that one file written line by line.
/usr/bin/python3 -c '
import builtins, sys
log, orca = sys.argv[1], sys.argv[2]
plain_open = builtins.open
def open_by_lines(file, mode="r", *args, **kwargs):
    if file == log and not args:
        kwargs.setdefault("buffering", 1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_by_lines
sys.argv = [orca, "--debug-file=" + log]
exec(compile(plain_open(orca).read(), orca, "exec"))
' "$log" "$(command -v orca)" >"$RYTM_TMP/orca.out" 2>&1 &
started+=($!)
for _ in $(seq 1 100); do
    grep -qa 'SPEECH OUTPUT' "$log" 2>/dev/null && break
    sleep 0.1
done
grep -qa 'SPEECH OUTPUT' "$log" 2>/dev/null || rytm_fail "Orca did not start speaking: $(tail -n 5 "$RYTM_TMP/orca.out")"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# No sound server in this home: the program plays silently instead of waiting for one.
export PULSE_SERVER=unix:$RYTM_TMP/no-sound-server
rytm_start_program "$program"
started+=("$RYTM_PROGRAM_PID")
main=$(rytm_wait_window '^Rytmownik$' 794x570 20) || exit 1
rytm_wait_splash_gone || rytm_fail "the splash stays up"

spoken() { grep -a 'SPEECH OUTPUT' "$log" | sed "s/^.*SPEECH OUTPUT: *//"; }
# What was said after the last mark. Searched with grep -q, it is read whole first: grep
# leaves at its first match, a writer still going ends on the broken pipe, and pipefail
# would turn the match into none.
since_mark() { spoken | tail -n +"$((mark + 1))"; }
mark=0
# Waits up to 60 s (keys reach the program only once Orca has seen them) for Orca to say
# something matching the extended pattern after the last mark; fails with what it did say.
said() {
    for _ in $(seq 1 600); do
        grep -qE "$1" <<<"$(since_mark)" && return 0
        sleep 0.1
    done
    rytm_fail "Orca did not say /$1/ ($2); it said: $(since_mark | tr '\n' '|')"
}
from_here() { mark=$(spoken | wc -l); }
# Keys come at a child's pace, so that Orca is mostly idle when the next one comes.
keys() { xdotool key --delay 500 "$@"; sleep 1; }

xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
said "Rytmownik" "the window's title on start"

# The states of the border cells, "zakryte" and so on, in the order of their places.
border_states() { reader names --in Szlaczek | sed -n 's/^.*\tmiejsce [0-9]*, //p'; }
# Presses Right n times.
rights() { local n=$1 list=(); while [ "$n" -gt 0 ]; do list+=(Right); n=$((n - 1)); done; [ ${#list[@]} -eq 0 ] || keys "${list[@]}"; }

# The rules go; a warm-up game of level 4, where an uncovered place blocks its right
# neighbour; Tab twice brings the mark to the border window.
keys Escape
keys Home; rights 7; keys space   # level 4
from_here
keys Home space
said "nowa gra, rozgrzewka, poziom 4" "the start of a game"
# The mark comes to place 1 of the border window, and from there to the place below.
from_here
keys Tab Tab
# A covered place whose right neighbour is covered too (questions stand on a few).
mapfile -t states < <(border_states)
[ "${#states[@]}" -eq 16 ] || rytm_fail "the border window has ${#states[@]} cells: ${states[*]}"
column=
for c in $(seq 0 14); do
    if [ "${states[c]}" = zakryte ] && [ "${states[c + 1]}" = zakryte ]; then column=$c; break; fi
done
[ -n "$column" ] || rytm_fail "no two covered places side by side: ${states[*]}"
place=$((column + 1))
keys Home; rights "$column"
# A border place, which takes a click (the strip's covered places are greyed).
said "miejsce $place, zakryte przycisk\." "a covered place under the mark"
from_here
keys space
said "miejsce $place, [[:alpha:]]" "the picture after an uncovering"
spoken | tail -n +"$((mark + 1))" | grep -E "miejsce $place, (zakryte|zablokowane)" \
    && rytm_fail "place $place told as covered after its uncovering"
from_here
keys Right
said "miejsce $((place + 1)), zablokowane" "a blocked place under the mark"
from_here
keys Left
said "miejsce $place, [[:alpha:]]+" "an uncovered place under the mark"
grep -qE "miejsce $place, [^,]*(wyszarz|niedost)" <<<"$(since_mark)" \
    && rytm_fail "an uncovered place is told as greyed"

# The question row: choosing a question says it.
from_here
keys Tab space
said "pytanie, który obrazek stoi na miejscu [0-9]+" "the chosen question"

# Level 1 blocks nothing and always builds the pattern AB: places of the same parity
# show the same picture. The first 16 places are uncovered, then the current question is
# answered first with a place of the other parity, then with one of its own.
keys shift+Tab shift+Tab shift+Tab
keys Home space          # Start ends the game
keys Home; rights 4; keys space   # level 1
keys Home space          # a new game
keys Tab Tab Home
uncover=()
for _ in $(seq 1 16); do uncover+=(space Right); done
keys "${uncover[@]}"
asked=$(reader match '^pytanie, który obrazek stoi na miejscu [0-9]+$') || rytm_fail "no open question"
asked=${asked##* }
mapfile -t strip < <(reader names --in 'Miejsca odkryte' | sed -n 's/^.*\tmiejsce \([0-9]*\), .*$/\1 &/p' \
    | grep -vE ', (zakryte|pytanie|bieżące pytanie)$' | cut -d' ' -f1)
wrong= right=
for t in "${strip[@]}"; do
    if [ $((t % 2)) -eq $((asked % 2)) ]; then right=${right:-$t}; else wrong=${wrong:-$t}; fi
done
[ -n "$wrong" ] && [ -n "$right" ] || rytm_fail "no uncovered strip places of both kinds: ${strip[*]}"
keys Up
from_here
keys Home; rights $((wrong - 1)); keys space
said "źle" "a wrong answer"
from_here
keys Home; rights $((right - 1)); keys space
said "dobrze" "a right answer"

# Nothing of it in English.
english=$(spoken | grep -E '\b(button|toggle|greyed|graphic|unavailable|selected|notification|Parameters|Base|Scroll)\b')
[ -z "$english" ] || rytm_fail "Orca spoke English: $english"
kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
spoken >"${RYTM_ORCA_SPEECH:-/dev/null}"
echo "PASS ($(spoken | wc -l) lines spoken)"
