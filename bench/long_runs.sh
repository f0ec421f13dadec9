#!/usr/bin/env bash
# Long runs of every model (an hour of the water wheel and of the pendulum, a thousand lander
# flights and flash-card problems, ten thousand problems of every tutor and circuit solves on
# random boards): prints for each its figures, whether every value stayed finite and whether
# memory stayed flat (the end within 5 % of a tenth of the way in). Build directory: $1, else
# build/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" --target long_runs -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
exec "$build/bench/long_runs" 2> >(grep -v XDG_RUNTIME_DIR >&2)
