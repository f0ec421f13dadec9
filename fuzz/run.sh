#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the settings-file fuzzer with clang (the main project with -DQUORVIL_FUZZ=ON, in
# build-fuzz/; scripts/setup.sh installs clang) and runs it from the seed corpus of real settings
# files; any crash, hang or sanitizer report stops it with the input that caused it, in
# fuzz/findings/. JOBS compile jobs at once, else one a core.
#   fuzz/run.sh [seconds, default 60] [processes, default 1]
#   fuzz/run.sh 900 6        # fifteen minutes on six cores; what it finds is kept in build-fuzz/
#   fuzz/run.sh --runs 5000  # exactly that many inputs from a fixed seed, one process, the seed
#                            # corpus left as it is (CI)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/.." && pwd)"
source "$top/scripts/build_folders.sh"
runs=""
if [ "${1:-}" = --runs ]; then
    runs="${2:?--runs needs a number of inputs}"
    shift 2
fi
seconds=${1:-60}
processes=${2:-1}
build="$top/build-fuzz"
"$top/scripts/setup.sh" --configure-only "$build" -DCMAKE_CXX_COMPILER=clang++ -DQUORVIL_FUZZ=ON \
    -DQUORVIL_TESTS=OFF -DQUORVIL_WERROR=ON -DQUORVIL_SANITIZE=OFF >/dev/null
cmake --build "$build" --target settings_fuzz --parallel "$jobs" >/dev/null
mkdir -p "$here/findings"
cd "$here/findings"
if [ -n "$runs" ]; then
    # New inputs go to a corpus folder of this run alone.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    "$build/fuzz/settings_fuzz" -runs="$runs" -seed=1 -timeout=5 -max_len=4096 \
        -print_final_stats=1 "$scratch" "$here/corpus"
    exit
fi
mkdir -p "$build/corpus"
fork=()
if [ "$processes" -gt 1 ]; then fork=(-fork="$processes"); fi
"$build/fuzz/settings_fuzz" "${fork[@]}" -max_total_time="$seconds" -timeout=5 -max_len=4096 \
    -print_final_stats=1 "$build/corpus" "$here/corpus"
