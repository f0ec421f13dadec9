#!/usr/bin/env bash
# Runs the test suite with pictures: every window test saves what it drives as PNG files in
# the directory given (default /tmp/shots), named <activity>_<moment>_z<zoom>.png.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
dir="$(realpath -m "${1:-/tmp/shots}")"
"$top/scripts/setup.sh" -DQUORVIL_TESTS=ON >/dev/null
mkdir -p "$dir"
cd "$top/build"
QUORVIL_SHOTS="$dir" QT_QPA_PLATFORM=offscreen ctest --parallel "${JOBS:-$(nproc 2>/dev/null || echo 2)}" \
    --output-on-failure -R 'Window|Pictures|Shots'
echo "Pictures in $dir"
