#!/usr/bin/env bash
# Builds and runs the water-wheel tick benchmark: ten model steps, two drawings of the wheel and
# three chart scrolls, apart and as the window's whole tick, as shares of the 100 ms tick.
# Build directory: $1, else build/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target wheel_tick -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/wheel_tick"
