#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds benchmark programs and runs them one after another; each prints its own figures:
#   bench/run.sh [-B <build dir>] <target>...
# The build directory is -B's, else $BUILD_DIR, else build/ (scripts/run.sh's, configured as it
# configures it); JOBS compile jobs at once, else one a core.
# The programs run under the offscreen platform (those that draw need one; the rest ignore it).
# The benchmarks and what they print are listed in the README ("For developers").
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/build_folders.sh"
build="${BUILD_DIR:-$user_build}"
if [ "${1:-}" = -B ]; then
    build="$(realpath -m "${2:?-B needs a build directory}")"
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: bench/run.sh [-B <build dir>] <target>..." >&2; exit 2; }
if [ "$build" = "$user_build" ]; then
    "$top/scripts/setup.sh" --configure-only "$build" "${user_options[@]}" >/dev/null
else
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target "$@" --parallel "$jobs" >/dev/null
for target in "$@"; do
    QT_QPA_PLATFORM=offscreen "$build/bench/$target"
done
