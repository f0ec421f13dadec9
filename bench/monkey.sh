#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Long monkey streams: EVENTS (default 100000) random events at every activity's window, with
# the seeds printed (QUORVIL_MONKEY_SEED=<seed> replays one). Prints the figures of each stream
# and the time taken. Build directory: $1, else build-test/ (scripts/test.sh's; a sanitizer build
# works as well); JOBS compile jobs at once, else one a core.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/build_folders.sh"
build="$(realpath -m "${1:-$test_build}")"
if [ "$build" = "$test_build" ]; then
    "$top/scripts/setup.sh" --configure-only "$build" "${test_options[@]}" >/dev/null
else
    cmake -S "$top" -B "$build" -DQUORVIL_TESTS=ON >/dev/null
fi
cmake --build "$build" --target monkey_tests --parallel "$jobs" >/dev/null
export QT_QPA_PLATFORM=offscreen QUORVIL_MONKEY_EVENTS="${EVENTS:-100000}"
start=$(date +%s)
"$build/tests/monkey/monkey_tests" 2>&1 | grep -v 'raise()\|XDG_RUNTIME_DIR' |
    grep -E 'events|OK|FAILED|Failure|seed|Expected|Which|PASSED'
echo "$QUORVIL_MONKEY_EVENTS events per window in $(($(date +%s) - start)) s"
