#!/usr/bin/env bash
# Takes the pictures of every window (as scripts/shots.sh does) and compares them pixel by pixel
# with pictures taken earlier:
#   scripts/compare_shots.sh <earlier-pictures> [<new-pictures, default /tmp/shots-now>]
# Every picture of the earlier directory must be there again, the same size, every pixel equal.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
before="$(realpath -m "${1:?usage: compare_shots.sh <earlier-pictures> [<new-pictures>]}")"
after="$(realpath -m "${2:-/tmp/shots-now}")"
rm -rf "$after"
"$top/scripts/shots.sh" "$after" >/dev/null || { echo "the window tests failed"; exit 1; }
QT_QPA_PLATFORM=offscreen "$top/build/tests/compare_pictures" "$before" "$after"
