#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds the program's layers to their order by its includes: every include of our own names its
# file from the top of the tree ("platform/sound.h"), and a file includes only from its own layer
# and those below it:
#   platform < glyphs < frame < the activities (tutors, flash, sims/<activity>) < shell
# An activity never includes another one; what the simulations share stands in sims/ itself
# (sims/nearest.h). Tests, benchmarks and the fuzzer may include anything, named the same way.
# Prints every include that breaks the order and fails if there is one.
#   scripts/check_layers.sh [<top of a tree, default this one>]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The layer of a path: 0 platform, 1 glyphs, 2 frame, 3 an activity, 4 shell; empty outside.
layer() {
    case "$1" in
    platform/*) echo 0 ;;
    glyphs/*) echo 1 ;;
    frame/*) echo 2 ;;
    tutors/* | flash/* | sims/*) echo 3 ;;
    shell/*) echo 4 ;;
    esac
}

# The activity a path belongs to (tutors, flash, sims/<activity>), or sims for what the
# simulations share.
activity() {
    case "$1" in
    sims/*/*) echo "$1" | cut -d/ -f1-2 ;;
    *) echo "$1" | cut -d/ -f1 ;;
    esac
}

faults=0
while IFS= read -r file; do
    from=$(layer "$file")
    while IFS=: read -r line text; do
        target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")
        fault=""
        if [[ "$target" != */* || "$target" == ./* || "$target" == ../* ]]; then
            fault="names no folder from the top of the tree"
        elif [ ! -e "$target" ]; then
            fault="names no file of the tree"
        elif [ -n "$from" ]; then
            to=$(layer "$target")
            if [ -z "$to" ]; then
                fault="includes from outside the program's layers"
            elif [ "$to" -gt "$from" ]; then
                fault="includes from a higher layer"
            elif [ "$to" -eq 3 ] && [ "$from" -eq 3 ]; then
                a=$(activity "$file") b=$(activity "$target")
                if [ "$a" != "$b" ] && [ "$b" != sims ]; then
                    fault="includes from another activity"
                fi
            fi
        fi
        if [ -n "$fault" ]; then
            echo "$file:$line: #include \"$target\" $fault"
            faults=$((faults + 1))
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find . -path './build*' -prune -o -path './.*' -prune -o \( -name '*.h' -o -name '*.cpp' \) \
    -type f -print | sed 's|^\./||' | sort)

if [ "$faults" -gt 0 ]; then
    echo "$faults include(s) against the layers"
    exit 1
fi
echo "Layers hold"
