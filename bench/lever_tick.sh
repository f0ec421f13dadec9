#!/usr/bin/env bash
# Builds and runs the lever tick benchmark: one tick of the 200 ms step timer (a step, and the
# redraw of the lever at a new whole degree) as a share of its period. Build directory: $1, else
# build/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target lever_tick -j6 >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/lever_tick"
