# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced first by a screen test that needs a D-Bus session bus of its own, for the AT-SPI
# bus that runs on it: runs the test again, with its arguments, under dbus-run-session, or
# skips it (exit 77) where no bus can start. Source xvfb.bash after it.
if [ -z "${RYTM_SESSION_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed" >&2; exit 77; }
    dbus-run-session -- true 2>/dev/null || { echo "SKIP: no D-Bus session bus can start" >&2; exit 77; }
    RYTM_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
