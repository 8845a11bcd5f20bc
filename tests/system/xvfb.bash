# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the screen tests: a private X server, the program under test, its
# windows and their pixels. Sourced by tests/system/*.sh (this file is not a test).
#
#   source "$(dirname "$0")/xvfb.bash"
#   rytm_need xdotool xwd            # exit 77 (skipped) when a tool is missing
#   rytm_start_xvfb 96 [1024x768]    # Xvfb at that dpi, Xft.dpi merged; exports DISPLAY
#   rytm_start_weston 2 [1024x768 [x11]]   # or a Wayland compositor at that scale
#   rytm_weston_screenshot file      # weston's screenshot of its outputs
#   rytm_start_program "$program" [args]  # sets RYTM_PROGRAM_PID; output in $RYTM_TMP/program.log
#   id=$(rytm_wait_window '^Rytmownik$' 794x570 10) || exit 1   # or size 'any'
#   rytm_pixel "$id" 10 20           # prints RRGGBB
#   rytm_grab "$id" file; rytm_dump_row 30 0 10 790   # a row of colours
#   rytm_wait_pixel "$id" 10 20 is 611F1F 10 || rytm_fail "..."   # or 'not'
#   rytm_need_reader; reader has "Szlaczek"   # the accessible tree (screen_reader.py)
#   rytm_start_sink                  # a null sink of its own the program plays into
#   rytm_record_start; ...; rytm_record_stop; rytm_sounds_heard   # which sounds, when
# Everything started here is killed by pid when the script exits.

set -uo pipefail

RYTM_TMP=$(mktemp -d)
# Without a session bus of its own, a test must not let D-Bus start one: the program's
# accessibility bridge would have libdbus fork to launch a bus, and a child forked while
# another thread allocates can hang in the sanitizer's allocator before it runs anything,
# leaving the program waiting for it. A bus that is not there is refused at once.
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || export DBUS_SESSION_BUS_ADDRESS="unix:path=$RYTM_TMP/no-session-bus"
# A sanitized build checks for leaks at exit; the system's own libraries are not ours.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../sanitizers" && pwd)/lsan.supp}
# The program speaks the system's language; the screen tests look at the Polish window
# (languages.sh starts it in the others).
export LANGUAGE=pl
RYTM_XVFB_PID=
RYTM_WESTON_PID=
RYTM_PROGRAM_PID=
RYTM_DESKTOP_PIDS=()
RYTM_EXIT_CODE=
RYTM_RECORDER_PID=
RYTM_SINK_MODULE=

rytm_cleanup() {
    local pid
    for pid in "$RYTM_PROGRAM_PID" "$RYTM_RECORDER_PID" "${RYTM_DESKTOP_PIDS[@]}" "$RYTM_XVFB_PID" \
        "$RYTM_WESTON_PID"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
        fi
    done
    [ -z "$RYTM_SINK_MODULE" ] || timeout 10 pactl unload-module "$RYTM_SINK_MODULE" 2>/dev/null
    rm -rf "$RYTM_TMP"
}
trap rytm_cleanup EXIT

rytm_fail() {
    echo "FAIL: $*" >&2
    if [ -s "$RYTM_TMP/program.log" ]; then
        echo "--- program output" >&2
        cat "$RYTM_TMP/program.log" >&2
    fi
    exit 1
}

# Skips the test (exit 77) where a tool it needs is not installed; in CI (where CI is
# set) every tool is installed, so a missing one fails the run rather than letting it
# pass without testing anything. A tool that is there but does not work always fails.
rytm_skip() {
    [ -n "${CI:-}" ] && rytm_fail "$* (a missing tool fails in CI)"
    echo "SKIP: $*" >&2
    exit 77
}

rytm_need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || rytm_skip "$tool is not installed"
    done
}

# A display number nobody uses: no socket and no lock file.
rytm_free_display() {
    local n
    for n in $(seq 90 190); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            echo "$n"
            return 0
        fi
    done
    return 1
}

# Starts Xvfb (24 bits, 1024 x 768 unless a size is given) at the given dpi and
# tells Xft the same dpi, which is what the toolkit reads as the screen's logical
# resolution. The server takes a free display number itself and writes it down once it
# listens: a number looked up first could be taken by another test starting at the same
# moment, and the two would share one server, each getting the other's keys and clicks.
rytm_start_xvfb() {
    local dpi=$1 size=${2:-1024x768} n i
    rytm_need Xvfb xrdb
    : >"$RYTM_TMP/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -noreset -nolisten tcp \
        3>"$RYTM_TMP/display" >"$RYTM_TMP/xvfb.log" 2>&1 &
    RYTM_XVFB_PID=$!
    for i in $(seq 1 100); do
        if read -r n <"$RYTM_TMP/display" && [ -n "$n" ]; then
            export DISPLAY=":$n"
            xrdb -query >/dev/null 2>&1 || break
            echo "Xft.dpi: $dpi" | xrdb -merge
            unset QT_QPA_PLATFORM
            return 0
        fi
        kill -0 "$RYTM_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    rytm_fail "Xvfb did not start: $(cat "$RYTM_TMP/xvfb.log")"
}

# Starts Debian's weston with its headless back end, one output of the given size in
# device pixels at the given scale, and makes the program a Wayland client of it: its own
# runtime folder and socket, no X display. With "x11" as the third word weston runs in a
# window of the X display started before (rytm_start_xvfb) instead, which takes input:
# xdotool's clicks and keys on that display reach the program through weston, and the
# display keeps its DISPLAY for them while the program is told to use Wayland.
rytm_start_weston() {
    local scale=$1 size=${2:-1024x768} backend=${3:-headless} i
    rytm_need weston
    export XDG_RUNTIME_DIR=$RYTM_TMP/runtime
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    local socket=rytm-wayland-$$ width=${size%x*} height=${size#*x}
    if [ "$backend" = x11 ]; then
        # This back end takes the output's size in logical pixels.
        width=$((width / scale)) height=$((height / scale))
    fi
    # No panel: its terminal launcher stands where the tests park the pointer (0, 0), and
    # a click that reached weston there opened a terminal over the game.
    printf '[shell]\npanel-position=none\n' >"$RYTM_TMP/weston.ini"
    weston --config="$RYTM_TMP/weston.ini" --backend="$backend-backend.so" --use-pixman --width="$width" \
        --height="$height" --scale="$scale" --socket="$socket" --idle-time=0 --debug >"$RYTM_TMP/weston.log" 2>&1 &
    RYTM_WESTON_PID=$!
    for i in $(seq 1 100); do
        if [ -S "$XDG_RUNTIME_DIR/$socket" ]; then
            export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
            [ "$backend" = x11 ] || unset DISPLAY
            return 0
        fi
        kill -0 "$RYTM_WESTON_PID" 2>/dev/null || break
        sleep 0.1
    done
    rytm_fail "weston did not start: $(cat "$RYTM_TMP/weston.log")"
}

rytm_stop_weston() {
    kill "$RYTM_WESTON_PID" 2>/dev/null
    wait "$RYTM_WESTON_PID" 2>/dev/null
    RYTM_WESTON_PID=
}

# Starts the program from a scratch working folder, so that it must find its data
# beside its own executable.
rytm_start_program() {
    local program=$1
    shift
    (cd "$RYTM_TMP" && exec "$program" "$@") >"$RYTM_TMP/program.log" 2>&1 &
    RYTM_PROGRAM_PID=$!
}

# Waits until the program ends and puts its exit code in RYTM_EXIT_CODE; fails
# after the timeout in seconds. Call it directly, not in $( ): only this shell can
# wait for the program.
rytm_wait_exit() {
    local timeout=$1 i
    for i in $(seq 1 $((timeout * 10))); do
        if ! kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null; then
            wait "$RYTM_PROGRAM_PID"
            RYTM_EXIT_CODE=$?
            RYTM_PROGRAM_PID=
            return 0
        fi
        sleep 0.1
    done
    rytm_fail "the program did not end within ${timeout} s"
}

# The visible window whose name matches the pattern and whose size is WxH (or any
# size), once it is there; fails after the timeout in seconds.
rytm_wait_window() {
    local pattern=$1 size=$2 timeout=$3 i id
    for i in $(seq 1 $((timeout * 10))); do
        id=$(rytm_find_window "$pattern" "$size") && { echo "$id"; return 0; }
        sleep 0.1
    done
    rytm_fail "no visible window '$pattern' of size $size within ${timeout} s"
}

# The first visible window that matches now; status 1 when there is none.
rytm_find_window() {
    local pattern=$1 size=$2 id
    for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
        if [ "$size" = any ] || [ "$(rytm_window_size "$id")" = "$size" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

rytm_window_size() {
    local WIDTH= HEIGHT=
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
    echo "${WIDTH}x${HEIGHT}"
}

# The XWD dump of one window: a header of big-endian 32-bit words, the colour map,
# then the pixels in the server's byte order. Its layout is kept in RYTM_XWD_*.
rytm_grab() {
    local id=$1 file=$2 words
    xwd -silent -id "$id" >"$file" || rytm_fail "xwd could not grab window $id"
    read -r -a words < <(od -An -v -tu4 --endian=big -N80 "$file" | tr -s ' \n' ' ')
    RYTM_XWD_FILE=$file
    RYTM_XWD_ORDER=${words[7]}
    RYTM_XWD_STRIDE=${words[12]}
    RYTM_XWD_PIXELS=$((words[0] + words[19] * 12))
    [ "${words[11]}" = 32 ] || rytm_fail "expected 32 bits per pixel, got ${words[11]}"
}

# The colours of row y of the last dump from x0 to x1 (inclusive) in steps, as
# RRGGBB, one a line; one read for the whole row.
rytm_dump_row() {
    local y=$1 x0=$2 step=$3 x1=$4 bytes x i
    read -r -a bytes < <(od -An -v -tu1 -j $((RYTM_XWD_PIXELS + y * RYTM_XWD_STRIDE + x0 * 4)) \
        -N $(((x1 - x0 + 1) * 4)) "$RYTM_XWD_FILE" | tr -s ' \n' ' ')
    for ((x = x0; x <= x1; x += step)); do
        i=$(((x - x0) * 4))
        if [ "$RYTM_XWD_ORDER" = 0 ]; then
            printf '%02X%02X%02X\n' "${bytes[i + 2]}" "${bytes[i + 1]}" "${bytes[i]}"
        else
            printf '%02X%02X%02X\n' "${bytes[i + 1]}" "${bytes[i + 2]}" "${bytes[i + 3]}"
        fi
    done
}

# The colour at (x, y) of a window now, as RRGGBB.
rytm_pixel() {
    local id=$1 x=$2 y=$3
    rytm_grab "$id" "$RYTM_TMP/pixel.xwd"
    rytm_dump_row "$y" "$x" 1 "$x"
}

# Waits until the pixel at (x, y) of a window is (how=is) or is no longer (how=not)
# the colour RRGGBB; status 1 after the timeout in seconds. A loaded machine may
# take a while to repaint after a click, so screen checks poll rather than sleep.
rytm_wait_pixel() {
    local id=$1 x=$2 y=$3 how=$4 colour=$5 timeout=${6:-10} i now
    for i in $(seq 1 $((timeout * 10))); do
        now=$(rytm_pixel "$id" "$x" "$y")
        if [ "$how" = is ] && [ "$now" = "$colour" ]; then return 0; fi
        if [ "$how" = not ] && [ "$now" != "$colour" ]; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Where a point (x, y) of the window's laid-out 794 x 570 client area stands on a
# W x H screen in full screen: the scale is the smaller of the two ratios, the content
# centred in the screen's size at that scale. Prints x y.
rytm_full_screen_point() {
    awk -v w="$1" -v h="$2" -v x="$3" -v y="$4" 'BEGIN {
        f = w / 794 < h / 570 ? w / 794 : h / 570
        ox = int((int(w / f + 0.5) - 794) / 2); oy = int((int(h / f + 0.5) - 570) / 2)
        printf "%d %d\n", (x + ox) * f, (y + oy) * f }'
}

# Polls a command for up to 10 s; status 1 when it never succeeds.
rytm_until() {
    local i
    for i in $(seq 1 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# x y width height of a window's client area on the screen.
rytm_client_geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }'
}

# Whether the window manager holds the window in its full-screen state.
rytm_full_state() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }

# A pixel of the whole screen as RRGGBB, read by ImageMagick: with the game at 2x the
# server dumps 24 bits per pixel, which rytm_grab's reader does not read.
rytm_screen_pixel() {
    xwd -silent -root | convert xwd:- -format "%[hex:p{$1,$2}]" info: 2>/dev/null | cut -c1-6
}
rytm_screen_pixel_is() { [ "$(rytm_screen_pixel "$1" "$2")" = "$3" ]; }

# How many pixels of a picture file are of one colour (#RRGGBB), within an area of it
# (WxH+X+Y) when one is given.
rytm_colour_pixels() {
    # Without the alpha channel (weston 14's screenshots have one), which the mean
    # would count as a quarter of every pixel.
    convert "$1" -alpha off ${3:+-crop "$3" +repage} -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(mean*w*h)]' info:
}

# The box that holds every pixel of one colour (#RRGGBB) in a picture file, within an
# area of it (WxH+X+Y) when one is given: x y width height, nothing when there is none.
rytm_colour_box() {
    convert "$1" -alpha off ${3:+-crop "$3" +repage} -fill black +opaque "$2" -fill white -opaque "$2" -trim \
        -format '%X %Y %w %h' info: 2>/dev/null | tr -d +
}

# Weston's screenshot of all its outputs, into a file (weston runs with --debug, which
# offers the screenshooter). The shooter waits for the outputs' next frame, and one that
# never comes is given up after a while and asked again; no screenshot at all fails.
rytm_weston_screenshot() {
    local i
    for i in 1 2 3; do
        rm -f "$RYTM_TMP"/wayland-screenshot*.png
        (cd "$RYTM_TMP" && timeout 10 weston-screenshooter >/dev/null 2>&1)
        mv "$(ls "$RYTM_TMP"/wayland-screenshot*.png 2>/dev/null | head -n 1)" "$1" 2>/dev/null && return 0
    done
    rytm_fail "weston wrote no screenshot: $(tail -n 5 "$RYTM_TMP/weston.log")"
}

# A desktop on the display started last: openbox, a window manager that follows the
# desktop conventions, and tint2, a panel at the bottom of the screen.
rytm_start_desktop() {
    rytm_need openbox tint2 wmctrl xdotool
    openbox --sm-disable >"$RYTM_TMP/openbox.log" 2>&1 &
    RYTM_DESKTOP_PIDS=($!)
    tint2 >"$RYTM_TMP/tint2.log" 2>&1 &
    RYTM_DESKTOP_PIDS+=($!)
    rytm_until wmctrl -m >/dev/null 2>&1 || rytm_fail "openbox did not start: $(cat "$RYTM_TMP/openbox.log")"
    rytm_until xdotool search --onlyvisible --class tint2 >/dev/null \
        || rytm_fail "tint2 did not start: $(cat "$RYTM_TMP/tint2.log")"
}

# Stops the program, the desktop and the X server, for a test that starts them again.
rytm_stop_all() {
    local pid
    for pid in "$RYTM_PROGRAM_PID" "${RYTM_DESKTOP_PIDS[@]}" "$RYTM_XVFB_PID"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    RYTM_PROGRAM_PID= RYTM_DESKTOP_PIDS=() RYTM_XVFB_PID=
}

# Waits (up to 10 s) until the splash, the 800 x 600 window (or the size given, at another
# scale), has faded away.
rytm_wait_splash_gone() {
    local size=${1:-800x600} i
    for i in $(seq 1 100); do
        rytm_find_window '' "$size" >/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# Starts at-spi2-core's accessibility bus on the session bus, stopped when the test ends
# (skips when it is not installed, fails when it does not start), and turns Qt's bridge to it on for the
# programs started after it. Sets RYTM_ATSPI_PID.
rytm_start_atspi() {
    local launcher=/usr/libexec/at-spi-bus-launcher bus= _
    [ -x "$launcher" ] || rytm_skip "at-spi2-core is not installed"
    "$launcher" --launch-immediately >"$RYTM_TMP/at-spi.log" 2>&1 &
    RYTM_ATSPI_PID=$!
    trap 'kill "$RYTM_ATSPI_PID" 2>/dev/null; wait "$RYTM_ATSPI_PID" 2>/dev/null; rytm_cleanup' EXIT
    for _ in $(seq 1 50); do
        bus=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null \
            | sed -n 's/^ *string "\(.*\)"$/\1/p')
        [ -n "$bus" ] && break
        sleep 0.1
    done
    [ -n "$bus" ] || rytm_fail "the AT-SPI bus did not start: $(cat "$RYTM_TMP/at-spi.log")"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# How much of a picture is finer than its 2 x 2 blocks: the mean squared difference from
# the picture with each block averaged (0..1).
rytm_detail() {
    convert "$1" -scale 50% -scale 200% "$1.blocks.png"
    compare -metric MSE "$1" "$1.blocks.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

# Fails unless a picture drawn at 2x carries detail below a logical pixel that the same
# picture drawn at 1x and enlarged does not (more than twice as much): what, 2x, 1x.
rytm_sharper_than_enlarged() {
    local what=$1 native enlarged
    convert "$3" -filter Triangle -resize 200% "$3.enlarged.png" || rytm_fail "cannot enlarge $3"
    native=$(rytm_detail "$2")
    enlarged=$(rytm_detail "$3.enlarged.png")
    echo "$what: detail below a logical pixel $native drawn at 2x, $enlarged enlarged from 1x"
    awk -v a="$native" -v b="$enlarged" 'BEGIN { exit !(a > 2 * b) }' \
        || rytm_fail "$what at 2x is not sharper than at 1x enlarged ($native against $enlarged)"
}

# The program's accessible tree as a screen reader reads it over AT-SPI: `reader` runs
# screen_reader.py (its commands are listed there). Skips the test where python3-pyatspi
# is missing.
rytm_need_reader() {
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || rytm_skip "python3-pyatspi is not installed"
}
reader() { timeout 60 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/screen_reader.py" "$@"; }

# Starts the program on a 96 dpi screen and brings the game into sight: the main window
# up, the splash faded and the rules clicked away (the dark count bar of the game panel
# then shows at 400, 350). Sets RYTM_MAIN to the main window.
rytm_open_game() {
    rytm_start_xvfb 96
    rytm_start_program "$1"
    RYTM_MAIN=$(rytm_wait_window '^Rytmownik$' 794x570 20) || exit 1
    rytm_wait_splash_gone || rytm_fail "the splash stays up"
    xdotool mousemove --window "$RYTM_MAIN" 400 300 click 1
    rytm_wait_pixel "$RYTM_MAIN" 400 350 is 611F1F 10 || rytm_fail "the rules did not go away"
}

# A null sink of the test's own on the sound server, which the programs started after it
# play into (PULSE_SINK), so that a recording hears them alone; unloaded when the test
# ends. Skips where no server answers (scripts/test starts one).
RYTM_RECORD_RATE=8000
rytm_start_sink() {
    rytm_need pactl parec
    timeout 10 pactl info >/dev/null 2>&1 || rytm_skip "no PulseAudio server answers"
    RYTM_SINK=rytm_screen_$$
    RYTM_SINK_MODULE=$(timeout 10 pactl load-module module-null-sink sink_name="$RYTM_SINK" \
        rate=$RYTM_RECORD_RATE channels=1) || rytm_fail "the sound server loads no null sink"
    export PULSE_SINK=$RYTM_SINK
}

# Records the sink's monitor until rytm_record_stop, into $RYTM_TMP/heard.raw; returns
# once samples come (the monitor starts handing them out only after a while).
# RYTM_RECORD_FROM is the sample the sounds are timed from: the moment it returns.
rytm_record_start() {
    local i size=0
    parec --device="$RYTM_SINK.monitor" --raw --format=s16le --rate=$RYTM_RECORD_RATE --channels=1 \
        --latency-msec=10 >"$RYTM_TMP/heard.raw" 2>"$RYTM_TMP/parec.log" &
    RYTM_RECORDER_PID=$!
    for i in $(seq 1 100); do
        size=$(stat -c %s "$RYTM_TMP/heard.raw")
        [ "$size" -gt 0 ] && break
        kill -0 "$RYTM_RECORDER_PID" 2>/dev/null || rytm_fail "parec does not record: $(cat "$RYTM_TMP/parec.log")"
        sleep 0.05
    done
    [ "$size" -gt 0 ] || rytm_fail "the sink's monitor hands out no samples"
    RYTM_RECORD_FROM=$((size / 2))
}

rytm_record_stop() {
    kill "$RYTM_RECORDER_PID" 2>/dev/null
    wait "$RYTM_RECORDER_PID" 2>/dev/null
    RYTM_RECORDER_PID=
}

# The sounds of the last recording, one a line: its start in seconds from
# RYTM_RECORD_FROM and the file of the program's sound folder it is (sounds_heard.py).
rytm_sounds_heard() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/sounds_heard.py" "$RYTM_TMP/heard.raw" $RYTM_RECORD_RATE \
        "$1" "$RYTM_RECORD_FROM"
}
