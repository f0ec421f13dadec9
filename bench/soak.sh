#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Soak: every activity's window opened and closed through the menu ROUNDS times (default 1000)
# in one process, with the real sound, clock and help; prints the resident memory as it goes and
# the peak, and fails when the end is more than 5 % above round 10. Runs under Xvfb when it is
# installed, else on the offscreen platform. Build directory: $1, else build/ (scripts/run.sh's);
# JOBS compile jobs at once, else one a core.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/build_folders.sh"
build="$(realpath -m "${1:-$user_build}")"
rounds="${ROUNDS:-1000}"
if [ "$build" = "$user_build" ]; then
    "$top/scripts/setup.sh" --configure-only "$build" "${user_options[@]}" >/dev/null
else
    cmake -S "$top" -B "$build" >/dev/null
fi
cmake --build "$build" --target soak --parallel "$jobs" >/dev/null
if command -v xvfb-run >/dev/null; then
    unset QT_QPA_PLATFORM
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/soak" "$rounds" 2> >(grep -v 'raise()' >&2)
fi
QT_QPA_PLATFORM=offscreen exec "$build/bench/soak" "$rounds" 2> >(grep -v 'raise()' >&2)
