#!/usr/bin/env bash
# Soak: every activity's window opened and closed through the menu ROUNDS times (default 1000)
# in one process, with the real sound, clock and help; prints the resident memory as it goes and
# the peak, and fails when the end is more than 5 % above round 10. Runs under Xvfb when it is
# installed, else on the offscreen platform. Build directory: $1, else build/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"
rounds="${ROUNDS:-1000}"
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" --target soak -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
if command -v xvfb-run >/dev/null; then
    unset QT_QPA_PLATFORM
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/soak" "$rounds" 2> >(grep -v 'raise()' >&2)
fi
QT_QPA_PLATFORM=offscreen exec "$build/bench/soak" "$rounds" 2> >(grep -v 'raise()' >&2)
