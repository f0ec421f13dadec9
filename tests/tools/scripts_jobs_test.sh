#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every script that builds or runs tests takes JOBS as its number of jobs, and installs what it
# needs first (scripts/setup.sh's packages). The scripts run on a copy of them, with cmake,
# ctest and dpkg-query replaced by fakes that write down how they were called.
#   scripts_jobs_test.sh <top of the tree>
set -euo pipefail
source_top=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/top" "$dir/fakes"
cp -r "$source_top/scripts" "$source_top/bench" "$source_top/fuzz" "$dir/top/"
log="$dir/calls"
cat >"$dir/fakes/cmake" <<'FAKE'
#!/usr/bin/env bash
echo "cmake $*" >>"$FAKE_LOG"
# Configuring makes the build folder; building makes each target a program that does nothing.
while [ $# -gt 0 ]; do
    case "$1" in
    -B) mkdir -p "$2" ;;
    --build) build=$2 ;;
    --target)
        shift
        while [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; do
            for folder in bench fuzz; do
                mkdir -p "$build/$folder" && printf '#!/bin/sh\n' >"$build/$folder/$1"
                chmod +x "$build/$folder/$1"
            done
            shift
        done
        continue ;;
    esac
    shift
done
FAKE
printf '#!/bin/sh\necho "ctest $*" >>"$FAKE_LOG"\n' >"$dir/fakes/ctest"
printf '#!/bin/sh\necho "dpkg-query $*" >>"$FAKE_LOG"\necho "install ok installed"\n' \
    >"$dir/fakes/dpkg-query"
chmod +x "$dir/fakes/"*
export PATH="$dir/fakes:$PATH" FAKE_LOG="$log" JOBS=3

failed=0
for script in scripts/test.sh scripts/test_sanitized.sh scripts/shots.sh "bench/run.sh lever_tick" \
    "fuzz/run.sh --runs 1"; do
    : >"$log"
    (cd "$dir/top" && eval "$script") >/dev/null 2>&1 || {
        echo "$script failed"
        failed=1
    }
    if ! grep -q '^dpkg-query .*cmake' "$log"; then
        echo "$script: installs nothing first"
        failed=1
    fi
    while IFS= read -r call; do
        case "$call" in
        "cmake "*--build* | "ctest "*)
            if [[ "$call" != *"--parallel 3"* ]]; then
                echo "$script: $call (not JOBS=3)"
                failed=1
            fi ;;
        esac
    done <"$log"
    if ! grep -q -e '^cmake .*--build' -e '^ctest ' "$log"; then
        echo "$script: neither builds nor runs tests"
        failed=1
    fi
done
exit "$failed"
