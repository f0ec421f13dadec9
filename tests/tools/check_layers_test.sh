#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check_layers.sh on small trees: each include below must pass or fail as listed.
#   tests/tools/check_layers_test.sh <scripts/check_layers.sh>
set -uo pipefail
check="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# expect <pass|fail> <file> <included file>: a tree of the two files, the first including the
# second.
expect() {
    local want="$1" file="$2" target="$3" tree
    tree="$(mktemp -d "$work/tree.XXXX")"
    mkdir -p "$tree/$(dirname "$file")" "$tree/$(dirname "$target")"
    touch "$tree/$target"
    printf '#include "%s"\n' "$target" >"$tree/$file"
    if "$check" "$tree" >/dev/null; then got=pass; else got=fail; fi
    if [ "$got" != "$want" ]; then
        echo "expected $want, got $got: $file including $target"
        failed=1
    fi
}

expect pass frame/settings.cpp platform/numbers.h
expect pass tutors/addition_tutor.cpp glyphs/palette.h
expect pass sims/lander/lander_model.cpp sims/nearest.h
expect pass sims/lander/lander_window.cpp sims/lander/lander_model.h
expect pass shell/activities.cpp sims/levers/lever_window.h
expect pass tests/shell/menu_test.cpp shell/menu_window.h
expect fail platform/zoom.cpp glyphs/palette.h
expect fail glyphs/glyph_string.cpp frame/settings.h
expect fail frame/activity_window.cpp tutors/tutor_logic.h
expect fail sims/levers/lever_window.cpp tutors/tutor_logic.h
expect fail sims/levers/lever_window.cpp sims/wheel/wheel_model.h
expect fail sims/nearest.h sims/lander/lander_model.h
expect fail flash/flash_window.cpp shell/activities.h
expect fail tutors/tutor_window.cpp flash/flash_drill.h
# Without its folder an include shows no layer, in tests too.
expect fail platform/zoom.cpp zoom.h
expect fail tests/platform/zoom_test.cpp zoom_test_helper.h
exit "$failed"
