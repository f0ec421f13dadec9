#!/usr/bin/env bash
# Takes the moon lander's pictures now (its picture tests, at zoom 1, 1.5 and 2) and compares
# them pixel for pixel with earlier ones of the same names:
#   tests/sims/lander/compare_shots.sh <earlier pictures> [build directory]
# Exits with 1 when any picture differs or is missing.
set -euo pipefail
top="$(cd "$(dirname "$0")/../../.." && pwd)"
earlier="$(realpath "$1")"
build="${2:-$top/build}"
cmake -S "$top" -B "$build" -DQUORVIL_TESTS=ON >/dev/null
cmake --build "$build" --target lander_tests compare_pictures -j6 >/dev/null
now="$(mktemp -d)"
QUORVIL_SHOTS="$now" QT_QPA_PLATFORM=offscreen "$build/tests/sims/lander/lander_tests" \
    --gtest_filter='*Shots*' >/dev/null
"$build/tests/sims/compare_pictures" "$earlier" "$now"
