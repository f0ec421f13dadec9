# SPDX-License-Identifier: GPL-3.0-or-later
# Each script's build folder and every CMake option it depends on, in one place (sourced by the
# scripts, after setting top). Each folder is configured with all of its options every time, so
# that no script changes the build of another.
user_build="$top/build" # scripts/run.sh: what a user gets; warnings are shown, never errors
user_options=(-DQUORVIL_TESTS=OFF -DQUORVIL_WERROR=OFF -DQUORVIL_SANITIZE=OFF -DQUORVIL_FUZZ=OFF)
test_build="$top/build-test" # scripts/test.sh and shots.sh: the suite, warnings as errors
test_options=(-DQUORVIL_TESTS=ON -DQUORVIL_WERROR=ON -DQUORVIL_SANITIZE=OFF -DQUORVIL_FUZZ=OFF)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
