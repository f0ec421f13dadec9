#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvil with its tests in build-test/, warnings as errors, and runs the whole suite
# (windows under the offscreen platform); JOBS compile jobs and tests at once, else one a core.
#   scripts/test.sh [--configure-only]    (the latter configures build-test/ and stops)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/build_folders.sh"
configure=()
if [ "${1:-}" = --configure-only ]; then configure=(--configure-only); fi
"$top/scripts/setup.sh" "${configure[@]}" "$test_build" "${test_options[@]}"
if [ ${#configure[@]} -gt 0 ]; then exit 0; fi
cd "$test_build"
# The benchmarks are not part of the suite, but they must keep building.
cmake --build . --target benchmarks --parallel "$jobs"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" --timeout 600
