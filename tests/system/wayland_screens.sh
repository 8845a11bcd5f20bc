#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a Wayland client of Debian's weston with two outputs side by side
# (its X11 back end in Xvfb): screen0 of 1024 x 768 at scale 1, the first and primary,
# and screen1 of 1024 x 768 logical pixels at scale 2. Weston puts a new window on the
# output under the pointer. Started on screen1, the window is drawn at 2, not at the
# primary output's 1; started on screen0, at 1, its rules page pixel for pixel the
# shipped picture. On either, full screen fills that output at its scale, and F11 gives
# the window back as it was. (A window dragged by its title bar from screen1 onto
# screen0 is not told so: weston 10 sends the surface an enter for screen0 but no leave
# for screen1, and Qt keeps reporting the output entered first. A move between screens
# is tested under X11, in screen_changes.sh and the ScreenChanges unit test.)
# Usage: wayland_screens.sh <path-to-rytmownik> <build-dir>
program=$1
source "$(dirname "$0")/xvfb.bash"
rytm_need Xvfb weston weston-screenshooter xdotool xwininfo convert compare
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 \
    || rytm_skip "Qt's Wayland plugin (qt6-wayland) is not installed"

here=$(cd "$(dirname "$0")" && pwd)
help_picture=$here/../../assets/art/help.png
[ -f "$help_picture" ] || rytm_fail "no shipped rules page at $help_picture"

# The outputs in the screenshot (device pixels): screen0 first, screen1 to its right.
screen0="1024x768+0+0"
screen1="2048x1536+1024+0"
# Device pixels of the rules page's header in the menu colour at scale 1 (the page's
# width less the logo, by the header's height); at a scale s there are about s * s times
# as many.
header_colour="#E8E0C6"
header_pixels=$((795 * 63 - 220 * 59))
# Full screen on 1024 x 768 device pixels fits the 794 x 570 window at 1024 / 794, on
# 2048 x 1536 at 2048 / 794: in hundredths, squared, the share of the header pixels.
full_share_screen0=$((129 * 129))
full_share_screen1=$((258 * 258))
# A piece of the rules page with text and pictures: its size, and its place from the
# page's top-left corner.
piece_size=500x300 piece_x=40 piece_y=70

# The X screen holds weston's two windows side by side, with room to spare: its last pixel
# lies outside both, where the pointer can leave them.
x_width=3200 x_height=1600
rytm_start_xvfb 96 "${x_width}x${x_height}"
export XDG_RUNTIME_DIR=$RYTM_TMP/runtime
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
socket=rytm-wayland-$$
# No panel: its launcher would stand where the pointer goes. The backgrounds in a colour
# of their own, to be seen when they are up.
background_colour=3C6E9A
cat >"$RYTM_TMP/weston.ini" <<EOF
[shell]
panel-position=none
background-color=0xff$background_colour
[output]
name=screen0
mode=1024x768
scale=1
[output]
name=screen1
mode=1024x768
scale=2
EOF
# --debug: the screenshooter protocol is offered only with it.
weston --config="$RYTM_TMP/weston.ini" --backend=x11-backend.so --use-pixman --output-count=2 \
    --socket="$socket" --idle-time=0 --debug >"$RYTM_TMP/weston.log" 2>&1 &
RYTM_WESTON_PID=$!
rytm_until [ -S "$XDG_RUNTIME_DIR/$socket" ] || rytm_fail "weston did not start: $(cat "$RYTM_TMP/weston.log")"
# Weston's two windows lie over each other at (0, 0): screen1's goes to the right.
for _ in $(seq 1 50); do
    screen1_window=$(xwininfo -root -children | awk '/Weston Compositor - screen1/ { print $1 }')
    [ -n "$screen1_window" ] && break
    sleep 0.1
done
[ -n "$screen1_window" ] || rytm_fail "weston made no window for screen1"
xdotool windowmove "$screen1_window" 1024 0
at_right() { [ "$(rytm_client_geometry "$screen1_window" | cut -d' ' -f1-2)" = "1024 0" ]; }
rytm_until at_right || rytm_fail "weston's window for screen1 did not move to the right"
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland

shot=$RYTM_TMP/shot.png
# Weston's screenshot of both outputs, in $shot.
screenshot() { rytm_weston_screenshot "$shot"; }
# Pixels of the header colour on an output of the last screenshot.
header_on() {
    rytm_colour_pixels "$shot" "$header_colour" "$1"
}
# Whether the header on an output has about share / 10000 of its pixels at scale 1.
header_is() {
    local got want=$((header_pixels * $2 / 10000))
    got=$(header_on "$1")
    echo "header on $1: $got pixels, about $want expected"
    [ "$got" -ge $((want * 8 / 10)) ] && [ "$got" -le $((want * 12 / 10)) ]
}
# Waits up to 10 s, a screenshot at a time, until a check of the screenshot holds; the
# last one that failed tells what it saw.
until_shown() {
    for _ in $(seq 1 20); do
        screenshot
        "$@" >/dev/null && return 0
        sleep 0.5
    done
    "$@"
}
# Whether the rules page on screen0 is the shipped picture, pixel for pixel: the
# header's top-left corner is the page's.
rules_shipped_on_screen0() {
    local corner x y
    corner=$(convert "$shot" -crop "$screen0" +repage -fill black +opaque "$header_colour" -trim \
        -format '%X %Y' info: 2>/dev/null | tr -d '+')
    read -r x y <<<"$corner"
    convert "$shot" -crop "$piece_size+$((x + piece_x))+$((y + piece_y))" +repage "$RYTM_TMP/on_screen.png"
    convert "$help_picture" -crop "$piece_size+$piece_x+$piece_y" +repage "$RYTM_TMP/shipped.png"
    local differ
    differ=$(compare -metric AE "$RYTM_TMP/on_screen.png" "$RYTM_TMP/shipped.png" null: 2>&1)
    echo "rules page on screen0 at ($x, $y): $differ pixels differ from the shipped picture"
    [ "$differ" = 0 ]
}

# Whether the desktop shell's background stands on both outputs. The shell is a client
# that weston starts, and it draws them some time after weston is up; the pointer shows
# over them, with the shape they set.
backgrounds_up() {
    screenshot
    local at
    for at in 1x1+500+700 1x1+2024+1400; do
        [ "$(rytm_colour_pixels "$shot" "#$background_colour" "$at")" = 1 ] || return 1
    done
}
rytm_until backgrounds_up || rytm_fail "the desktop shell drew no background on both outputs"

# Whether weston draws its pointer at a place of the screenshot (device pixels): the
# pointer it places new windows by is where it draws it.
pointer_drawn_at() {
    screenshot
    [ "$(rytm_colour_pixels "$shot" "#$background_colour" "48x48+$1+$2")" -lt $((48 * 48)) ]
}

# Puts the pointer on an output (X's coordinates, which are the screenshot's) and waits
# until weston draws it there. Weston takes the place from X's enter event in its
# output's window, and from there follows motion events only as steps from the last
# place it saw: a step counted from a place it missed puts its pointer somewhere else
# for good. So the pointer first leaves weston's windows for the X screen's last pixel
# and comes in again at the place, each time. Each try is watched for ten
# screenshots, so that a pointer weston never draws fails the test within its time.
pointer_to() {
    local i
    for i in 1 2 3; do
        xdotool mousemove $((x_width - 1)) $((x_height - 1))
        xdotool mousemove "$(($1 + i))" "$2"
        for _ in $(seq 1 10); do
            pointer_drawn_at "$(($1 + i))" "$2" && return 0
            sleep 0.1
        done
    done
    rytm_fail "weston does not draw the pointer at ($1, $2)"
}

# Whether the window on an output is active in a screenshot taken afresh: the title in
# the middle of the toolkit's title bar above the rules page's header is drawn dark then, light grey
# while the compositor has yet to give the window the keyboard. A key sent before that
# is lost.
window_active_on() {
    local output=$1 scale=$2 x y ox oy dark
    screenshot
    read -r x y _ <<<"$(rytm_colour_box "$shot" "$header_colour" "$output")"
    [ -n "$y" ] || return 1
    IFS=+ read -r _ ox oy <<<"$output"
    dark=$(convert "$shot" -alpha off -crop "$((300 * scale))x$((20 * scale))+$((ox + x + 250 * scale))+$((oy + y - 25 * scale))" +repage \
        -colorspace gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:)
    [ "$dark" -gt 0 ]
}

# Starts the game with the pointer on an output and checks it there: drawn as the check
# says, on no other output; once the window has the keyboard, F11 fills the output at its
# scale and F11 again gives the window back as it was. Arguments: the output's name, scale and geometry, the other
# output's geometry, the pointer's x on the output, the header's share in full screen,
# and the check of the window.
game_on_output() {
    local name=$1 scale=$2 output=$3 other=$4 x=$5 full_share=$6
    shift 6
    pointer_to "$x" 700
    rytm_start_program "$program"
    until_shown "$@" \
        || rytm_fail "the window on $name is not drawn at scale $scale ($(header_on "$other") header pixels elsewhere)"
    [ "$(header_on "$other")" = 0 ] || rytm_fail "the rules show beside $name too"
    rytm_until window_active_on "$output" "$scale" || rytm_fail "the window on $name never becomes active"
    xdotool key F11
    until_shown header_is "$output" "$full_share" || rytm_fail "full screen does not fill $name at its scale"
    xdotool key F11
    until_shown "$@" || rytm_fail "F11 did not give the window back at scale $scale"
    kill -0 "$RYTM_PROGRAM_PID" 2>/dev/null || rytm_fail "the program ended by itself"
    kill "$RYTM_PROGRAM_PID"
    wait "$RYTM_PROGRAM_PID" 2>/dev/null
    RYTM_PROGRAM_PID=
}

game_on_output screen1 2 "$screen1" "$screen0" $((1024 + 1000)) "$full_share_screen1" header_is "$screen1" 40000
game_on_output screen0 1 "$screen0" "$screen1" 1000 "$full_share_screen0" rules_shipped_on_screen0
echo "PASS"
