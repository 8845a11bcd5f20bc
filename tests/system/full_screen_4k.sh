#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The classroom screen on a 4K touch monitor: the full-screen test at 3840 x 2160, at 200 %.
# Usage: full_screen_4k.sh <path-to-rytmownik> <build-dir>
exec bash "$(dirname "$0")/full_screen.sh" "$1" "$2" 3840x2160 192
