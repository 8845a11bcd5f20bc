#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With no sound server at all, sound requests must return at once, silently.
# Usage: sound_without_server.sh <rytmownik> <build-dir>
set -euo pipefail
build=$2
tests=$build/bin/rytmownik_tests
[ -x "$tests" ] || { echo "no $tests"; exit 77; }
no_server=$(mktemp -d)
trap 'rm -rf "$no_server"' EXIT
# A server address where nothing listens (and no runtime folder to find one in).
PULSE_SERVER="unix:$no_server/none" XDG_RUNTIME_DIR="$no_server" QT_QPA_PLATFORM=offscreen \
    timeout 60 "$tests" --gtest_filter='SoundPlayer.*'
