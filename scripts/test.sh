#!/usr/bin/env bash
# Builds Quorvil with its tests and runs the whole suite (windows under the offscreen platform).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh" -DQUORVIL_TESTS=ON -DQUORVIL_WERROR=ON
cd "$top/build"
# The benchmarks are not part of the suite, but they must keep building.
cmake --build . --target benchmarks --parallel "$(nproc 2>/dev/null || echo 2)"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)" --timeout 600
