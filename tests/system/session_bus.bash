# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced first by a screen test that needs a D-Bus session bus of its own, for the AT-SPI
# bus that runs on it: runs the test again, with its arguments, under dbus-run-session.
# Skips it (exit 77) where dbus-run-session is not installed, unless in CI (CI set); fails
# where the bus does not start. Source xvfb.bash after it.
if [ -z "${RYTM_SESSION_BUS:-}" ]; then
    if ! command -v dbus-run-session >/dev/null; then
        [ -n "${CI:-}" ] && { echo "FAIL: dbus-run-session is not installed (a missing tool fails in CI)" >&2; exit 1; }
        echo "SKIP: dbus-run-session is not installed" >&2
        exit 77
    fi
    dbus-run-session -- true 2>/dev/null || { echo "FAIL: no D-Bus session bus can start" >&2; exit 1; }
    RYTM_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
