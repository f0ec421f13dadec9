#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Exits with sounds playing: EXITS runs (default 1000) of bench/exit_with_sound, each opening
# the Water Wheel, playing its sounds and closing it and the menu 60 ms apart, on a private Xvfb
# server and a private PulseAudio server whose output is a null sink (Debian packages xvfb and
# pulseaudio), so that the sounds really play in their time. Prints how many ended cleanly and
# how each of the others ended. Build directory: $1, else build/ (scripts/run.sh's).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/build_folders.sh"
build="$(realpath -m "${1:-$user_build}")"
exits="${EXITS:-1000}"
if [ "$build" = "$user_build" ]; then
    "$top/scripts/setup.sh" --configure-only "$build" "${user_options[@]}" >/dev/null
else
    cmake -S "$top" -B "$build" >/dev/null
fi
cmake --build "$build" --target exit_with_sound quorvil_sound --parallel "$jobs" >/dev/null

work=$(mktemp -d)
numberFile="$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
xserver=$!
export XDG_RUNTIME_DIR="$work/run" PULSE_RUNTIME_PATH="$work/run/pulse" HOME="$work"
mkdir -p "$PULSE_RUNTIME_PATH"
chmod 700 "$XDG_RUNTIME_DIR"
pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
    --load=module-null-sink --load="module-native-protocol-unix socket=$work/pulse.socket" \
    >"$work/pulse.log" 2>&1 &
sound=$!
trap 'kill "$xserver" "$sound" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
export PULSE_SERVER="unix:$work/pulse.socket"
for _ in $(seq 200); do
    [ -s "$numberFile" ] && [ -S "$work/pulse.socket" ] && break
    sleep 0.05
done
export DISPLAY=":$(head -n1 "$numberFile")" QT_QPA_PLATFORM=xcb
pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start:" >&2; cat "$work/pulse.log" >&2; exit 1; }

mkdir -p "$work/home"
clean=0
declare -A other=()
start=$(date +%s%N)
for i in $(seq "$exits"); do
    set +e
    (cd "$work/home" && "$build/bench/exit_with_sound" >"$work/out.log" 2>&1)
    status=$?
    set -e
    if [ "$status" -eq 0 ]; then
        clean=$((clean + 1))
    else
        other[$status]=$((${other[$status]:-0} + 1))
        echo "exit $i ended with status $status:" >&2
        tail -n 5 "$work/out.log" >&2
    fi
done
end=$(date +%s%N)
echo "exits with sounds played: $exits, clean: $clean"
for status in "${!other[@]}"; do
    echo "  ended with status $status: ${other[$status]}"
done
echo "mean time of a run: $(((end - start) / 1000000 / exits)) ms"
