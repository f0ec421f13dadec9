#!/usr/bin/env bash
# Builds the settings-file fuzzer with clang and runs it for a time (seconds, default 60) in a
# number of processes (default 1), from the seed corpus of real settings files; any crash, hang
# or sanitizer report stops it with the input that caused it, in fuzz/findings/.
#   fuzz/run.sh 900 6    # fifteen minutes on six cores
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds=${1:-60}
processes=${2:-1}
need=()
for p in clang libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${need[@]}"
fi
build="$here/../build-fuzz"
CXX=clang++ cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
mkdir -p "$here/findings" "$build/corpus"
cd "$here/findings"
fork=()
if [ "$processes" -gt 1 ]; then fork=(-fork="$processes"); fi
"$build/settings_fuzz" "${fork[@]}" -max_total_time="$seconds" -timeout=5 -max_len=4096 \
    -print_final_stats=1 "$build/corpus" "$here/corpus"
