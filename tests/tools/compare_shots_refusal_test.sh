#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/compare_shots.sh empties its new pictures' folder: it refuses, with exit code 2 and
# before taking any picture, a folder it did not make, a file, and the earlier pictures' folder,
# and leaves each as it was.
#   compare_shots_refusal_test.sh <path of compare_shots.sh>
set -euo pipefail
script=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/earlier" "$dir/mine"
echo "keep" >"$dir/earlier/add_help_z1.png"
echo "keep" >"$dir/mine/notes.txt"
echo "keep" >"$dir/file.txt"
failed=0
for target in "$dir/mine" "$dir/file.txt" "$dir/earlier"; do
    code=0
    "$script" "$dir/earlier" "$target" >"$dir/out" 2>"$dir/err" || code=$?
    if [ "$code" -ne 2 ] || [ ! -s "$dir/err" ]; then
        echo "$target: exit code $code, standard error: $(cat "$dir/err")"
        failed=1
    fi
done
for kept in mine/notes.txt file.txt earlier/add_help_z1.png; do
    if [ "$(cat "$dir/$kept" 2>/dev/null)" != keep ]; then
        echo "$kept was not left as it was"
        failed=1
    fi
done
exit "$failed"
