#!/usr/bin/env bash
# Builds and runs the pendulum tick benchmark: the cost of one 100 ms tick (two midpoint steps,
# the pendulum picture and both graph segments) as a share of the tick. Build directory: $1,
# else build/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target pendulum_tick -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/pendulum_tick"
