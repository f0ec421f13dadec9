#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/run.sh and scripts/test.sh keep their builds apart: configured one after the other (only
# configured, not built), run.sh's build in build/ has no tests and shows warnings without making
# them errors, and test.sh's in build-test/ keeps its tests and its warnings as errors, whichever
# ran last. Run by CI.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/build_folders.sh"
failed=0

# expect <folder> <cache variable> <value> <whether -Werror is in its compile commands: yes/no>
expect() {
    local folder=$1 variable=$2 want=$3 werror=$4 got has=no
    got=$(sed -n "s/^$variable:[A-Z]*=//p" "$folder/CMakeCache.txt")
    if [ "$got" != "$want" ]; then
        echo "check_build_folders: $variable is '$got' in $folder, not $want" >&2
        failed=1
    fi
    if grep -q -- '-Werror' "$folder/compile_commands.json"; then has=yes; fi
    if [ "$has" != "$werror" ]; then
        echo "check_build_folders: -Werror in $folder's compile commands: $has, not $werror" >&2
        failed=1
    fi
}

check() {
    expect "$user_build" QUORVIL_WERROR OFF no
    expect "$user_build" QUORVIL_TESTS OFF no
    expect "$test_build" QUORVIL_WERROR ON yes
    expect "$test_build" QUORVIL_TESTS ON yes
}

"$top/scripts/test.sh" --configure-only >/dev/null
"$top/scripts/run.sh" --configure-only >/dev/null
check
"$top/scripts/test.sh" --configure-only >/dev/null
check
if [ "$failed" -ne 0 ]; then exit 1; fi
echo "check_build_folders: run.sh's and test.sh's builds are apart"
