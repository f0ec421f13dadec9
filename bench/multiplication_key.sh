#!/usr/bin/env bash
# Builds and runs the multiplication tutor's key benchmark: the slowest key of 99999 x 99999
# with Solution Help on (judged and its step drawn) as a share of a 16 ms frame.
# Build directory: $1, else build/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target multiplication_key -j6 >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/multiplication_key"
