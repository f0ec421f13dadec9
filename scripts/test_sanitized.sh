#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvil with its tests under AddressSanitizer and UndefinedBehaviorSanitizer (in
# build-sanitize/) and runs the whole suite that way: a use after free, a leak or undefined
# behaviour fails the test that caused it. Optimised lightly, so that it builds and runs quickly
# on a small machine. Installs what is missing first (scripts/setup.sh); JOBS compile jobs and
# tests at once, else one a core.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/build_folders.sh"
"$top/scripts/setup.sh" "$top/build-sanitize" -DQUORVIL_TESTS=ON -DQUORVIL_SANITIZE=ON \
    -DQUORVIL_WERROR=OFF -DQUORVIL_FUZZ=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1"
cd "$top/build-sanitize"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" --timeout 900
