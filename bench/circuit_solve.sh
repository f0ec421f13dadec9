#!/usr/bin/env bash
# Builds and runs the circuit solver benchmark: the time of one solve, as a share of a 16 ms
# frame. Build directory: $1, else build/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target circuit_solve -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
"$build/bench/circuit_solve"
