#!/usr/bin/env bash
# Builds Quorvil with its tests under AddressSanitizer and UndefinedBehaviorSanitizer (in
# build-sanitize/) and runs the whole suite that way: a use after free, a leak or undefined
# behaviour fails the test that caused it. Optimised lightly, so that it builds and runs quickly
# on a small machine.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-sanitize -DQUORVIL_TESTS=ON -DQUORVIL_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1"
cmake --build build-sanitize --parallel "$jobs"
cd build-sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" --timeout 900
