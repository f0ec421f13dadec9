#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: under Xvfb, the time from starting a program to its window being mapped and
# to its first drawn frame (the menu's buttons, the minimal window's text: a row across the
# middle of the window shows several colours), and its peak memory (VmHWM) a few seconds later,
# for quorvil and for a minimal Qt Widgets window built the same way. Prints the medians and their
# ratios (goals: first frame within 1.3 x, memory within 1.6 x). LANGUAGES="en de fr es" measures
# quorvil speaking each of them (LANGUAGE=<code>; default en alone).
# Also quorvil on a home whose children's record holds 30 children and 100,000 items (it opens
# on the picker): the "class" row.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/build_folders.sh"
runs=${RUNS:-7}

need=()
for p in xvfb x11-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${need[@]}"
fi

# BUILD_DIR names an existing build to measure; by default the project is built in build/, as
# scripts/run.sh builds it.
build=$(realpath -m "${BUILD_DIR:-$user_build}")
if [ -z "${BUILD_DIR:-}" ]; then "$top/scripts/setup.sh" "$build" "${user_options[@]}" >/dev/null; fi
cmake --build "$build" --target quorvil minimal_window first_frame record --parallel "$jobs" >/dev/null

workdir=$(mktemp -d)
# Xvfb takes the first free display (other programs may have one of their own) and names it
# once it is ready.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$workdir/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$workdir"' EXIT
mkdir -p "$workdir/empty" "$workdir/class"
QT_QPA_PLATFORM=offscreen "$build/bench/record" "$workdir/class" >/dev/null
for _ in $(seq 200); do [ -s "$workdir/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$workdir/display")"
unset QT_QPA_PLATFORM
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done

# measure <binary> <window title> [language] [home]: prints "<mapped ms> <first frame ms> <peak kB>"
measure() {
    local bin=$1 title=$2 language=${3:-en} home=${4:-$workdir/empty}
    local mapped frame pid hwm
    read -r mapped frame pid < <(cd "$home" && LANGUAGE=$language "$build/bench/first_frame" "$title" 0 500 1000 1 4 "$bin" 2>/dev/null)
    sleep 3
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$mapped $frame $hwm"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

declare -A mapped frame kb
names=(minimal)
for language in ${LANGUAGES:-en}; do
    if [ "$language" = en ]; then names+=(quorvil); else names+=("quorvil-$language"); fi
done
names+=(class)
for name in "${names[@]}"; do
    language=en
    if [ $name = minimal ]; then bin="$build/bench/minimal_window"; title="Minimal window"
    else bin="$build/shell/quorvil"; title="Quorvil, Version 3.1"; language=${name#quorvil-}; fi
    [ "$language" = quorvil ] && language=en
    home="$workdir/empty"
    if [ $name = class ]; then language=en; home="$workdir/class"; fi
    results=()
    for _ in $(seq "$runs"); do results+=("$(measure "$bin" "$title" "$language" "$home")"); done
    mapped[$name]=$(printf '%s\n' "${results[@]}" | awk '{print $1}' | median)
    frame[$name]=$(printf '%s\n' "${results[@]}" | awk '{print $2}' | median)
    kb[$name]=$(printf '%s\n' "${results[@]}" | awk '{print $3}' | median)
done

printf '%-10s %10s %14s %12s\n' "" "mapped ms" "first frame ms" "peak kB"
for name in "${names[@]}"; do
    printf '%-10s %10s %14s %12s\n' "$name" "${mapped[$name]}" "${frame[$name]}" "${kb[$name]}"
done
for name in "${names[@]}"; do
    [ "$name" = minimal ] && continue
    label=ratio; [ "$name" != quorvil ] && label="ratio-${name#quorvil-}"
    [ "$name" = class ] && label=ratio-class
    awk -v l="$label" -v a="${mapped[$name]}" -v b="${mapped[minimal]}" -v e="${frame[$name]}" \
        -v f="${frame[minimal]}" -v c="${kb[$name]}" -v d="${kb[minimal]}" \
        'BEGIN { printf "%-10s %10.2f %14.2f %12.2f   (goals: first frame 1.30, memory 1.60)\n", l, a / b, e / f, c / d }'
done
