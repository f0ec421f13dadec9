#!/usr/bin/env bash
# Takes the pictures of every window (as scripts/shots.sh does) and compares them pixel by pixel
# with pictures taken earlier:
#   scripts/compare_shots.sh <earlier-pictures> [<new-pictures, default /tmp/shots-now>]
# Every picture of the earlier directory must be there again, the same size, every pixel equal.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
before="$(realpath -m "${1:?usage: compare_shots.sh <earlier-pictures> [<new-pictures>]}")"
after="$(realpath -m "${2:-/tmp/shots-now}")"
cd "$top"
cmake -S . -B build -DQUORVIL_TESTS=ON >/dev/null
cmake --build build --parallel 6 >/dev/null
rm -rf "$after"
mkdir -p "$after"
(cd build && QUORVIL_SHOTS="$after" QT_QPA_PLATFORM=offscreen ctest --parallel 4 \
    -R 'Window|Pictures|Shots' >/dev/null) || { echo "the window tests failed"; exit 1; }
QT_QPA_PLATFORM=offscreen build/tests/compare_pictures "$before" "$after"
