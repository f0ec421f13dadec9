#!/usr/bin/env bash
# Builds and runs the moon lander benchmarks: one flight step in the model alone, and with its
# pictures and the window's whole tick, as shares of the 500 ms step period. Build directory:
# $1, else build/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target lander_step lander_frame -j6 >/dev/null
"$build/bench/lander_step"
QT_QPA_PLATFORM=offscreen "$build/bench/lander_frame"
