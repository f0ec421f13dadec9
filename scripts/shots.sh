#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test suite with pictures: every window test saves what it drives as PNG files in
# the directory given (default /tmp/shots), named <activity>_<moment>_z<zoom>.png. Builds in
# build-test/, as scripts/test.sh does.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/build_folders.sh"
dir="$(realpath -m "${1:-/tmp/shots}")"
"$top/scripts/setup.sh" "$test_build" "${test_options[@]}" >/dev/null
mkdir -p "$dir"
cd "$test_build"
QUORVIL_SHOTS="$dir" QT_QPA_PLATFORM=offscreen ctest --parallel "$jobs" \
    --output-on-failure -R 'Window|Pictures|Shots'
echo "Pictures in $dir"
