#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up in instructions, which do not depend on the machine's load: runs quorvil and the
# minimal Qt Widgets window under callgrind on an X server of their own (Xvfb) for a few seconds
# and counts the instructions each executed (before main included); for quorvil without what
# waits for its first frame (MenuWindow::firstFrameShown: the menu's picture and the icon).
# Prints both counts and their ratio. Needs valgrind and xvfb; build directory: $BUILD_DIR, else
# build/ (scripts/run.sh's); JOBS compile jobs at once, else one a core.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/build_folders.sh"
build=$(realpath -m "${BUILD_DIR:-$user_build}")
seconds=${SECONDS_EACH:-10}
cmake --build "$build" --target quorvil minimal_window --parallel "$jobs" >/dev/null

workdir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$workdir/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$workdir"' EXIT
for _ in $(seq 200); do [ -s "$workdir/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$workdir/display")"
unset QT_QPA_PLATFORM

# count <name> <binary> [function left out]: the instructions of the program's own process
count() {
    local name=$1 bin=$2 without=${3:-}
    (cd "$workdir" && timeout -s TERM "$seconds" valgrind --tool=callgrind \
        --callgrind-out-file="$workdir/$name.%p.cg" "$bin" >/dev/null 2>&1) || true
    # A process the program forks starts from a copy of its counts: the largest file is its own.
    local file total left=0
    file=$(ls -S "$workdir/$name".*.cg | head -n1)
    total=$(callgrind_annotate "$file" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
    if [ -n "$without" ]; then
        left=$(callgrind_annotate --inclusive=yes "$file" 2>/dev/null |
            awk -v f="$without" 'index($0, f) && /\[/ {gsub(",", "", $1); print $1; exit}')
    fi
    echo $((total - ${left:-0}))
}

minimal=$(count minimal "$build/bench/minimal_window")
quorvil=$(count quorvil "$build/shell/quorvil" "MenuWindow::firstFrameShown()")
printf '%-10s %16s\n' "" "instructions"
printf '%-10s %16s\n' minimal "$minimal" quorvil "$quorvil"
awk -v a="$quorvil" -v b="$minimal" 'BEGIN { printf "ratio      %16.2f\n", a / b }'
