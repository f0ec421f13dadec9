#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the pictures of every window (as scripts/shots.sh does) and compares them pixel by pixel
# with pictures taken earlier:
#   scripts/compare_shots.sh <earlier-pictures> [<new-pictures, default /tmp/shots-now>]
# Every picture of the earlier directory must be there again, the same size, every pixel equal.
# The new pictures' folder is emptied first, so it must be one this script made (it leaves a
# mark in it) or not exist yet: any other folder is refused and left as it is.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/build_folders.sh"
before="$(realpath -m "${1:?usage: compare_shots.sh <earlier-pictures> [<new-pictures>]}")"
after="$(realpath -m "${2:-/tmp/shots-now}")"
mark=.made-by-compare-shots
if [ "$after" = "$before" ]; then
    echo "compare_shots.sh: the new pictures' folder is the earlier one: $after" >&2
    exit 2
fi
if [ -e "$after" ] || [ -L "$after" ]; then
    if [ -L "$after" ] || [ ! -d "$after" ] || [ ! -f "$after/$mark" ]; then
        echo "compare_shots.sh: $after was not made by this script; name a new folder" >&2
        exit 2
    fi
    rm -rf "$after"
fi
mkdir -p "$after"
touch "$after/$mark"
"$top/scripts/shots.sh" "$after" >/dev/null || { echo "the window tests failed"; exit 1; }
QT_QPA_PLATFORM=offscreen "$test_build/tests/compare_pictures" "$before" "$after"
